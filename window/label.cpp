#include "window/label.h"

namespace mireva {

Label::Label(Align align) : Control(MakePeer(*this)) {
  if (align == Align::Right) static_cast<LabelPeer&>(Peer()).AlignRight();
}

}  // namespace mireva
