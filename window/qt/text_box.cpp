// The entry box as a QLineEdit.
#include <QFocusEvent>
#include <QLineEdit>

#include "window/qt/qt_color.h"
#include "window/qt/qt_control.h"
#include "window/text_box.h"

namespace mireva {
namespace {

// Tells its box when it receives the focus, however the focus came.
class EntryLineEdit : public QLineEdit {
 public:
  explicit EntryLineEdit(TextBox& box) : box_(box) {
    setAttribute(Qt::WA_InputMethodEnabled, false);
  }

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QLineEdit::focusInEvent(event);
    if (box_.GotFocus) box_.GotFocus();
  }

 private:
  TextBox& box_;
};

class QtTextBox : public QtControl<TextBoxPeer, QLineEdit> {
 public:
  explicit QtTextBox(TextBox& owner) : QtControl(new EntryLineEdit(owner)) {
    QObject::connect(&Native(), &QLineEdit::textChanged, [&owner] {
      if (owner.Change) owner.Change();
    });
  }

  std::u16string Text() const override { return ToU16String(Native().text()); }
  void SetText(const std::u16string& text) override { Native().setText(ToQString(text)); }
  void SetBackColor(std::uint32_t color) override {
    PaintBackground(Native(), color, {QPalette::Base});
  }
  void SetLocked(bool locked) override { Native().setReadOnly(locked); }
  void SetMaxLength(int length) override { Native().setMaxLength(length); }

  int SelStart() const override {
    const QLineEdit& edit = Native();
    return edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
  }
  void SetSelStart(int start) override { Native().setCursorPosition(start); }
  int SelLength() const override { return static_cast<int>(Native().selectedText().size()); }
  void SetSelLength(int length) override { Native().setSelection(SelStart(), length); }
};

}  // namespace

std::unique_ptr<TextBoxPeer> MakePeer(TextBox& owner) {
  return std::make_unique<QtTextBox>(owner);
}

}  // namespace mireva
