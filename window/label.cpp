#include "window/label.h"

namespace mireva {

std::unique_ptr<ControlPeer> Label::MakeSide() {
  return MakePeer(*this);
}

void Label::HandOver(Container&, std::u16string_view caption) {
  LabelPeer& side = static_cast<LabelPeer&>(Peer());
  side.SetCaption(caption);
  if (align_ == Align::Right) side.AlignRight();
}

}  // namespace mireva
