// A push button. It is never a default or cancel button, so Enter and Esc press nothing.
#pragma once

#include <functional>

#include "window/control.h"

namespace mireva {

class CommandButton : public Control {
 public:
  std::function<void()> Click;

 private:
  std::unique_ptr<ControlPeer> MakeSide() override;
  void HandOver(Container& container, std::u16string_view caption) override;
};

}  // namespace mireva
