// The multi-line answer box: a vertical scroll bar, and when Locked its text can be selected and
// copied, by mouse or keyboard, but not changed.
#pragma once

#include <cstdint>
#include <string>

#include "window/control.h"

namespace mireva {

class ResultBox : public Control {
 public:
  ResultBox();

  std::u16string Text() const;
  void SetText(const std::u16string& text);
  std::uint32_t BackColor() const { return backColor_; }
  void SetBackColor(std::uint32_t color);
  bool Locked() const;
  void SetLocked(bool locked);

 private:
  std::uint32_t backColor_;
};

}  // namespace mireva
