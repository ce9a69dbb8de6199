// The completed period (満) from one date-time to a later one.
#pragma once

#include <chrono>
#include <cstdint>

namespace mireva {

struct CompletedPeriod {
  std::int64_t years, months, days, hours, minutes, seconds;
};

// The most whole months n with from + n months <= to (the day cut to the month's last, as an
// offset cuts it), told as years and months, then the days and clock time that remain.
// `to` must not be earlier than `from`.
CompletedPeriod Completed(std::chrono::sys_seconds from, std::chrono::sys_seconds to);

}  // namespace mireva
