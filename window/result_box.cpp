#include "window/result_box.h"

#include <QPlainTextEdit>

#include "check/entry_field.h"
#include "window/qt_color.h"
#include "window/qt_text.h"

namespace mireva {
namespace {

QPlainTextEdit& Edit(const Control& control) {
  return *static_cast<QPlainTextEdit*>(control.Widget());
}

}  // namespace

ResultBox::ResultBox() : Control(new QPlainTextEdit), backColor_(kWindowBackground) {
  QPlainTextEdit& edit = Edit(*this);
  edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  edit.setLineWrapMode(QPlainTextEdit::NoWrap);
  edit.setTabChangesFocus(true);
}

// Lines are joined by CR LF; the box shows and copies them as its own line breaks.
std::u16string ResultBox::Text() const {
  QString text = Edit(*this).toPlainText();
  text.replace(u'\n', QStringLiteral("\r\n"));
  return ToU16String(text);
}

void ResultBox::SetText(const std::u16string& text) {
  QString plain = ToQString(text);
  plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  Edit(*this).setPlainText(plain);
}

void ResultBox::SetBackColor(std::uint32_t color) {
  backColor_ = color;
  PaintBackground(Edit(*this), color, {QPalette::Base});
}

bool ResultBox::Locked() const {
  return Edit(*this).isReadOnly();
}

void ResultBox::SetLocked(bool locked) {
  QPlainTextEdit& edit = Edit(*this);
  edit.setReadOnly(locked);
  if (locked) {
    edit.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  }
}

}  // namespace mireva
