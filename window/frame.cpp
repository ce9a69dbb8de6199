#include "window/frame.h"

namespace mireva {

Frame::Frame() : Control(MakePeer(*this)) {}

}  // namespace mireva
