// A date or a date-time as users copy it from a document, read for a date-time row.
#pragma once

#include <optional>
#include <string_view>

#include "calc/calc.h"

namespace mireva {

// The row's six texts for a date "2024/03/20", "2024-03-20", "2024.3.20", "2024年3月20日" or
// "令和6年3月20日" (元年 for an era's first year), optionally followed by a space, a full-width
// space or "T" (or nothing, after 日) and a time "8:15", "08:15:30", "8時15分" or "8時15分30秒";
// or for 8 or 14 digits, "20240320" and "20240320081530". Full-width digits and signs read as
// their ASCII forms; spaces and control characters around the text are passed over. The month,
// the day and the time come as two digits each, and the time fields that the text does not give
// are empty. Nothing when the text is none of these, or when its date or time is not a valid one.
std::optional<DateTimeFields> ReadPastedDateTime(std::u16string_view text);

}  // namespace mireva
