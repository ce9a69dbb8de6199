/*
 * Turns a calendar day into era text and an era date back into a day, both over one table of era
 * first days. EraOf searches that table from its latest entry, and EraDay uses it again to confirm
 * that the day it has built belongs to the era named.
 */
#include "calc/era.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "calc/number_text.h"

namespace mireva {

using namespace std::chrono;

namespace {

constexpr sys_days kSolarCalendar{year{1873} / January / 1};

// Each era from its first day, the latest last.
constexpr struct {
  year_month_day first;
  std::u16string_view name;
} kEras[] = {
    {year{1868} / October / 23, u"明治"},  {year{1912} / July / 30, u"大正"},
    {year{1926} / December / 25, u"昭和"}, {year{1989} / January / 8, u"平成"},
    {year{2019} / May / 1, u"令和"},
};

// The era that a day from 1873-01-01 on falls in.
auto EraOf(sys_days day) {
  // The loop has no stop of its own: the earliest entry begins in 1868, so callers must turn away
  // days before 1873 first.
  auto era = std::end(kEras) - 1;
  while (day < sys_days{era->first}) --era;
  return era;
}

}  // namespace

std::optional<std::u16string> EraDate(sys_days day) {
  if (day < kSolarCalendar) return std::nullopt;
  const auto era = EraOf(day);
  const year_month_day date{day};
  // Years count from the era's first calendar year: 2019 gives 2019 - 2019 + 1 = 1, and 2024 gives
  // 6.
  const int eraYear = int{date.year()} - int{era->first.year()} + 1;
  std::u16string text{era->name};
  text += eraYear == 1 ? u"元" : NumberText(eraYear);
  text += u"年";
  text += NumberText(unsigned{date.month()});
  text += u"月";
  text += NumberText(unsigned{date.day()});
  text += u"日";
  return text;
}

std::optional<sys_days> EraDay(std::u16string_view era, int eraYear, unsigned month, unsigned day) {
  const auto named = std::find_if(std::begin(kEras), std::end(kEras),
                                  [era](const auto& each) { return each.name == era; });
  if (named == std::end(kEras) || eraYear < 1) return std::nullopt;
  const year_month_day date{named->first.year() + years{eraYear - 1}, std::chrono::month{month},
                            std::chrono::day{day}};
  // ok() must come first, since a month such as 13 has no defined sys_days. The last test holds an
  // era to its end: 昭和 64 is 1989, where January 7 passes but January 8 is already 平成.
  if (!date.ok() || sys_days{date} < kSolarCalendar || EraOf(date) != named) return std::nullopt;
  return sys_days{date};
}

}  // namespace mireva
