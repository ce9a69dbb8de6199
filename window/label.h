// A caption that takes no focus.
#pragma once

#include "window/control.h"

namespace mireva {

class Label : public Control {
 public:
  enum class Align { Left, Right };
  explicit Label(Align align = Align::Left);
};

}  // namespace mireva
