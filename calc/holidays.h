// Japan's national holidays by the National Holidays Act, with every amendment, for the days it
// has been in force and up to the end of 2099.
#pragma once

#include <chrono>
#include <string_view>
#include <vector>

namespace mireva {

// The days the holidays are counted over; outside them there are none.
inline constexpr std::chrono::sys_days kFirstHolidayDay{std::chrono::year{1948} /
                                                        std::chrono::July / 20};
inline constexpr std::chrono::sys_days kLastHolidayDay{std::chrono::year{2099} /
                                                       std::chrono::December / 31};

bool InHolidayWindow(std::chrono::sys_days day);

struct Holiday {
  std::chrono::sys_days day;
  std::u16string_view name;
};

// A year's holidays in date order: the named days, each 振替休日 and each 国民の休日.
std::vector<Holiday> HolidaysOf(std::chrono::year year);

// The holiday's name, or empty text on any other day.
std::u16string_view HolidayName(std::chrono::sys_days day);

}  // namespace mireva
