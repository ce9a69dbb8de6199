// The in-memory clipboard: one for the program, as the desktop has one.
#pragma once

#include <string>

namespace mireva {

std::u16string& HeadlessClipboard();

}  // namespace mireva
