// A Gregorian calendar counted by hand, a year or a month or a day at a time: the independent
// reckoning that the engine's <chrono> arithmetic is checked against.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace hand_calendar {

struct Date {
  int year, month, day;
  bool operator==(const Date&) const = default;
};

inline bool IsLeap(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

inline int MonthLength(int year, int month) {
  static constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kLengths[month - 1];
}

inline int YearLength(int year) {
  return IsLeap(year) ? 366 : 365;
}

// Days since 1899-12-30, walked out from 1900-01-01, which is day 2.
inline std::int64_t Serial(Date date) {
  std::int64_t n = 2;
  for (int y = 1900; y < date.year; ++y) n += YearLength(y);
  for (int y = date.year; y < 1900; ++y) n -= YearLength(y);
  for (int m = 1; m < date.month; ++m) n += MonthLength(date.year, m);
  return n + date.day - 1;
}

inline Date FromSerial(std::int64_t serial) {
  Date date{1900, 1, 1};
  std::int64_t rest = serial - 2;
  while (rest < 0) rest += YearLength(--date.year);
  while (rest >= YearLength(date.year)) rest -= YearLength(date.year++);
  while (rest >= MonthLength(date.year, date.month)) rest -= MonthLength(date.year, date.month++);
  date.day = static_cast<int>(rest) + 1;
  return date;
}

inline Date NextDay(Date date) {
  if (++date.day > MonthLength(date.year, date.month)) {
    date.day = 1;
    if (++date.month > 12) date = {date.year + 1, 1, 1};
  }
  return date;
}

// k months on, one month at a time, the day cut to the last day of the month reached.
inline Date AddMonths(Date date, std::int64_t k) {
  for (; k > 0; --k) {
    if (++date.month > 12) date.month = 1, ++date.year;
  }
  for (; k < 0; ++k) {
    if (--date.month < 1) date.month = 12, --date.year;
  }
  if (date.day > MonthLength(date.year, date.month)) date.day = MonthLength(date.year, date.month);
  return date;
}

// Months crossed from a to b, counted one at a time.
inline std::int64_t MonthsBetween(Date a, Date b) {
  std::int64_t count = 0;
  Date at{a.year, a.month, 1};
  const Date end{b.year, b.month, 1};
  while (at.year < end.year || (at.year == end.year && at.month < end.month)) {
    at = AddMonths(at, 1), ++count;
  }
  while (at.year > end.year || (at.year == end.year && at.month > end.month)) {
    at = AddMonths(at, -1), --count;
  }
  return count;
}

inline bool InAcceptedYears(Date date) {
  return date.year >= 100 && date.year <= 9999;
}

// "yyyy/mm/dd hh:nn:ss".
inline std::u16string Text(Date date, int secondsOfDay) {
  char buffer[64];  // room for any int, so the format cannot truncate
  std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d %02d:%02d:%02d", date.year, date.month,
                date.day, secondsOfDay / 3600, secondsOfDay / 60 % 60, secondsOfDay % 60);
  const std::string text{buffer};
  return {text.begin(), text.end()};
}

}  // namespace hand_calendar
