#include "window/option_button.h"

namespace mireva {

OptionButton::OptionButton() : Control(MakePeer(*this)) {}

OptionButtonPeer& OptionButton::Side() const {
  return static_cast<OptionButtonPeer&>(Peer());
}

std::int16_t OptionButton::Value() const {
  return Side().Chosen() ? -1 : 0;
}
void OptionButton::SetValue(std::int16_t value) {
  Side().SetChosen(value != 0);
}

}  // namespace mireva
