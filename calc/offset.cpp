#include "calc/answer.h"
#include "calc/format.h"
#include "calc/intervals.h"
#include "calc/number_text.h"

namespace mireva {

namespace {

// The interval of each of kUnitItems.
Interval UnitInterval(std::int16_t unitIndex) {
  constexpr Interval kUnits[kUnitItems.size()] = {Interval::Year,   Interval::Month,
                                                  Interval::Day,    Interval::Hour,
                                                  Interval::Minute, Interval::Second};
  if (unitIndex < 0 || unitIndex >= static_cast<int>(std::size(kUnits))) {
    throw RuntimeFailure::UnknownUnit();
  }
  return kUnits[unitIndex];
}

}  // namespace

std::int16_t CalcOffset(const DateTimeFields& base, const Period& period, std::u16string& text) {
  return Answer(text, [&](std::u16string& answer) {
    const SerialDate baseDate = ReadDate(base), baseTime = ReadTime(base);
    const double amount = TextToDouble(period.amount);
    const double signedAmount = period.directionIndex == 0 ? -amount : amount;  // 0 is 前

    // Move the date at midnight first, then add the time of day as seconds.
    SerialDate result = AddInterval(UnitInterval(period.unitIndex), signedAmount, baseDate);
    const double secondsOfDay = CountIntervals(Interval::Second, SerialDate{0}, baseTime);
    result = AddInterval(Interval::Second, secondsOfDay, result);

    answer = AnswerOpening(DateTimeHeading(baseDate, baseTime) + u" ～ " + period.amount +
                           period.unitText + period.directionText);
    answer += kLineBreak;
    answer += FormatValue(result, u"yyyy/mm/dd hh:nn:ss");
  });
}

}  // namespace mireva
