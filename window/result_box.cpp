#include "window/result_box.h"

#include <utility>

#include "window/field_color.h"

namespace mireva {

std::unique_ptr<ControlPeer> ResultBox::MakeSide() {
  return MakePeer(*this);
}

void ResultBox::HandOver(Container&, std::u16string_view) {
  ResultBoxPeer& side = *Side();
  if (!text_.empty()) side.SetText(std::exchange(text_, {}));
  if (backColor_ != kWindowBackground) ShowFieldColor(&side, backColor_);
  if (locked_) side.SetLocked(true);
}

std::u16string ResultBox::Text() const {
  return Side() ? Side()->Text() : text_;
}
void ResultBox::SetText(const std::u16string& text) {
  if (ResultBoxPeer* side = Side()) return side->SetText(text);
  text_ = text;
}

void ResultBox::SetBackColor(std::uint32_t color) {
  backColor_ = color;
  ShowFieldColor(Side(), color);
}

void ResultBox::SetLocked(bool locked) {
  locked_ = locked;
  if (ResultBoxPeer* side = Side()) side->SetLocked(locked);
}

}  // namespace mireva
