// A push button. It is never a default or cancel button, so Enter and Esc press nothing.
#pragma once

#include <functional>

#include "window/control.h"

namespace mireva {

class CommandButton : public Control {
 public:
  CommandButton();

  std::function<void()> Click;
};

}  // namespace mireva
