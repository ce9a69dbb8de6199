// The field colours, as 32-bit values: the system's window background and button face, and pure
// red. A field in order has the window background, one that the target mode shuts the button
// face, and the field at fault red.
#pragma once

#include <cstdint>

namespace mireva {

inline constexpr std::uint32_t kWindowBackground = 0x80000005;
inline constexpr std::uint32_t kButtonFace = 0x8000000F;
inline constexpr std::uint32_t kRed = 0x000000FF;

}  // namespace mireva
