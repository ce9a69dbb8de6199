#include "calc/intervals.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "calc/failure.h"
#include "calc/number_text.h"

namespace mireva {

using namespace std::chrono;

namespace {

std::int64_t MonthCount(year_month_day date) {
  return std::int64_t{int{date.year()}} * 12 + unsigned{date.month()} - 1;
}

// Seconds since the epoch of the clock, so that hour and minute boundaries fall on multiples.
std::int64_t Moment(SerialDate date) {
  return (sys_seconds{DayOf(date)} + TimeOfDay(date)).time_since_epoch().count();
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

SerialDate AddMonths(std::int64_t k, SerialDate date) {
  return ToSerialDate(AddCalendarMonths(DayOf(date), k), TimeOfDay(date));
}

SerialDate AddSeconds(std::int64_t k, SerialDate date) {
  return ToSerialDate(DayOf(date), TimeOfDay(date) + seconds{k});
}

}  // namespace

sys_days AddCalendarMonths(sys_days day, std::int64_t k) {
  const year_month_day from{day};
  const year_month to = MonthFromCount(MonthCount(from) + k);
  return sys_days{to / std::min(from.day(), (to / last).day())};
}

double CountIntervals(Interval interval, SerialDate a, SerialDate b) {
  const year_month_day from{DayOf(a)}, to{DayOf(b)};
  const auto dayCount = (DayOf(b) - DayOf(a)).count();
  switch (interval) {
    case Interval::Year:
      return int{to.year()} - int{from.year()};
    case Interval::Month:
      return static_cast<double>(MonthCount(to) - MonthCount(from));
    case Interval::Week:
      return dayCount / 7;
    case Interval::Day:
      return dayCount;
    case Interval::Hour:
      return static_cast<double>(FloorDiv(Moment(b), 3600) - FloorDiv(Moment(a), 3600));
    case Interval::Minute:
      return static_cast<double>(FloorDiv(Moment(b), 60) - FloorDiv(Moment(a), 60));
    case Interval::Second:
      return static_cast<double>(Moment(b) - Moment(a));
  }
  return 0;
}

SerialDate AddInterval(Interval interval, double k, SerialDate date) {
  // No whole count beyond this keeps a date within the years 100 to 9999, and every count below
  // it times the seconds of a week still fits 64 bits.
  constexpr double kLongest = 1e12;
  const double whole = RoundHalfEven(k);
  if (!(std::abs(whole) <= kLongest)) throw RuntimeFailure::DateOutOfRange();
  const auto count = static_cast<std::int64_t>(whole);
  switch (interval) {
    case Interval::Year:
      return AddMonths(count * 12, date);
    case Interval::Month:
      return AddMonths(count, date);
    case Interval::Week:
      return AddSeconds(count * seconds{weeks{1}}.count(), date);
    case Interval::Day:
      return AddSeconds(count * seconds{days{1}}.count(), date);
    case Interval::Hour:
      return AddSeconds(count * 3600, date);
    case Interval::Minute:
      return AddSeconds(count * 60, date);
    case Interval::Second:
      return AddSeconds(count, date);
  }
  return date;
}

}  // namespace mireva
