// The modal message box: a prompt, a style (icon 16/32/48/64 + buttons 0-5 + default button
// 0/256/512) and a title; it answers the code of the button pressed (1 OK, 2 Cancel, 3 Abort,
// 4 Retry, 5 Ignore, 6 Yes, 7 No).
#pragma once

#include <cstdint>
#include <string_view>

namespace mireva {

std::int16_t ShowModalMessageBox(std::u16string_view prompt, std::int32_t style,
                                 std::u16string_view title);

}  // namespace mireva
