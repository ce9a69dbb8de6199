#include "calc/reference.h"

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "calc/answer.h"
#include "calc/business_days.h"
#include "calc/completed_period.h"
#include "calc/era.h"
#include "calc/format.h"
#include "calc/holidays.h"
#include "calc/number_text.h"
#include "calc/offset.h"
#include "calc/period_end.h"

namespace mireva {

using namespace std::chrono;

namespace {

constexpr std::u16string_view kReferenceHeading = u"◇◇◇参考◇◇◇";
constexpr std::u16string_view kOutsideHolidays =
    u"※祝日は1948/07/20から2099/12/31までを数えています";

// The pieces one after another. One loop in place of a chain of concatenations keeps the page
// small.
std::u16string Join(std::initializer_list<std::u16string_view> pieces) {
  std::u16string text;
  for (const std::u16string_view piece : pieces) text += piece;
  return text;
}

std::u16string Number(std::int64_t value) {
  return NumberText(static_cast<double>(value));
}

// "(月)", or "(水・春分の日)" on a holiday.
std::u16string WeekdayNote(sys_days day) {
  const char16_t weekdayText = WeekdayText(weekday{day});
  const std::u16string_view name = HolidayName(day);
  return Join({u"(", {&weekdayText, 1}, name.empty() ? u"" : u"・", name, u")"});
}

// "2024/02/15(木)".
std::u16string DayText(sys_days day) {
  return DateText(day) + WeekdayNote(day);
}

sys_seconds Moment(const DateTimeFields& fields) {
  return sys_seconds{DayOf(ReadDate(fields))} + TimeOfDay(ReadTime(fields));
}

// "満 0年2か月4日 21時間45分30秒".
std::u16string CompletedLine(sys_seconds from, sys_seconds to) {
  const CompletedPeriod p = Completed(from, to);
  const struct {
    std::int64_t value;
    std::u16string_view unit;
  } parts[] = {{p.years, u"年"},   {p.months, u"か月"}, {p.days, u"日 "},
               {p.hours, u"時間"}, {p.minutes, u"分"},  {p.seconds, u"秒"}};
  std::u16string line = u"満 ";
  for (const auto& part : parts) {
    line += Number(part.value);
    line += part.unit;
  }
  return line;
}

// The heading, the lines that are not empty, and the note on the holidays' window when one of
// `counted` lies outside it.
void AppendSection(std::u16string& answer, std::initializer_list<std::u16string_view> lines,
                   const std::vector<sys_days>& counted) {
  answer += kLineBreak;
  answer += kLineBreak;
  answer += kReferenceHeading;
  const bool outside = !std::all_of(counted.begin(), counted.end(), InHolidayWindow);
  for (const std::u16string_view line : lines) {
    if (line.empty()) continue;
    answer += kLineBreak;
    answer += line;
  }
  if (!outside) return;
  answer += kLineBreak;
  answer += kOutsideHolidays;
}

// The last day of a period of years, months or days after the base, by the Civil Code; none for
// the clock's units, business days or a period that goes back.
std::optional<sys_days> CivilCodeEnd(sys_days base, const Period& period) {
  if (period.unitIndex < kYears || period.unitIndex > kDays || period.directionIndex == 0) {
    return std::nullopt;
  }
  const PeriodUnit unit = period.unitIndex == kYears    ? PeriodUnit::Year
                          : period.unitIndex == kMonths ? PeriodUnit::Month
                                                        : PeriodUnit::Day;
  return PeriodEnd(base, unit, static_cast<std::int64_t>(SignedAmount(period)));
}

}  // namespace

void AppendSpanReference(const DateTimeFields& base, const DateTimeFields& target,
                         std::u16string& answer) {
  const sys_seconds a = Moment(base), b = Moment(target);
  const sys_days baseDay = floor<days>(a), targetDay = floor<days>(b);
  const auto [first, last] = std::minmax(baseDay, targetDay);
  const std::optional<std::u16string> baseEra = EraDate(baseDay), targetEra = EraDate(targetDay);
  const std::u16string eras =
      baseEra && targetEra
          ? Join({*baseEra, WeekdayNote(baseDay), u"～", *targetEra, WeekdayNote(targetDay)})
          : u"";
  AppendSection(
      answer,
      {CompletedLine(std::min(a, b), std::max(a, b)),
       Join({u"初日を含めて ", Number((last - first).count() + 1), u" 日"}),
       Join({u"営業日 ", Number(CountBusinessDays(first, last)), u" 日（土日・祝日を除く）"}),
       eras},
      {baseDay, targetDay});
}

void AppendOffsetReference(const DateTimeFields& base, const Period& period,
                           std::u16string& answer) {
  const SerialDate baseDate = ReadDate(base);
  const sys_days baseDay = DayOf(baseDate);
  const sys_days resultDay = DayOf(OffsetResult(baseDate, ReadTime(base), period));
  std::vector<sys_days> counted = {resultDay};
  if (period.unitIndex == kBusinessDays) counted.push_back(baseDay);
  std::u16string endLine;
  if (const std::optional<sys_days> end = CivilCodeEnd(baseDay, period)) {
    endLine = Join({u"満了日 ", DayText(*end), u"（初日不算入）"});
    counted.push_back(*end);
    if (!IsBusinessDay(*end)) {
      const sys_days next = NextBusinessDay(*end);
      endLine += Join({u" → 翌営業日 ", DayText(next)});
      counted.push_back(next);
    }
  }
  const std::optional<std::u16string> era = EraDate(resultDay);
  AppendSection(answer, {Join({DayText(resultDay), era ? u" " : u"", era.value_or(u"")}), endLine},
                counted);
}

}  // namespace mireva
