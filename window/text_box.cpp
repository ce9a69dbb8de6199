#include "window/text_box.h"

#include <utility>

#include "window/field_color.h"

namespace mireva {

std::unique_ptr<ControlPeer> TextBox::MakeSide() {
  return MakePeer(*this);
}

// The text was changed, with its Change, when it was written; handing it over changes nothing.
void TextBox::HandOver(Container&, std::u16string_view) {
  TextBoxPeer& side = *Side();
  if (!text_.empty()) {
    const std::function<void()> change = std::exchange(Change, nullptr);
    side.SetText(std::exchange(text_, {}));
    Change = change;
  }
  if (backColor_ != kWindowBackground) ShowFieldColor(&side, backColor_);
  if (locked_) side.SetLocked(true);
  if (maxLength_ > 0) side.SetMaxLength(maxLength_);
}

std::u16string TextBox::Text() const {
  return Side() ? Side()->Text() : text_;
}

void TextBox::SetText(const std::u16string& text) {
  if (text == Text()) return;
  if (TextBoxPeer* side = Side()) return side->SetText(text);
  text_ = text;
  if (Change) Change();
}

// The check repaints every box on each 計算; a colour already shown costs no new paint.
void TextBox::SetBackColor(std::uint32_t color) {
  if (color == backColor_) return;
  backColor_ = color;
  ShowFieldColor(Side(), color);
}

void TextBox::SetLocked(bool locked) {
  locked_ = locked;
  if (TextBoxPeer* side = Side()) side->SetLocked(locked);
}

void TextBox::SetMaxLength(int length) {
  maxLength_ = length;
  if (TextBoxPeer* side = Side(); side && length > 0) side->SetMaxLength(length);
}

int TextBox::SelStart() const {
  return Side() ? Side()->SelStart() : 0;
}
void TextBox::SetSelStart(int start) {
  if (TextBoxPeer* side = Side()) side->SetSelStart(start);
}
int TextBox::SelLength() const {
  return Side() ? Side()->SelLength() : 0;
}
void TextBox::SetSelLength(int length) {
  if (TextBoxPeer* side = Side()) side->SetSelLength(length);
}

}  // namespace mireva
