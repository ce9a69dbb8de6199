// The date-time an offset reaches, which its answer and its reference section both tell.
#pragma once

#include "calc/calc.h"
#include "calc/serial_date.h"

namespace mireva {

// The base date-time, read from its fields as `baseDate` and `baseTime`, moved by the period: the
// date at midnight moved first, then the time of day added as seconds. A result outside the
// years 100 to 9999 is a RuntimeFailure.
SerialDate OffsetResult(SerialDate baseDate, SerialDate baseTime, const Period& period);

// The period's amount as a signed whole count: negative for 前 (direction 0), halves to even.
double SignedAmount(const Period& period);

}  // namespace mireva
