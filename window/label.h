// A caption that takes no focus.
#pragma once

#include "window/control.h"

namespace mireva {

class Label : public Control {
 public:
  enum class Align { Left, Right };
  explicit Label(Align align = Align::Left) : align_(align) {}

 private:
  std::unique_ptr<ControlPeer> MakeSide() override;
  void HandOver(Container& container, std::u16string_view caption) override;

  Align align_;
};

}  // namespace mireva
