// What the input check needs of an entry box, and the field colours it paints with.
#pragma once

#include <cstdint>
#include <string>

namespace mireva {

// Colours as 32-bit values: the system's window background and button face, and pure red.
inline constexpr std::uint32_t kWindowBackground = 0x80000005;
inline constexpr std::uint32_t kButtonFace = 0x8000000F;
inline constexpr std::uint32_t kRed = 0x000000FF;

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
