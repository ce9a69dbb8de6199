#include "calc/business_days.h"

#include <algorithm>
#include <vector>

#include "calc/holidays.h"

namespace mireva {

using namespace std::chrono;

namespace {

bool IsWeekend(sys_days day) {
  const weekday w{day};
  return w == Saturday || w == Sunday;
}

bool IsBusinessDay(sys_days day, const std::vector<Holiday>& holidays) {
  return !IsWeekend(day) && std::none_of(holidays.begin(), holidays.end(),
                                         [day](const Holiday& h) { return h.day == day; });
}

// Monday to Friday from first to last, both counted: five in every whole week, then the rest.
std::int64_t CountWeekdays(sys_days first, sys_days last) {
  const std::int64_t length = (last - first).count() + 1;
  std::int64_t count = length / 7 * 5;
  for (sys_days day = first + days{length / 7 * 7}; day <= last; day += days{1}) {
    count += !IsWeekend(day);
  }
  return count;
}

year YearOf(sys_days day) {
  return year_month_day{day}.year();
}

}  // namespace

bool IsBusinessDay(sys_days day) {
  return IsBusinessDay(day, HolidaysOf(YearOf(day)));
}

std::int64_t CountBusinessDays(sys_days first, sys_days last) {
  if (last < first) return 0;
  std::int64_t count = CountWeekdays(first, last);
  // Only the years of the holiday window hold holidays to take away.
  const year from = std::max(YearOf(first), YearOf(kFirstHolidayDay));
  const year to = std::min(YearOf(last), YearOf(kLastHolidayDay));
  for (year y = from; y <= to; ++y) {
    for (const Holiday& h : HolidaysOf(y)) {
      count -= h.day >= first && h.day <= last && !IsWeekend(h.day);
    }
  }
  return count;
}

sys_days AddBusinessDays(sys_days day, std::int64_t n) {
  const days step{n < 0 ? -1 : 1};
  std::int64_t left = n < 0 ? -n : n;
  // Whole years, or what is left of one, at a time while they hold fewer than are left...
  while (left > 0) {
    const sys_days next = day + step;
    const year y = YearOf(next);
    const sys_days edge = step > days{0} ? sys_days{y / December / 31} : sys_days{y / January / 1};
    const std::int64_t inReach =
        step > days{0} ? CountBusinessDays(next, edge) : CountBusinessDays(edge, next);
    if (inReach >= left) break;
    left -= inReach;
    day = edge;
  }
  // ...then the last of them a day at a time, within one year.
  const std::vector<Holiday> holidays = HolidaysOf(YearOf(day + step));
  for (; left > 0; left -= IsBusinessDay(day, holidays)) day += step;
  return day;
}

sys_days NextBusinessDay(sys_days day) {
  return AddBusinessDays(day, 1);
}

}  // namespace mireva
