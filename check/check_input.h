// The check before every calculation: the first bad field is warned about, painted red and
// given the focus.
#pragma once

#include <array>
#include <cstdint>

#include "check/entry_field.h"
#include "check/mdlcom.h"

namespace mireva {

// The window's entry boxes and message box as the check sees them. Indices 0-2 of each array
// are the base date-time, 3-5 the target.
struct InputForm {
  std::array<EntryField*, 6> ymd;
  std::array<EntryField*, 6> hns;
  EntryField* toTime;
  bool spanMode;  // a second date-time is the target; else a period
  MdlCom::MessageBox messageBox;
};

// -1 (true) when a problem was found and reported, 0 when every field it examines is valid.
std::int16_t CheckInput(const InputForm& form);

// Checks the triples at offsets 0 and, when `last` is 3, 3: -1 when one was reported, else 0.
std::int16_t CheckDateTimeFields(const InputForm& form, std::int16_t last);

}  // namespace mireva
