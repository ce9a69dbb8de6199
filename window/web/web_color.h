// The window's colours as CSS: the two system colours by their CSS names, the rest as RGB.
#pragma once

#include <cstdint>
#include <string>

namespace mireva {

std::string CssColor(std::uint32_t color);

}  // namespace mireva
