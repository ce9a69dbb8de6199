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

    const struct {
      double value;
      bool twoDecimals;
      std::u16string_view unit;
    } lines[] = {
        {span.years, false, u" 年"},   {span.months, false, u" 月"}, {span.weeks, false, u" 週"},
        {span.days, false, u" 日"},    {span.hours, true, u" 時間"}, {span.minutes, true, u" 分"},
        {span.seconds, false, u" 秒"},
    };
    answer = AnswerOpening(DateTimeHeading(baseDate, baseTime) + u"～" +
                           DateTimeHeading(targetDate, targetTime));
    for (const auto& line : lines) {
      answer += kLineBreak;
      answer += QuantityText(line.value, notation, line.twoDecimals);
      answer += line.unit;
    }
  });
}

}  // namespace mireva
