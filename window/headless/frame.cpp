/*
 * Gives each frame an in-memory peer, which takes nothing from its owner.
 */
#include "window/frame.h"

#include "window/headless/headless_controls.h"

namespace mireva {

std::unique_ptr<FramePeer> MakePeer(Frame&) {
  return std::make_unique<HeadlessFrame>();
}

}  // namespace mireva
