// Any three texts: CheckDate and CheckTime answer a check code, and the very code that a
// calendar built on <chrono> gives for the first bad field.
#include <chrono>
#include <optional>

#include "check/mdlcom.h"
#include "fuzz/fuzz_input.h"

namespace {

using mireva::fuzz::FuzzInput;
using mireva::fuzz::IsAsciiDigit;
using mireva::fuzz::Require;

// The value of a field of plain ASCII digits with an allowed length.
std::optional<int> Value(std::u16string_view text, std::size_t minLength, std::size_t maxLength) {
  if (text.size() < minLength || text.size() > maxLength) return std::nullopt;
  int value = 0;
  for (const char16_t c : text) {
    if (!IsAsciiDigit(c)) return std::nullopt;
    value = value * 10 + (c - u'0');
  }
  return value;
}

bool Within(std::optional<int> value, int low, int high) {
  return value && *value >= low && *value <= high;
}

std::int16_t ExpectedDateCode(std::u16string_view year, std::u16string_view month,
                              std::u16string_view day) {
  const auto y = Value(year, 4, 4);
  if (!Within(y, 1000, 2099)) return -1;
  const auto m = Value(month, 1, 2);
  if (!Within(m, 1, 12)) return -2;
  const auto d = Value(day, 1, 2);
  if (!d) return -3;
  const std::chrono::year_month_day date{std::chrono::year{*y}, std::chrono::month(*m),
                                         std::chrono::day(*d)};
  return date.ok() ? 0 : -3;
}

std::int16_t ExpectedTimeCode(std::u16string_view hour, std::u16string_view minute,
                              std::u16string_view second) {
  if (!Within(Value(hour, 1, 2), 0, 23)) return -1;
  if (!Within(Value(minute, 1, 2), 0, 59)) return -2;
  if (!Within(Value(second, 1, 2), 0, 59)) return -3;
  return 0;
}

bool IsCheckCode(std::int16_t code) {
  return code <= 0 && code >= -3;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const std::u16string first = input.Field(), second = input.Field(), third = input.Field();

  const std::int16_t date = mireva::MdlCom::CheckDate(first, second, third);
  Require(IsCheckCode(date), "CheckDate answers 0, -1, -2 or -3");
  Require(date == ExpectedDateCode(first, second, third), "CheckDate names the first bad field");

  const std::int16_t time = mireva::MdlCom::CheckTime(first, second, third);
  Require(IsCheckCode(time), "CheckTime answers 0, -1, -2 or -3");
  Require(time == ExpectedTimeCode(first, second, third), "CheckTime names the first bad field");
  return 0;
}
