#include "window/combo_box.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QWheelEvent>

#include "check/entry_field.h"
#include "window/qt_color.h"
#include "window/qt_text.h"

namespace mireva {
namespace {

class LockableComboBox : public QComboBox {
 public:
  bool locked = false;

  void showPopup() override {
    if (!locked) QComboBox::showPopup();
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // Tab still moves the focus on; every other key would change the choice.
    if (locked && event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab) return;
    QComboBox::keyPressEvent(event);
  }
  void wheelEvent(QWheelEvent* event) override {
    if (!locked) QComboBox::wheelEvent(event);
  }
};

LockableComboBox& Combo(const Control& control) {
  return *static_cast<LockableComboBox*>(control.Widget());
}

}  // namespace

ComboBox::ComboBox() : Control(new LockableComboBox), backColor_(kWindowBackground) {}

void ComboBox::AddItem(std::u16string_view item) {
  Combo(*this).addItem(ToQString(item));
}
std::int16_t ComboBox::ListIndex() const {
  return static_cast<std::int16_t>(Combo(*this).currentIndex());
}
void ComboBox::SetListIndex(std::int16_t index) {
  Combo(*this).setCurrentIndex(index);
}
std::u16string ComboBox::Text() const {
  return ToU16String(Combo(*this).currentText());
}
bool ComboBox::Locked() const {
  return Combo(*this).locked;
}
void ComboBox::SetLocked(bool locked) {
  Combo(*this).locked = locked;
}

void ComboBox::SetBackColor(std::uint32_t color) {
  backColor_ = color;
  PaintBackground(Combo(*this), color, {QPalette::Base, QPalette::Button});
}

}  // namespace mireva
