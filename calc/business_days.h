// Business days (営業日): the days that are neither Saturday, Sunday nor a national holiday.
#pragma once

#include <chrono>
#include <cstdint>

namespace mireva {

bool IsBusinessDay(std::chrono::sys_days day);

// The business days from `first` to `last`, both counted; 0 when `last` is earlier.
std::int64_t CountBusinessDays(std::chrono::sys_days first, std::chrono::sys_days last);

// The nth business day after `day` (before it when n is negative), `day` itself not counted;
// `day` itself when n is 0.
std::chrono::sys_days AddBusinessDays(std::chrono::sys_days day, std::int64_t n);

// The first business day after `day`.
std::chrono::sys_days NextBusinessDay(std::chrono::sys_days day);

}  // namespace mireva
