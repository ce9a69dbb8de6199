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

std::u16string Number(std::int64_t value) {
  return NumberText(static_cast<double>(value));
}

// "(月)", or "(水・春分の日)" on a holiday.
std::u16string WeekdayNote(sys_days day) {
  std::u16string note = u"(";
  note += WeekdayText(weekday{day});
  if (const std::u16string_view name = HolidayName(day); !name.empty()) {
    note += u"・";
    note += name;
  }
  return note + u")";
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
  return u"満 " + Number(p.years) + u"年" + Number(p.months) + u"か月" + Number(p.days) + u"日 " +
         Number(p.hours) + u"時間" + Number(p.minutes) + u"分" + Number(p.seconds) + u"秒";
}

// The heading, the lines, and the note on the holidays' window when one of `counted` lies
// outside it.
void AppendSection(std::u16string& answer, std::initializer_list<std::u16string> lines,
                   const std::vector<sys_days>& counted) {
  answer += kLineBreak;
  answer += kLineBreak;
  answer += kReferenceHeading;
  for (const std::u16string& line : lines) {
    if (line.empty()) continue;
    answer += kLineBreak;
    answer += line;
  }
  if (std::all_of(counted.begin(), counted.end(), InHolidayWindow)) return;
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
  const auto baseEra = EraDate(baseDay), targetEra = EraDate(targetDay);
  AppendSection(answer,
                {CompletedLine(std::min(a, b), std::max(a, b)),
                 u"初日を含めて " + Number((last - first).count() + 1) + u" 日",
                 u"営業日 " + Number(CountBusinessDays(first, last)) + u" 日（土日・祝日を除く）",
                 baseEra && targetEra
                     ? *baseEra + WeekdayNote(baseDay) + u"～" + *targetEra + WeekdayNote(targetDay)
                     : u""},
                {baseDay, targetDay});
}

void AppendOffsetReference(const DateTimeFields& base, const Period& period,
                           std::u16string& answer) {
  const sys_days baseDay = DayOf(ReadDate(base));
  const sys_days resultDay = DayOf(OffsetResult(base, period));
  std::vector<sys_days> counted = {resultDay};
  if (period.unitIndex == kBusinessDays) counted.push_back(baseDay);
  std::u16string endLine;
  if (const std::optional<sys_days> end = CivilCodeEnd(baseDay, period)) {
    endLine = u"満了日 " + DayText(*end) + u"（初日不算入）";
    counted.push_back(*end);
    if (!IsBusinessDay(*end)) {
      const sys_days next = NextBusinessDay(*end);
      endLine += u" → 翌営業日 " + DayText(next);
      counted.push_back(next);
    }
  }
  const std::optional<std::u16string> era = EraDate(resultDay);
  AppendSection(answer, {DayText(resultDay) + (era ? u" " + *era : u""), endLine}, counted);
}

}  // namespace mireva
