// Counting and adding calendar and clock intervals between SerialDates.
#pragma once

#include "calc/serial_date.h"

namespace mireva {

enum class Interval {
  Year,    // "yyyy"
  Month,   // "m"
  Week,    // "w", counting only
  Day,     // "d"
  Hour,    // "h", adding only
  Minute,  // "n", adding only
  Second,  // "s"
};

// Boundaries crossed from a to b, negative when b is earlier. Years, months, weeks and days look
// at the calendar dates alone; seconds at the whole readings.
double CountIntervals(Interval interval, SerialDate a, SerialDate b);

// `date` moved by k whole intervals. Years and months cut the day to the new month's last day.
// A result outside the years 100 to 9999 is a RuntimeFailure.
SerialDate AddInterval(Interval interval, double k, SerialDate date);

}  // namespace mireva
