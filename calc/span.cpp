#include "calc/answer.h"
#include "calc/format.h"
#include "calc/intervals.h"
#include "calc/number_text.h"

namespace mireva {

namespace {

struct Span {
  double years, months, weeks, days, hours, minutes, seconds;
};

// Calendar counts from the dates alone; the times of day enter only the seconds.
Span Measure(SerialDate baseDate, SerialDate baseTime, SerialDate targetDate,
             SerialDate targetTime) {
  const double seconds = CountIntervals(Interval::Second, baseDate, targetDate) +
                         CountIntervals(Interval::Second, baseTime, targetTime);
  return {CountIntervals(Interval::Year, baseDate, targetDate),
          CountIntervals(Interval::Month, baseDate, targetDate),
          CountIntervals(Interval::Week, baseDate, targetDate),
          CountIntervals(Interval::Day, baseDate, targetDate),
          seconds / 3600,
          seconds / 60,
          seconds};
}

std::u16string QuantityText(double value, Notation notation, bool twoDecimals) {
  switch (notation) {
    case Notation::Binary:
      return ToBinary(value);
    case Notation::Hexadecimal:
      return ToHex(value);
    case Notation::Decimal:
      break;
  }
  return twoDecimals ? FormatValue(value, u"0.00") : NumberText(value);
}

}  // namespace

std::int16_t CalcSpan(const DateTimeFields& base, const DateTimeFields& target, Notation notation,
                      std::u16string& text) {
  return Answer(text, [&](std::u16string& answer) {
    const SerialDate baseDate = ReadDate(base), baseTime = ReadTime(base);
    const SerialDate targetDate = ReadDate(target), targetTime = ReadTime(target);
    const Span span = Measure(baseDate, baseTime, targetDate, targetTime);

    // In the order of kSpanUnits; hours and minutes keep two decimals.
    const struct {
      double value;
      bool twoDecimals;
    } lines[kSpanUnits.size()] = {
        {span.years, false}, {span.months, false}, {span.weeks, false},   {span.days, false},
        {span.hours, true},  {span.minutes, true}, {span.seconds, false},
    };
    answer = AnswerOpening(DateTimeHeading(baseDate, baseTime) + u"～" +
                           DateTimeHeading(targetDate, targetTime));
    for (std::size_t i = 0; i < kSpanUnits.size(); ++i) {
      answer += kLineBreak;
      answer += QuantityText(lines[i].value, notation, lines[i].twoDecimals);
      answer += kSpanUnits[i];
    }
  });
}

}  // namespace mireva
