/*
 * Checks the way from a double to its text and back. NumberText writes the text, ReadNumber reads
 * a strict form and gives no value for anything else, and TextToDouble and TextToInteger throw
 * RuntimeFailure where there is no value to give. The tests go from the accepted form to the
 * limits of a double, then to exact rounding and the 16-bit range. RoundHalfEven is checked by
 * itself at the end.
 */
#include "calc/number_text.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/failure.h"

namespace mireva {
namespace {

TEST(NumberText, WritesFifteenSignificantDigitsPlainOrInExponentForm) {
  // Size and length both decide the form. 123456789012345 has 15 digits and stays plain, while
  // 1e15 would need 16. On the small side 1e-15 fits in 15 decimal places, but 1/60 with its 15
  // significant digits would need 16 places and takes an exponent.
  const struct {
    double x;
    std::u16string text;
  } cases[] = {
      {0, u"0"},
      {-0.0, u"0"},
      {1, u"1"},
      {-3, u"-3"},
      {0.5, u"0.5"},
      {-0.5, u"-0.5"},
      {24.5, u"24.5"},
      {86400, u"86400"},
      {5607930, u"5607930"},
      {1557.758333333333, u"1557.75833333333"},
      {0.001, u"0.001"},
      {1.5e-5, u"0.000015"},
      {1e-15, u"0.000000000000001"},
      {1e-16, u"1E-16"},
      {1.0 / 60, u"1.66666666666667E-02"},
      {-1.0 / 60, u"-1.66666666666667E-02"},
      {1.0 / 120, u"8.33333333333333E-03"},
      {123456789012345, u"123456789012345"},
      {1e15, u"1E+15"},
      {-1e15, u"-1E+15"},
      {999999999999999.9, u"1E+15"},  // rounding to 15 digits reaches the next power of ten
      {1234567890123456, u"1.23456789012346E+15"},
      {1.5e300, u"1.5E+300"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText(c.x), c.text) << c.x;
}

TEST(ReadNumber, AcceptsOnlyASignDigitsAndAPoint) {
  const struct {
    std::u16string text;
    double value;
  } numbers[] = {{u"0", 0},    {u"7", 7},  {u"007", 7},       {u"-12", -12},      {u"2.5", 2.5},
                 {u".5", 0.5}, {u"5.", 5}, {u"-0.25", -0.25}, {u"999999", 999999}};
  for (const auto& n : numbers) EXPECT_EQ(ReadNumber(n.text), n.value);

  // Nothing is trimmed or skipped: a space, a tab, a grouping comma, an exponent or a full-width
  // digit makes the whole text unreadable.
  const std::u16string notNumbers[] = {u"",    u"-",     u".",   u"-.",    u"+1",
                                       u" 1",  u"1 ",    u"\t1", u"1\x7f", u"\x01",
                                       u"１",  u"1,000", u"1e3", u"0x1F",  u"inf",
                                       u"nan", u"1.2.3", u"--1", u"1-",    u"\xd83d\xde00"};
  for (const auto& text : notNumbers) {
    // Narrowing each unit to a char keeps just the ASCII ones legible, which is enough for a
    // failure label.
    EXPECT_EQ(ReadNumber(text), std::nullopt) << std::string(text.begin(), text.end());
    EXPECT_THROW(TextToDouble(text), RuntimeFailure);
  }
}

// Digits alone can still leave a double's range: far too many before the point, or so many zeros
// after it that the value rounds to nothing. A subnormal value still fits.
TEST(ReadNumber, RefusesDigitsOutsideADoublesRange) {
  // 400 nines exceed the largest double, about 1.8e308.
  const std::u16string huge(400, u'9');
  // This is 1e-401, below the smallest subnormal of about 4.9e-324.
  const std::u16string vanishing = u"0." + std::u16string(400, u'0') + u"1";
  EXPECT_EQ(ReadNumber(huge), std::nullopt);
  EXPECT_EQ(ReadNumber(vanishing), std::nullopt);
  EXPECT_EQ(ReadNumber(u"-" + vanishing), std::nullopt);
  // The same zeros without the final 1 are a true zero, so they must be read and not refused.
  EXPECT_EQ(ReadNumber(u"0." + std::u16string(400, u'0')), 0.0);

  // This is 1e-321, which is subnormal and still above zero.
  const std::optional<double> subnormal = ReadNumber(u"0." + std::u16string(320, u'0') + u"1");
  ASSERT_TRUE(subnormal.has_value());
  EXPECT_GT(*subnormal, 0.0);
  EXPECT_LT(*subnormal, 1e-320);
}

// Every reader rounds to the nearest double, a tie to the even one, however many digits decide it.
TEST(ReadNumber, RoundsToTheNearestDouble) {
  // Above 2^53 doubles lie 2 apart, so 9007199254740993 is a tie and goes down to the even
  // neighbour, while the same number with a 1 in the 26th decimal place is past the tie and goes
  // up. The last row lies just above the midpoint of two doubles near 0.3, so dropping its tail
  // digits would change the answer.
  const struct {
    std::u16string text;
    double value;
  } cases[] = {
      {u"0.1", 0.1},
      {u"-000000000000000000000012.5", -12.5},
      {u"123456789012345", 123456789012345.0},
      {u"0.0000000000000000000001", 1e-22},
      {u"999999999999999.9", 999999999999999.9},
      {u"9007199254740993", 9007199254740992.0},  // 2^53 + 1: a tie, to the even neighbour
      {u"9007199254740995", 9007199254740996.0},
      {u"9007199254740993.00000000000000000000000001", 9007199254740994.0},
      {u"0.30000000000000001665334536938", 0.30000000000000004},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadNumber(c.text), c.value) << std::string(c.text.begin(), c.text.end());
  }
}

TEST(TextToInteger, RoundsHalfToEvenWithinSixteenBits) {
  // Rounding comes before the range check: 32767.4 becomes 32767 and -32768.5 ties to the even
  // -32768, so both fit.
  const struct {
    std::u16string text;
    std::int16_t value;
  } cases[] = {{u"7", 7},           {u"0007", 7},         {u"2.5", 2},       {u"3.5", 4},
               {u"-2.5", -2},       {u"2.51", 3},         {u"32767", 32767}, {u"-32768", -32768},
               {u"32767.4", 32767}, {u"-32768.5", -32768}};
  for (const auto& c : cases) EXPECT_EQ(TextToInteger(c.text), c.value);
}

TEST(TextToInteger, FailsWithItsOwnDescriptionOutOfRangeOrUnreadable) {
  const std::u16string outOfRange = RuntimeFailure::NumberOutOfRange().Description();
  const std::u16string unreadable = RuntimeFailure::UnreadableText().Description();
  // Were the two descriptions equal, the table below could not tell one failure from the other.
  EXPECT_NE(outOfRange, unreadable);
  const struct {
    std::u16string text;
    const std::u16string& description;
  } cases[] = {{u"32768", outOfRange},  {u"32767.5", outOfRange}, {u"-32769", outOfRange},
               {u"999999", outOfRange}, {u"", unreadable},        {u"\x01", unreadable},
               {u"１２", unreadable}};
  for (const auto& c : cases) {
    try {
      TextToInteger(c.text);
      // Reached when TextToInteger returns instead of throwing.
      ADD_FAILURE() << "no failure";
    } catch (const RuntimeFailure& failure) {
      EXPECT_EQ(failure.Description(), c.description);
    }
  }
}

TEST(RoundHalfEven, TakesTheEvenNeighbourOfAHalf) {
  // The -0 in the table is an integer zero, and -0.0 equals 0.0 in the comparison, so the sign of
  // a zero result is not checked. 1e300 shows that a value beyond the integer types passes through
  // unchanged.
  const struct {
    double x, rounded;
  } cases[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},    {-0.5, -0}, {-1.5, -2},
               {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {-7, -7},   {1e300, 1e300}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.x), c.rounded) << c.x;
}

}  // namespace
}  // namespace mireva
