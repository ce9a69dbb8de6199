/*
 * Pins down the text FormatValue produces for its three kinds of input: a SerialDate, a double and
 * a string of digits. Dates follow a token pattern, while numbers follow a pattern of zeros that
 * sets minimum digits and fixed decimals. Digit strings end in the same zero padding once read as
 * a number, and other strings throw RuntimeFailure.
 */
#include "calc/format.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/failure.h"

namespace mireva {
namespace {

TEST(FormatValue, WritesADateByItsPattern) {
  const SerialDate monday{45306.4375};  // 2024-01-15 10:30:00
  // The whole part of a serial picks the day and the fraction the time: 0.4375 of 24 hours is
  // 10:30. Negative serials reach back before 1899-12-30, and the last row is the final second of
  // 9999.
  const struct {
    SerialDate date;
    std::u16string pattern, text;
  } cases[] = {
      {monday, u"yyyy/mm/dd hh:nn:ss", u"2024/01/15 10:30:00"},
      {monday, u"yyyy/mm/dd", u"2024/01/15"},
      {monday, u"hh:nn:ss", u"10:30:00"},
      {monday, u"aaa", u"月"},
      {monday, u"yyyy年mm月dd日(aaa)", u"2024年01月15日(月)"},
      {monday, u"m-d y", u"m-d y"},  // single letters are no tokens
      {SerialDate{45305}, u"aaa", u"日"},
      {SerialDate{45311}, u"aaa", u"土"},
      {SerialDate{-657434}, u"yyyy/mm/dd(aaa)", u"0100/01/01(金)"},
      {SerialDate{2958465 + 86399.0 / 86400}, u"yyyy/mm/dd hh:nn:ss", u"9999/12/31 23:59:59"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatValue(c.date, c.pattern), c.text);
  EXPECT_EQ(DateText(monday), u"2024/01/15");
}

TEST(FormatValue, WritesANumberWithAtLeastItsDigitsAndDecimals) {
  // Zeros pad but never cut, so 12345 under "00" stays whole. Negative zero prints without a sign,
  // unlike a small negative value that rounds to zero.
  const struct {
    double x;
    std::u16string pattern, text;
  } cases[] = {
      {7, u"00", u"07"},
      {7, u"0000", u"0007"},
      {2024, u"0000", u"2024"},
      {12345, u"00", u"12345"},
      {0.5, u"0", u"1"},
      {2.5, u"0", u"3"},
      {-2.5, u"0", u"-3"},
      {1557.758333333333, u"0.00", u"1557.76"},
      {93465.5, u"0.00", u"93465.50"},
      {2, u"0.00", u"2.00"},
      {0, u"0.00", u"0.00"},
      {-0.0, u"0.00", u"0.00"},
      {1e20, u"0.00", u"100000000000000000000.00"},
      {1.0 / 60, u"0.00", u"0.02"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatValue(c.x, c.pattern), c.text) << c.x;
}

// Halves go away from zero once the value is rounded to 15 significant digits, so a value whose
// double lies just below a half (0.015, 1.005) still rounds up.
TEST(FormatValue, TwoDecimalsRoundHalvesAwayFromZero) {
  // 54.0 / 3600 is 0.015 and goes up, while 0.0149999 is still below the half at 15 digits and
  // goes down.
  const struct {
    double x;
    std::u16string text;
  } cases[] = {
      {0.015, u"0.02"},   {54.0 / 3600, u"0.02"},   {0.005, u"0.01"},       {0.025, u"0.03"},
      {1.005, u"1.01"},   {2.675, u"2.68"},         {0.0149999, u"0.01"},   {-0.015, u"-0.02"},
      {-1.005, u"-1.01"}, {-30.0 / 3600, u"-0.01"}, {-30.0 / 60, u"-0.50"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatValue(c.x, u"0.00"), c.text) << c.x;
}

// A backward span reads negative on every line, even where two decimals show only zeros.
TEST(FormatValue, NegativeValueRoundingToZeroKeepsItsSign) {
  EXPECT_EQ(FormatValue(-0.001, u"0.00"), u"-0.00");
  EXPECT_EQ(FormatValue(-1.0 / 3600, u"0.00"), u"-0.00");
  EXPECT_EQ(FormatValue(-0.004999, u"0.00"), u"-0.00");
  // The sign is also kept when the pattern has no decimals.
  EXPECT_EQ(FormatValue(-0.4, u"0"), u"-0");
}

TEST(FormatValue, WritesTheNumberOfADigitText) {
  EXPECT_EQ(FormatValue(u"7", u"00"), u"07");
  // Leading zeros are dropped before padding, so three digits become two.
  EXPECT_EQ(FormatValue(u"007", u"00"), u"07");
  EXPECT_EQ(FormatValue(u"5", u"0000"), u"0005");
  EXPECT_EQ(FormatValue(u"2024", u"0000"), u"2024");
  // Empty text, a control character, a full-width digit, a leading space and a plus sign are all
  // refused.
  for (const std::u16string text : {u"", u"\x01", u"７", u" 7", u"+7"}) {
    EXPECT_THROW(FormatValue(text, u"00"), RuntimeFailure);
  }
}

}  // namespace
}  // namespace mireva
