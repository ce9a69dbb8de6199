/*
 * Maps a field colour to CSS text; whatever no case returns for falls through to Field.
 */
#include "window/web/web_color.h"

namespace mireva {

std::string CssColor(FieldColor color) {
  switch (color) {
    case FieldColor::ButtonFace:
      return "ButtonFace";
    case FieldColor::Red:
      return "rgb(255,0,0)";
    case FieldColor::WindowBackground:
      break;
  }
  return "Field";
}

}  // namespace mireva
