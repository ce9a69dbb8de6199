// A colour as a toolkit draws it, 0x00BBGGRR, in the controls' terms: the toolkit's own window
// background and button face by their codes, any other as drawn.
#pragma once

#include <cstdint>

#include "check/field_colors.h"

namespace mireva {

inline std::uint32_t NeutralColor(std::uint32_t drawn, std::uint32_t windowBackground,
                                  std::uint32_t buttonFace) {
  if (drawn == windowBackground) return kWindowBackground;
  if (drawn == buttonFace) return kButtonFace;
  return drawn;
}

}  // namespace mireva
