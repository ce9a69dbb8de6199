/*
 * Runs ToBinary and ToHex over the same values, first where the whole part has digits to write and
 * then where both must give empty text.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "calc/calc.h"

namespace mireva {
namespace {

// The whole part of the magnitude in base 2 and 16, "-" when negative and not zero.
TEST(Notation, WritesTheWholePartOfTheMagnitude) {
  // The sign follows the whole part and not the value, so -0.5 gives 0 and -2.5 gives -10 in
  // binary. The last row is the largest double below 2^64: 53 one bits, then 11 zeros, since
  // doubles there lie 2^11 apart.
  const struct {
    double value;
    std::u16string binary, hex;
  } cases[] = {
      {0, u"0", u"0"},
      {-0.0, u"0", u"0"},
      {1, u"1", u"1"},
      {2, u"10", u"2"},
      {3, u"11", u"3"},
      {9.5, u"1001", u"9"},
      {10, u"1010", u"A"},
      {10.5, u"1010", u"A"},
      {15, u"1111", u"F"},
      {16, u"10000", u"10"},
      {255, u"11111111", u"FF"},
      {1000, u"1111101000", u"3E8"},
      {86400, u"10101000110000000", u"15180"},
      {24.5, u"11000", u"18"},
      {2.5, u"10", u"2"},
      {0.5, u"0", u"0"},
      {1.0 / 60, u"0", u"0"},
      {-1.0 / 60, u"0", u"0"},
      {-0.5, u"0", u"0"},
      {-1, u"-1", u"-1"},
      {-2.5, u"-10", u"-2"},
      {-5, u"-101", u"-5"},
      {-10, u"-1010", u"-A"},
      {-255, u"-11111111", u"-FF"},
      {5607930.0 / 3600, u"11000010101", u"615"},
      {-5607930.0 / 3600, u"-11000010101", u"-615"},
      {5607930, u"10101011001000111111010", u"5591FA"},
      {0x1p64 - 0x1p11, std::u16string(53, u'1') + std::u16string(11, u'0'), u"FFFFFFFFFFFFF800"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToBinary(c.value), c.binary) << c.value;
    EXPECT_EQ(ToHex(c.value), c.hex) << c.value;
  }
}

TEST(Notation, GivesEmptyTextWhenThereAreNoDigitsToGive) {
  // 2^64 is the first magnitude that needs a 65th bit. It is refused with either sign, as are the
  // infinities and NaN.
  for (double value :
       {0x1p64, -0x1p64, 1e300, std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(ToBinary(value), u"") << value;
    EXPECT_EQ(ToHex(value), u"") << value;
  }
}

}  // namespace
}  // namespace mireva
