// Numbers read from texts and written as texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mireva {

// 15 significant digits at most, no trailing zeros, "0." below one, a leading "-"; exponent form
// (1.66666666666667E-02, 1E+15) when plain digits would not fit 15 before or after the point.
// A value that is not finite is a RuntimeFailure.
std::u16string NumberText(double x);

// The number in a text: optional "-", ASCII digits, optional "." and digits, at least one digit.
// Anything else, spaces, signs, full-width digits and control characters included, is not a
// number: std::nullopt.
std::optional<double> ReadNumber(std::u16string_view text);

// ReadNumber, or a RuntimeFailure when the text is no number.
double TextToDouble(std::u16string_view text);

// The number rounded half to even into 16 bits; a RuntimeFailure when it is no number or does
// not fit.
std::int16_t TextToInteger(std::u16string_view text);

// x rounded to a whole number, halves to the even neighbour.
double RoundHalfEven(double x);

// A finite x rounded to 15 significant digits: x = ±d.dddddddddddddd × 10^exponent, with the
// fifteen digits d in `digits` ("000000000000000" and exponent 0 for zero).
struct SignificantDigits {
  bool negative;
  std::string digits;
  int exponent;
};
SignificantDigits ToSignificantDigits(double x);

}  // namespace mireva
