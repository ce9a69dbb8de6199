// The field colours as CSS: the two system colours by their CSS names.
#pragma once

#include <string>

#include "window/field_color.h"

namespace mireva {

std::string CssColor(FieldColor color);

}  // namespace mireva
