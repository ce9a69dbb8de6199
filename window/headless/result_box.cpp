// The answer box as an in-memory edit that raises nothing.
#include "window/result_box.h"

#include "window/headless/headless_controls.h"

namespace mireva {

void HeadlessResultBox::Clicked() {
  TakeFocus();
  if (HasFocus()) edit_.PlaceCaretAtEnd();
}

std::unique_ptr<ResultBoxPeer> MakePeer(ResultBox&) {
  return std::make_unique<HeadlessResultBox>();
}

}  // namespace mireva
