#include "calc/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "calc/failure.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

// Doubles go to and from text by the standard library's to_chars and from_chars, where it has
// them for floating point. Windows links the library into the program, whose image Wine loads
// whole, and there they would add 190 KB of code and tables; printf and strtod, already linked and
// as exact, add nothing.
#if defined(__cpp_lib_to_chars) && !defined(_WIN32)
#define MIREVA_FLOAT_CHARCONV 1
#else
#define MIREVA_FLOAT_CHARCONV 0
#endif

namespace mireva {

namespace {

constexpr int kSignificant = 15;

std::u16string Widen(std::string_view ascii) {
  return {ascii.begin(), ascii.end()};
}

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

// |x| in scientific form with 14 decimals, which rounds correctly to fifteen digits:
// "d.dddddddddddddde+xx". Returns the text's length.
std::size_t WriteScientific(double x, char (&buffer)[32]) {
#if MIREVA_FLOAT_CHARCONV
  return std::to_chars(buffer, buffer + sizeof buffer, std::abs(x), std::chars_format::scientific,
                       kSignificant - 1)
             .ptr -
         buffer;
#else
  // printf rounds just as exactly, and under the "C" locale, which a program without setlocale
  // keeps, writes the same text.
  return static_cast<std::size_t>(
      std::snprintf(buffer, sizeof buffer, "%.*e", kSignificant - 1, std::abs(x)));
#endif
}

#if !MIREVA_FLOAT_CHARCONV && defined(__EMSCRIPTEN__)
// clang-format off
EM_JS(double, ReadDecimalInScript, (const char* ascii), { return Number(UTF8ToString(ascii)); });
// clang-format on

// In the browser strtod would bring its long-double arithmetic into the page's download. A text
// of up to 15 digits, as every field's is, is read here: its digits as a whole number and one
// division by a power of ten up to 10^22, both exact in a double, so the one rounding is to the
// nearest. A longer one goes to the script engine, which reads it to the nearest too.
double ReadDecimal(const char* ascii) {
  constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  constexpr int kExactDigits = 15;  // below 2^53
  constexpr int kExactDecimals = 22;
  const bool negative = *ascii == '-';
  std::uint64_t digits = 0;
  int significant = 0;
  int decimals = -1;  // none until the point
  for (const char* c = ascii + (negative ? 1 : 0); *c != '\0'; ++c) {
    if (*c == '.') {
      decimals = 0;
      continue;
    }
    if (decimals >= 0) ++decimals;
    if (digits != 0 || *c != '0') ++significant;
    digits = digits * 10 + static_cast<std::uint64_t>(*c - '0');
    if (significant > kExactDigits || decimals > kExactDecimals) return ReadDecimalInScript(ascii);
  }
  const double value = static_cast<double>(digits) / kPowersOfTen[decimals < 0 ? 0 : decimals];
  return negative ? -value : value;
}
#elif !MIREVA_FLOAT_CHARCONV
double ReadDecimal(const char* ascii) {
  return std::strtod(ascii, nullptr);
}
#endif

// The value of a text of ASCII digits with an optional "-" and ".", or std::nullopt when it does
// not fit a double: too large, or so small that it rounds to zero (a subnormal fits).
std::optional<double> ParseDecimal(const std::string& ascii) {
#if MIREVA_FLOAT_CHARCONV
  double value = 0;
  const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  if (error != std::errc{} || end != ascii.data() + ascii.size()) return std::nullopt;
  return value;
#else
  // strtod's ERANGE also flags subnormals, which from_chars accepts, so judge the value itself.
  const double value = ReadDecimal(ascii.c_str());
  const bool lostToZero = value == 0 && ascii.find_first_of("123456789") != std::string::npos;
  if (std::isinf(value) || lostToZero) return std::nullopt;
  return value;
#endif
}

}  // namespace

SignificantDigits ToSignificantDigits(double x) {
  if (!std::isfinite(x)) throw RuntimeFailure::NumberOutOfRange();
  char buffer[32];
  const std::size_t length = WriteScientific(x, buffer);
  const std::string_view text{buffer, length};
  const auto e = text.find('e');
  std::string digits{text.substr(0, 1)};
  digits += text.substr(2, e - 2);
  int exponent = 0;
  std::from_chars(buffer + e + (text[e + 1] == '+' ? 2 : 1), buffer + length, exponent);
  return {std::signbit(x) && x != 0, digits, x == 0 ? 0 : exponent};
}

std::u16string NumberText(double x) {
  const SignificantDigits s = ToSignificantDigits(x);
  if (x == 0) return u"0";
  const std::string digits = s.digits.substr(0, s.digits.find_last_not_of('0') + 1);
  const int count = static_cast<int>(digits.size());
  const int decimals = count - 1 - s.exponent;
  std::string text = s.negative ? "-" : "";
  if (s.exponent < kSignificant && decimals <= kSignificant) {
    if (s.exponent < 0) {
      text += "0." + std::string(-s.exponent - 1, '0') + digits;
    } else if (decimals > 0) {
      text += digits.substr(0, s.exponent + 1) + "." + digits.substr(s.exponent + 1);
    } else {
      text += digits + std::string(-decimals, '0');
    }
  } else {
    text += digits.substr(0, 1);
    if (count > 1) text.append(".").append(digits, 1);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "E%c%02d", s.exponent < 0 ? '-' : '+',
                  std::abs(s.exponent));
    text += exponent;
  }
  return Widen(text);
}

std::optional<double> ReadNumber(std::u16string_view text) {
  std::size_t i = 0;
  if (i < text.size() && text[i] == u'-') ++i;
  std::size_t digits = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) ++digits;
  if (i < text.size() && text[i] == u'.') {
    for (++i; i < text.size() && IsDigit(text[i]); ++i) ++digits;
  }
  if (digits == 0 || i != text.size()) return std::nullopt;

  // Every character is now plain ASCII.
  return ParseDecimal({text.begin(), text.end()});
}

double TextToDouble(std::u16string_view text) {
  const std::optional<double> value = ReadNumber(text);
  if (!value) throw RuntimeFailure::UnreadableText();
  return *value;
}

std::int16_t TextToInteger(std::u16string_view text) {
  const double whole = RoundHalfEven(TextToDouble(text));
  if (whole < INT16_MIN || whole > INT16_MAX) throw RuntimeFailure::NumberOutOfRange();
  return static_cast<std::int16_t>(whole);
}

double RoundHalfEven(double x) {
  const double nearest = std::round(x);  // halves away from zero
  if (std::abs(x - std::trunc(x)) != 0.5) return nearest;
  return 2 * std::round(x / 2);
}

}  // namespace mireva
