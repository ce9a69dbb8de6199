// What the span and the offset answers share: reading a date-time's fields, writing its heading,
// the fixed lines, and turning a failure into the answer text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/calc.h"
#include "calc/failure.h"
#include "calc/serial_date.h"

namespace mireva {

inline constexpr std::u16string_view kLineBreak = u"\r\n";
inline constexpr std::u16string_view kResultHeading = u"◇◇◇結果◇◇◇";

// The date at 00:00:00 and the time of day with no date, as the fields read.
SerialDate ReadDate(const DateTimeFields& fields);
SerialDate ReadTime(const DateTimeFields& fields);

// "yyyy/mm/dd(aaa)hh:nn:ss" of a date and a time of day.
std::u16string DateTimeHeading(SerialDate date, SerialDate time);

// How every answer opens: the question line, a blank line and the result heading. The answer's
// own lines follow, each after a line break.
std::u16string AnswerOpening(std::u16string_view question);

// Runs build(text): 0 when it finishes, -1 with the description alone in `text` when it fails.
template <typename Build>
std::int16_t Answer(std::u16string& text, Build build) {
  try {
    text.clear();
    build(text);
    return 0;
  } catch (const RuntimeFailure& failure) {
    text = failure.Description();
    return -1;
  }
}

}  // namespace mireva
