#include <array>
#include <cmath>
#include <cstdint>

#include "calc/calc.h"

namespace mireva {

namespace {

// The whole part of |value|, cut toward zero, in `base`; "-" in front when the value is negative
// and that part is not zero. Empty when it does not fit 64 bits.
std::u16string WholeDigits(double value, unsigned base) {
  constexpr double kTooLarge = 0x1p64;
  const double magnitude = std::abs(value);
  if (!(magnitude < kTooLarge)) return {};  // not finite, or beyond 64 bits
  auto whole = static_cast<std::uint64_t>(magnitude);
  if (whole == 0) return u"0";

  // Written from the last digit backward: 64 binary digits and a sign at most.
  constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  std::array<char16_t, 65> digits;
  auto first = digits.end();
  for (; whole != 0; whole /= base) *--first = kDigits[whole % base];
  if (value < 0) *--first = u'-';
  return {first, digits.end()};
}

}  // namespace

std::u16string ToBinary(double value) {
  return WholeDigits(value, 2);
}

std::u16string ToHex(double value) {
  return WholeDigits(value, 16);
}

}  // namespace mireva
