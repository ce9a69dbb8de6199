#include "window/web/web_color.h"

#include "check/field_colors.h"

namespace mireva {

std::string CssColor(std::uint32_t color) {
  if (color == kWindowBackground) return "Field";
  if (color == kButtonFace) return "ButtonFace";
  // 0x00BBGGRR
  return "rgb(" + std::to_string(color & 0xFF) + "," + std::to_string((color >> 8) & 0xFF) + "," +
         std::to_string((color >> 16) & 0xFF) + ")";
}

}  // namespace mireva
