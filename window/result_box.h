// The multi-line answer box: a vertical scroll bar, and when Locked its text can be selected and
// copied, by mouse or keyboard, but not changed.
#pragma once

#include <cstdint>
#include <string>

#include "check/field_colors.h"
#include "window/control.h"

namespace mireva {

class ResultBox : public Control {
 public:
  ResultBox();

  // Lines are joined by CR LF.
  std::u16string Text() const;
  void SetText(const std::u16string& text);
  std::uint32_t BackColor() const { return backColor_; }
  void SetBackColor(std::uint32_t color);
  bool Locked() const { return locked_; }
  void SetLocked(bool locked);

 private:
  ResultBoxPeer& Side() const;

  std::uint32_t backColor_ = kWindowBackground;
  bool locked_ = false;
};

}  // namespace mireva
