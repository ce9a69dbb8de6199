/*
 * Checks the two field validators, CheckDate and CheckTime, which take three texts and answer with
 * one code. The code is 0 when all three are good, otherwise -1, -2 or -3 for the first, second or
 * third text, whichever fails first. Both share one signature, so a single helper runs the tables
 * of either. The tables separate the ways a text can fail: by its length, by its characters, by
 * its value, and for the day by the month it belongs to.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "check/mdlcom.h"

namespace mireva::MdlCom {
namespace {

// The texts are year, month, day for CheckDate and hour, minute, second for CheckTime.
struct TripleCase {
  std::u16string first, second, third;
  std::int16_t code;
};

using Check = std::int16_t (*)(std::u16string_view, std::u16string_view, std::u16string_view);

void ExpectCodes(Check check, const std::vector<TripleCase>& cases) {
  // The loop variable has to stay a reference: the case number in the trace is its distance from
  // the start of the vector, which a copy would not have. Numbers start at 0, and EXPECT lets the
  // later cases run after a failure.
  for (const TripleCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases.data()));
    EXPECT_EQ(check(c.first, c.second, c.third), c.code);
  }
}

// The highest day depends on both year and month: 29 passes for February 2024 and 2000 but gives
// -3 for 2023 and 1900, and 31 passes in January but not in April.
TEST(CheckDateTest, LeapDaysAndMonthEnds) {
  ExpectCodes(CheckDate, {
                             {u"2024", u"2", u"29", 0},
                             {u"2023", u"02", u"29", -3},
                             {u"2000", u"2", u"29", 0},
                             {u"1900", u"2", u"29", -3},  // a century that is no leap year
                             {u"2024", u"4", u"30", 0},
                             {u"2024", u"4", u"31", -3},
                             {u"2024", u"12", u"31", 0},  // December's last day rolls over the year
                             {u"2024", u"12", u"32", -3},
                             {u"2024", u"1", u"31", 0},
                             {u"2024", u"08", u"09", 0},  // leading zeros are plain decimal
                         });
}

// A year must be four characters long and lie from 1000 to 2099. Each rule needs its own row: 999
// is stopped by its length, while 0999 has the right length and fails on its value.
TEST(CheckDateTest, YearBounds) {
  ExpectCodes(CheckDate, {
                             {u"2099", u"12", u"31", 0},
                             {u"1000", u"1", u"1", 0},
                             {u"2100", u"1", u"1", -1},
                             {u"999", u"1", u"1", -1},    // by its length
                             {u"0999", u"1", u"1", -1},   // by its value
                             {u"20240", u"1", u"1", -1},  // too long
                             {u"", u"1", u"1", -1},
                         });
}

// Month and day take one or two characters, so 001 is refused although its value is 1. Zero has a
// valid length and fails by value, written as 0 or as 00.
TEST(CheckDateTest, MonthAndDayLengthAndValue) {
  ExpectCodes(CheckDate, {
                             {u"2024", u"13", u"1", -2},
                             {u"2024", u"0", u"1", -2},
                             {u"2024", u"", u"1", -2},
                             {u"2024", u"001", u"1", -2},
                             {u"2024", u"4", u"", -3},
                             {u"2024", u"4", u"0", -3},
                             {u"2024", u"4", u"00", -3},
                             {u"2024", u"4", u"001", -3},
                         });
}

// The order matters to callers, since the code tells them which field to point at. With 20, 13 and
// 40 all three are wrong and the answer is -1; with a good year, the same month and day give -2.
TEST(CheckDateTest, FirstBadFieldWins) {
  ExpectCodes(CheckDate, {
                             {u"2024", u"13", u"40", -2},
                             {u"20", u"13", u"40", -1},
                             {u"2023", u"2", u"", -3},
                         });
}

// Texts of a valid length that are no plain run of ASCII digits name their field.
TEST(CheckDateTest, UnreadableTextsAreBadFields) {
  // Signs, spaces and a trailing point are refused even where a lenient number parser would accept
  // them: +1 and 1. would both read as 1. The text with a zero character is built from a list
  // because a plain literal would end at that character and arrive empty, testing the length rule
  // instead.
  ExpectCodes(CheckDate, {
                             {u"202\t", u"1", u"1", -1},
                             {u"２０２４", u"1", u"1", -1},  // full-width digits
                             {u"+999", u"1", u"1", -1},
                             {u"-202", u"1", u"1", -1},
                             {u" 202", u"1", u"1", -1},
                             {u"2024", u"\t", u"1", -2},
                             {u"2024", u"1\x1F", u"1", -2},
                             {u"2024", u"１", u"1", -2},
                             {u"2024", u"-1", u"1", -2},
                             {u"2024", u"+1", u"1", -2},
                             {u"2024", u" 1", u"1", -2},
                             {u"2024", u"1.", u"1", -2},
                             {u"2024", u"1", u"\t", -3},
                             {u"2024", u"1", std::u16string{u'\0', u'1'}, -3},
                             {u"2024", u"1", u"３", -3},
                             {u"2024", u"1", u"-1", -3},
                             {u"2024", u"1", u"1 ", -3},
                         });
}

// Hours run from 0 to 23, minutes and seconds from 0 to 59, in one or two characters. Neither 24
// as an hour nor 60 as a second is let through, and 007 fails although its value is in range.
TEST(CheckTimeTest, BoundsAndLengths) {
  ExpectCodes(CheckTime, {
                             {u"23", u"59", u"59", 0},
                             {u"0", u"0", u"0", 0},
                             {u"00", u"00", u"00", 0},
                             {u"24", u"0", u"0", -1},
                             {u"", u"0", u"0", -1},
                             {u"0", u"60", u"0", -2},
                             {u"0", u"", u"0", -2},
                             {u"0", u"0", u"60", -3},
                             {u"0", u"0", u"", -3},
                             {u"0", u"0", u"123", -3},
                             {u"007", u"0", u"0", -1},   // by its length
                             {u"24", u"60", u"60", -1},  // the first bad field wins
                             {u"23", u"60", u"60", -2},
                         });
}

// The same digit rule holds for times. The row with -0 shows that characters count and not just
// value, since its value would be a valid minute.
TEST(CheckTimeTest, UnreadableTextsAreBadFields) {
  ExpectCodes(CheckTime, {
                             {u"\t", u"0", u"0", -1},
                             {u"１", u"0", u"0", -1},
                             {u"-1", u"0", u"0", -1},
                             {u"+1", u"0", u"0", -1},
                             {u" 1", u"0", u"0", -1},
                             {u"0", u"\r", u"0", -2},
                             {u"0", u"５９", u"0", -2},
                             {u"0", u"-0", u"0", -2},
                             {u"0", u"0", u"5\n", -3},
                             {u"0", u"0", u"０", -3},
                             {u"0", u"0", u"+5", -3},
                             {u"0", u"0", u"5 ", -3},
                         });
}

}  // namespace
}  // namespace mireva::MdlCom
