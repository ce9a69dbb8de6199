#include "calc/holidays.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/format.h"
#include "tests/utf8.h"

namespace mireva {
namespace {

using namespace std::chrono;

sys_days Day(int y, unsigned m, unsigned d) {
  return year{y} / month{m} / day{d};
}

// Every kind of holiday at its first and last year, the days around each change of a rule, and
// the substitute and sandwiched days; "" is a day that is no holiday.
TEST(HolidayName, FollowsEveryAmendmentOfTheAct) {
  const struct {
    sys_days day;
    std::u16string_view name;
  } cases[] = {
      {Day(1948, 7, 19), u""},  // the Act came into force the next day
      {Day(1948, 9, 23), u"秋分の日"},
      {Day(1948, 11, 3), u"文化の日"},
      {Day(1948, 11, 23), u"勤労感謝の日"},
      {Day(1949, 1, 1), u"元日"},
      {Day(1949, 1, 15), u"成人の日"},
      {Day(1949, 3, 21), u"春分の日"},
      {Day(1949, 4, 29), u"天皇誕生日"},
      {Day(1949, 5, 3), u"憲法記念日"},
      {Day(1949, 5, 5), u"こどもの日"},
      {Day(1959, 4, 10), u"皇太子明仁親王の結婚の儀"},
      {Day(1965, 9, 15), u""},
      {Day(1966, 9, 15), u"敬老の日"},
      {Day(1966, 10, 10), u"体育の日"},
      {Day(1966, 2, 11), u""},
      {Day(1967, 2, 11), u"建国記念の日"},
      {Day(1973, 2, 12), u""},  // a Sunday holiday before substitute days began
      {Day(1973, 4, 30), u"振替休日"},
      {Day(1973, 9, 24), u"振替休日"},
      {Day(1986, 5, 4), u""},  // a Sunday is never a sandwiched day
      {Day(1987, 5, 4), u"振替休日"},
      {Day(1988, 4, 29), u"天皇誕生日"},
      {Day(1988, 5, 4), u"国民の休日"},
      {Day(1989, 2, 24), u"昭和天皇の大喪の礼"},
      {Day(1989, 4, 29), u"みどりの日"},
      {Day(1989, 12, 23), u"天皇誕生日"},
      {Day(1990, 11, 12), u"即位礼正殿の儀"},
      {Day(1992, 5, 4), u"振替休日"},
      {Day(1993, 6, 9), u"皇太子徳仁親王の結婚の儀"},
      {Day(1995, 7, 20), u""},
      {Day(1996, 7, 20), u"海の日"},
      {Day(1999, 1, 15), u"成人の日"},
      {Day(1999, 10, 10), u"体育の日"},
      {Day(1999, 10, 11), u"振替休日"},
      {Day(2000, 1, 10), u"成人の日"},
      {Day(2000, 1, 15), u""},
      {Day(2000, 10, 9), u"体育の日"},
      {Day(2002, 7, 20), u"海の日"},
      {Day(2002, 9, 15), u"敬老の日"},
      {Day(2003, 7, 20), u""},
      {Day(2003, 7, 21), u"海の日"},
      {Day(2003, 9, 15), u"敬老の日"},
      {Day(2006, 4, 29), u"みどりの日"},
      {Day(2006, 5, 4), u"国民の休日"},
      {Day(2007, 4, 29), u"昭和の日"},
      {Day(2007, 5, 4), u"みどりの日"},
      {Day(2008, 5, 6), u"振替休日"},  // past the next day, which is a holiday of its own
      {Day(2009, 5, 6), u"振替休日"},
      {Day(2009, 9, 22), u"国民の休日"},
      {Day(2015, 8, 11), u""},
      {Day(2016, 8, 11), u"山の日"},
      {Day(2018, 12, 23), u"天皇誕生日"},
      {Day(2018, 12, 24), u"振替休日"},
      {Day(2019, 2, 23), u""},
      {Day(2019, 4, 30), u"国民の休日"},
      {Day(2019, 5, 1), u"天皇の即位の日"},
      {Day(2019, 5, 2), u"国民の休日"},
      {Day(2019, 10, 14), u"体育の日"},
      {Day(2019, 10, 22), u"即位礼正殿の儀"},
      {Day(2019, 12, 23), u""},
      {Day(2020, 2, 23), u"天皇誕生日"},
      {Day(2020, 2, 24), u"振替休日"},
      {Day(2020, 7, 20), u""},
      {Day(2020, 7, 23), u"海の日"},
      {Day(2020, 7, 24), u"スポーツの日"},
      {Day(2020, 8, 10), u"山の日"},
      {Day(2020, 8, 11), u""},
      {Day(2020, 10, 12), u""},
      {Day(2021, 7, 22), u"海の日"},
      {Day(2021, 7, 23), u"スポーツの日"},
      {Day(2021, 8, 8), u"山の日"},
      {Day(2021, 8, 9), u"振替休日"},
      {Day(2022, 10, 10), u"スポーツの日"},
      {Day(2099, 1, 12), u"成人の日"},
      {Day(2099, 2, 23), u"天皇誕生日"},
      {Day(2099, 3, 20), u"春分の日"},
      {Day(2099, 5, 6), u"振替休日"},
      {Day(2099, 8, 11), u"山の日"},
      {Day(2099, 9, 22), u"国民の休日"},
      {Day(2099, 9, 23), u"秋分の日"},
      {Day(2099, 11, 23), u"勤労感謝の日"},
      {Day(2100, 1, 1), u""},  // past the window
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8(HolidayName(c.day)), Utf8(c.name)) << Utf8(DateText(c.day));
  }
}

// The equinoxes by the formula, against the days that were published: the autumn equinox fell on
// the 24th every fourth year before 1980, and the spring one moves to the 19th late in the century.
TEST(HolidayName, PutsTheEquinoxesOnThePublishedDays) {
  const sys_days equinoxes[] = {Day(1951, 9, 24), Day(1960, 3, 20), Day(1979, 3, 21),
                                Day(1979, 9, 24), Day(1980, 3, 20), Day(2012, 9, 22),
                                Day(2023, 3, 21), Day(2024, 9, 22), Day(2092, 3, 19)};
  for (const sys_days day : equinoxes) {
    EXPECT_TRUE(HolidayName(day).ends_with(u"分の日")) << Utf8(DateText(day));
  }
}

// Counted a day at a time, against the published number of holidays of each year.
TEST(HolidayName, GivesEachYearItsPublishedNumberOfHolidays) {
  const struct {
    int year, holidays;
  } years[] = {{1947, 0},  {1948, 3},  {1949, 9},  {1989, 17}, {2018, 20}, {2019, 22}, {2020, 18},
               {2021, 17}, {2022, 16}, {2023, 17}, {2024, 21}, {2025, 19}, {2026, 18}, {2100, 0}};
  for (const auto& y : years) {
    int count = 0;
    for (sys_days day = Day(y.year, 1, 1); day <= Day(y.year, 12, 31); day += days{1}) {
      count += !HolidayName(day).empty();
    }
    EXPECT_EQ(count, y.holidays) << y.year;
  }
}

TEST(HolidaysOf, ListsTheYearInDateOrderAndNothingOutsideTheWindow) {
  const std::vector<Holiday> holidays = HolidaysOf(year{2019});
  ASSERT_EQ(holidays.size(), 22u);
  for (std::size_t i = 1; i < holidays.size(); ++i) EXPECT_LT(holidays[i - 1].day, holidays[i].day);
  EXPECT_TRUE(HolidaysOf(year{1000}).empty());
  EXPECT_TRUE(HolidaysOf(year{9999}).empty());
  EXPECT_TRUE(InHolidayWindow(Day(1948, 7, 20)));
  EXPECT_TRUE(InHolidayWindow(Day(2099, 12, 31)));
  EXPECT_FALSE(InHolidayWindow(Day(1948, 7, 19)));
  EXPECT_FALSE(InHolidayWindow(Day(2100, 1, 1)));
}

}  // namespace
}  // namespace mireva
