// What the input check needs of an entry box; it paints with the field colours.
#pragma once

#include <cstdint>
#include <string>

#include "check/field_colors.h"

namespace mireva {

class EntryField {
 public:
  virtual ~EntryField() = default;
  virtual std::u16string Text() const = 0;
  // Raises the box's change handling at once, inside the write, when the text really changes.
  virtual void SetText(const std::u16string& text) = 0;
  virtual std::uint32_t BackColor() const = 0;
  virtual void SetBackColor(std::uint32_t color) = 0;
  virtual void SetFocus() = 0;
};

}  // namespace mireva
