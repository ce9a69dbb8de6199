// The local clock, read as a SerialDate.
#pragma once

#include "calc/serial_date.h"

namespace mireva {

// The local date and time, whole seconds.
SerialDate CurrentDateTime();

}  // namespace mireva
