#include "calc/business_days.h"

#include <gtest/gtest.h>

#include "calc/format.h"
#include "tests/utf8.h"

namespace mireva {
namespace {

using namespace std::chrono;

sys_days Day(int y, unsigned m, unsigned d) {
  return year{y} / month{m} / day{d};
}

TEST(BusinessDays, AreTheWeekdaysThatAreNoHoliday) {
  EXPECT_TRUE(IsBusinessDay(Day(2024, 1, 15)));
  EXPECT_FALSE(IsBusinessDay(Day(2024, 1, 13)));  // Saturday
  EXPECT_FALSE(IsBusinessDay(Day(2024, 1, 14)));  // Sunday
  EXPECT_FALSE(IsBusinessDay(Day(2024, 2, 12)));  // 振替休日
  EXPECT_TRUE(IsBusinessDay(Day(1900, 1, 1)));    // a Monday with no holidays counted
}

TEST(CountBusinessDays, CountsBothEndsAndLeavesOutWeekendsAndHolidays) {
  EXPECT_EQ(CountBusinessDays(Day(2024, 1, 15), Day(2024, 3, 20)), 45);
  EXPECT_EQ(CountBusinessDays(Day(2024, 1, 1), Day(2024, 12, 31)), 248);
  EXPECT_EQ(CountBusinessDays(Day(2024, 1, 15), Day(2024, 1, 15)), 1);
  EXPECT_EQ(CountBusinessDays(Day(2024, 3, 20), Day(2024, 3, 20)), 0);
  EXPECT_EQ(CountBusinessDays(Day(2024, 3, 21), Day(2024, 3, 20)), 0);
}

// Over the widest span the window allows, and past both ends of the holidays' window.
TEST(CountBusinessDays, AgreesWithADayAtATimeCount) {
  const struct {
    sys_days first, last;
  } spans[] = {{Day(1000, 1, 1), Day(2099, 12, 31)},
               {Day(1948, 7, 1), Day(1949, 1, 31)},
               {Day(2099, 12, 1), Day(2100, 1, 31)}};
  for (const auto& s : spans) {
    std::int64_t count = 0;
    for (sys_days day = s.first; day <= s.last; day += days{1}) count += IsBusinessDay(day);
    EXPECT_EQ(CountBusinessDays(s.first, s.last), count) << Utf8(DateText(s.first));
  }
}

TEST(AddBusinessDays, StepsOverWeekendsAndHolidaysNotCountingTheDayItself) {
  const struct {
    sys_days from;
    std::int64_t n;
    sys_days to;
  } cases[] = {
      {Day(2024, 1, 15), 5, Day(2024, 1, 22)},
      {Day(2024, 2, 9), 1, Day(2024, 2, 13)},    // past the 振替休日
      {Day(2019, 4, 26), 1, Day(2019, 5, 7)},    // past ten days off
      {Day(2019, 5, 7), -1, Day(2019, 4, 26)},   // and back
      {Day(2019, 4, 27), 1, Day(2019, 5, 7)},    // from a day off
      {Day(2024, 2, 12), 0, Day(2024, 2, 12)},   // zero: the day itself, holiday or not
      {Day(2023, 12, 29), 1, Day(2024, 1, 2)},   // into the next year
      {Day(2024, 1, 2), -1, Day(2023, 12, 29)},  // back into the last
      {Day(1948, 7, 16), 2, Day(1948, 7, 20)},   // onto the Act's first day
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DateText(AddBusinessDays(c.from, c.n)), DateText(c.to))
        << Utf8(DateText(c.from)) << " " << c.n;
  }
  EXPECT_EQ(DateText(NextBusinessDay(Day(2024, 3, 20))), u"2024/03/21");
  EXPECT_EQ(DateText(NextBusinessDay(Day(2019, 4, 27))), u"2019/05/07");
}

// The longest moves the window allows, in years with and without holidays: the day reached is a
// business day and the business days up to it are the ones asked for.
TEST(AddBusinessDays, ReachesExactlyTheNthBusinessDayOverLongMoves) {
  for (const sys_days from : {Day(2099, 12, 31), Day(1000, 1, 1), Day(1950, 5, 3)}) {
    for (const std::int64_t n : {999999, -999999, 40000, -40000}) {
      const sys_days to = AddBusinessDays(from, n);
      EXPECT_TRUE(IsBusinessDay(to));
      const std::int64_t counted =
          n > 0 ? CountBusinessDays(from + days{1}, to) : -CountBusinessDays(to, from - days{1});
      EXPECT_EQ(counted, n) << Utf8(DateText(from));
    }
  }
}

}  // namespace
}  // namespace mireva
