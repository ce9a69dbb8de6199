#include "calc/current_date_time.h"

#include <algorithm>
#include <ctime>

namespace mireva {

SerialDate CurrentDateTime() {
  using namespace std::chrono;
  const std::time_t now = system_clock::to_time_t(system_clock::now());
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);  // Windows names the thread-safe form with its arguments swapped
#else
  localtime_r(&now, &local);
#endif
  const sys_days day = year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday;
  // A leap second reads as :59, the last second a clock box can hold.
  return ToSerialDate(
      day, hours{local.tm_hour} + minutes{local.tm_min} + seconds{std::min(local.tm_sec, 59)});
}

}  // namespace mireva
