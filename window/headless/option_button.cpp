// The option button as an in-memory button that tells its owner what the user did.
#include "window/option_button.h"

#include "window/headless/headless_controls.h"

namespace mireva {

void HeadlessOptionButton::Clicked() {
  if (!TakesFocus()) return;
  TakeFocus();
  owner_.UserClicked();
}

void HeadlessOptionButton::KeyDown(const Keystroke& keystroke) {
  if (keystroke.control) return;
  switch (keystroke.key) {
    case KeyCode::Space:
      return owner_.UserClicked();
    case KeyCode::Left:
    case KeyCode::Up:
      return owner_.UserPressedArrow(false);
    case KeyCode::Right:
    case KeyCode::Down:
      return owner_.UserPressedArrow(true);
    default:
      return;
  }
}

std::unique_ptr<OptionButtonPeer> MakePeer(OptionButton& owner) {
  return std::make_unique<HeadlessOptionButton>(owner);
}

}  // namespace mireva
