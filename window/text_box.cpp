#include "window/text_box.h"

#include <QFocusEvent>
#include <QLineEdit>

#include "window/qt_color.h"
#include "window/qt_text.h"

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

QLineEdit& Edit(const Control& control) {
  return *static_cast<QLineEdit*>(control.Widget());
}

}  // namespace

TextBox::TextBox() : Control(new EntryLineEdit(*this)) {
  QObject::connect(&Edit(*this), &QLineEdit::textChanged, [this] {
    if (Change) Change();
  });
}

std::u16string TextBox::Text() const {
  return ToU16String(Edit(*this).text());
}

void TextBox::SetText(const std::u16string& text) {
  if (text == Text()) return;
  Edit(*this).setText(ToQString(text));
}

// The check repaints every box on each 計算; a colour already shown costs no new palette.
void TextBox::SetBackColor(std::uint32_t color) {
  if (color == backColor_) return;
  backColor_ = color;
  PaintBackground(Edit(*this), color, {QPalette::Base});
}

bool TextBox::Locked() const {
  return Edit(*this).isReadOnly();
}
void TextBox::SetLocked(bool locked) {
  Edit(*this).setReadOnly(locked);
}
int TextBox::MaxLength() const {
  return Edit(*this).maxLength();
}
void TextBox::SetMaxLength(int length) {
  Edit(*this).setMaxLength(length);
}

int TextBox::SelStart() const {
  const QLineEdit& edit = Edit(*this);
  return edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
}

// Setting the start drops the selection, as moving the caret does.
void TextBox::SetSelStart(int start) {
  Edit(*this).setCursorPosition(start);
}

int TextBox::SelLength() const {
  return static_cast<int>(Edit(*this).selectedText().size());
}
void TextBox::SetSelLength(int length) {
  Edit(*this).setSelection(SelStart(), length);
}

}  // namespace mireva
