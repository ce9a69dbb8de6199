#include "window/frame.h"

namespace mireva {

std::unique_ptr<ControlPeer> Frame::MakeSide() {
  return MakePeer(*this);
}

void Frame::HandOver(Container&, std::u16string_view caption) {
  static_cast<FramePeer&>(Peer()).SetCaption(caption);
}

}  // namespace mireva
