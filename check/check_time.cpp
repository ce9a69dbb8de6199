#include "check/field_value.h"
#include "check/mdlcom.h"

namespace mireva::MdlCom {

std::int16_t CheckTime(std::u16string_view hour, std::u16string_view minute,
                       std::u16string_view second) {
  if (!FieldWithin(FieldValue(hour, 1, 2), 0, 23)) return -1;
  if (!FieldWithin(FieldValue(minute, 1, 2), 0, 59)) return -2;
  if (!FieldWithin(FieldValue(second, 1, 2), 0, 59)) return -3;
  return 0;
}

}  // namespace mireva::MdlCom
