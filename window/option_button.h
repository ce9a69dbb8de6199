// An option button of a group in its frame: Value is -1 when chosen, 0 when not; choosing one,
// by the user or in code, clears the others of its frame. Click comes only from the user. Of a
// group only the chosen button is a stop of the Tab key, and the arrow keys move between the
// buttons of the group.
#pragma once

#include <cstdint>
#include <functional>

#include "window/control.h"

namespace mireva {

class OptionButton : public Control {
 public:
  OptionButton();

  std::int16_t Value() const;
  void SetValue(std::int16_t value);

  std::function<void()> Click;

 private:
  OptionButtonPeer& Side() const;
};

}  // namespace mireva
