#include "window/text_box.h"

namespace mireva {

TextBox::TextBox() : Control(MakePeer(*this)) {}

TextBoxPeer& TextBox::Side() const {
  return static_cast<TextBoxPeer&>(Peer());
}

std::u16string TextBox::Text() const {
  return Side().Text();
}

void TextBox::SetText(const std::u16string& text) {
  if (text == Text()) return;
  Side().SetText(text);
}

// The check repaints every box on each 計算; a colour already shown costs no new paint.
void TextBox::SetBackColor(std::uint32_t color) {
  if (color == backColor_) return;
  backColor_ = color;
  Side().SetBackColor(color);
}

void TextBox::SetLocked(bool locked) {
  locked_ = locked;
  Side().SetLocked(locked);
}

void TextBox::SetMaxLength(int length) {
  maxLength_ = length;
  Side().SetMaxLength(length);
}

int TextBox::SelStart() const {
  return Side().SelStart();
}
void TextBox::SetSelStart(int start) {
  Side().SetSelStart(start);
}
int TextBox::SelLength() const {
  return Side().SelLength();
}
void TextBox::SetSelLength(int length) {
  Side().SetSelLength(length);
}

}  // namespace mireva
