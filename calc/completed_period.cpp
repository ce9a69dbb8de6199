#include "calc/completed_period.h"

#include "calc/intervals.h"

namespace mireva {

using namespace std::chrono;

namespace {

// from moved by n calendar months as an offset moves it, the time of day kept.
sys_seconds AddMonths(sys_seconds from, months n) {
  const sys_days day = floor<days>(from);
  return sys_seconds{AddCalendarMonths(day, n.count())} + (from - day);
}

}  // namespace

CompletedPeriod Completed(sys_seconds from, sys_seconds to) {
  const year_month_day a{floor<days>(from)}, b{floor<days>(to)};
  // The months between the calendar months, or one fewer when that goes past `to`.
  months n = (b.year() / b.month()) - (a.year() / a.month());
  if (AddMonths(from, n) > to) --n;
  const std::int64_t rest = (to - AddMonths(from, n)).count();
  constexpr std::int64_t kDay = 86400;
  return {n.count() / 12,     n.count() % 12,   rest / kDay,
          rest % kDay / 3600, rest % 3600 / 60, rest % 60};
}

}  // namespace mireva
