// Japanese era dates (和暦), from 1873-01-01, the first day of the solar calendar in Japan.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace mireva {

// "令和6年1月15日", the first year of an era written 元年; no era form before 1873-01-01.
std::optional<std::u16string> EraDate(std::chrono::sys_days day);

// The day that an era date names, the era by its name and eraYear 1 for 元年; nothing when the
// era is unknown, the date is no real one, or it lies outside its era or before 1873-01-01.
std::optional<std::chrono::sys_days> EraDay(std::u16string_view era, int eraYear, unsigned month,
                                            unsigned day);

}  // namespace mireva
