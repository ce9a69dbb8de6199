/*
 * Supplies the in-memory label, which needs nothing from its owner.
 */
#include "window/label.h"

#include "window/headless/headless_controls.h"

namespace mireva {

std::unique_ptr<LabelPeer> MakePeer(Label&) {
  return std::make_unique<HeadlessLabel>();
}

}  // namespace mireva
