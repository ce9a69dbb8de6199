// Japanese era dates (和暦), from 1873-01-01, the first day of the solar calendar in Japan.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace mireva {

// "令和6年1月15日", the first year of an era written 元年; no era form before 1873-01-01.
std::optional<std::u16string> EraDate(std::chrono::sys_days day);

}  // namespace mireva
