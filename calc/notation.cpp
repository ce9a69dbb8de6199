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

  constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  std::u16string text;
  for (; whole != 0; whole /= base) text.insert(text.begin(), kDigits[whole % base]);
  if (value < 0) text.insert(text.begin(), u'-');
  return text;
}

}  // namespace

std::u16string ToBinary(double value) {
  return WholeDigits(value, 2);
}

std::u16string ToHex(double value) {
  return WholeDigits(value, 16);
}

}  // namespace mireva
