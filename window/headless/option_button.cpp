// The option button as an in-memory choice in the group of its container.
#include "window/option_button.h"

#include "window/headless/headless_controls.h"

namespace mireva {

void HeadlessOptionButton::SetChosen(bool chosen) {
  if (chosen) {
    for (HeadlessOptionButton* option : Group()) option->chosen_ = false;
  }
  chosen_ = chosen;
}

void HeadlessOptionButton::Clicked() {
  if (!TakesFocus()) return;
  TakeFocus();
  Press();
}

void HeadlessOptionButton::KeyDown(const Keystroke& keystroke) {
  if (keystroke.control) return;
  switch (keystroke.key) {
    case KeyCode::Space:
      return Press();
    case KeyCode::Left:
    case KeyCode::Up:
    case KeyCode::Right:
    case KeyCode::Down:
      if (HeadlessOptionButton* next =
              Neighbour(keystroke.key == KeyCode::Right || keystroke.key == KeyCode::Down)) {
        // Chosen before it takes the focus, as a user's choice: with its Click.
        if (!next->chosen_) next->Press();
        next->TakeFocus();
      }
      return;
    default:
      return;
  }
}

void HeadlessOptionButton::Press() {
  SetChosen(true);
  if (owner_.Click) owner_.Click();
}

// The option buttons of this one's container, in the order they were placed.
std::vector<HeadlessOptionButton*> HeadlessOptionButton::Group() const {
  std::vector<HeadlessOptionButton*> group;
  if (!Container()) return group;
  for (HeadlessControl* child : Container()->Children()) {
    if (auto* option = dynamic_cast<HeadlessOptionButton*>(child)) group.push_back(option);
  }
  return group;
}

// The next button of the group that can take the focus, forward or back, round from the end to
// the start.
HeadlessOptionButton* HeadlessOptionButton::Neighbour(bool forward) const {
  const std::vector<HeadlessOptionButton*> group = Group();
  const std::size_t count = group.size();
  std::size_t at = 0;
  while (at < count && group[at] != this) ++at;
  for (std::size_t step = 1; step < count; ++step) {
    HeadlessOptionButton* option = group[(at + (forward ? step : count - step)) % count];
    if (option->TakesFocus()) return option;
  }
  return nullptr;
}

std::unique_ptr<OptionButtonPeer> MakePeer(OptionButton& owner) {
  return std::make_unique<HeadlessOptionButton>(owner);
}

}  // namespace mireva
