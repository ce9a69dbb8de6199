#include "window/result_box.h"

namespace mireva {

ResultBox::ResultBox() : Control(MakePeer(*this)) {}

ResultBoxPeer& ResultBox::Side() const {
  return static_cast<ResultBoxPeer&>(Peer());
}

std::u16string ResultBox::Text() const {
  return Side().Text();
}
void ResultBox::SetText(const std::u16string& text) {
  Side().SetText(text);
}

void ResultBox::SetBackColor(std::uint32_t color) {
  backColor_ = color;
  Side().SetBackColor(color);
}

void ResultBox::SetLocked(bool locked) {
  locked_ = locked;
  Side().SetLocked(locked);
}

}  // namespace mireva
