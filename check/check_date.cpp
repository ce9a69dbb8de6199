#include <string>

#include "calc/format.h"
#include "calc/number_text.h"
#include "calc/serial_date.h"
#include "check/field_value.h"
#include "check/mdlcom.h"

namespace mireva::MdlCom {

namespace {

// Day 0 of the next month is the last day of this one (December rolls into the next year); the
// last two characters of its "yyyy/mm/dd" are the number of days.
int DaysInMonth(std::int16_t year, std::int16_t month) {
  const std::u16string lastDay = DateText(MakeDate(year, static_cast<std::int16_t>(month + 1), 0));
  return TextToInteger(std::u16string_view(lastDay).substr(lastDay.size() - 2));
}

}  // namespace

std::int16_t CheckDate(std::u16string_view year, std::u16string_view month,
                       std::u16string_view day) {
  const auto y = FieldValue(year, 4, 4);
  if (!FieldWithin(y, 1000, 2099)) return -1;
  const auto m = FieldValue(month, 1, 2);
  if (!FieldWithin(m, 1, 12)) return -2;
  const auto d = FieldValue(day, 1, 2);
  if (!d || *d < 1 || *d > DaysInMonth(*y, *m)) return -3;
  return 0;
}

}  // namespace mireva::MdlCom
