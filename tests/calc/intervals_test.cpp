/*
 * Checks CountIntervals and AddInterval against an independent count kept in whole days and whole
 * seconds by hand_calendar. Sample supplies the readings for both wide tests, At turns a reading
 * into the serial date under test, and Text turns a moved date back into characters, so that
 * results are compared as dates to the second and not as floating-point serials. The narrower
 * tests then pin what a wide sample could miss: boundaries one second wide, the first and last
 * seconds of the accepted years, counts too large for a date, and counts that are not whole.
 */
#include "calc/intervals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "calc/failure.h"
#include "calc/format.h"
#include "hand_calendar.h"

namespace mireva {
namespace {

using namespace std::chrono;
using hand_calendar::Date;

// Holds the day and the second in integers, so an expected value can be worked out without going
// through a serial's fraction.
struct Reading {
  Date date;
  int seconds;  // since midnight
};

// The date must be a real one: std::chrono carries a day past the month's end into the next month,
// so February 30th would quietly become a day in March.
SerialDate At(Reading r) {
  return ToSerialDate(sys_days{year{r.date.year} / r.date.month / r.date.day},
                      std::chrono::seconds{r.seconds});
}

// Seconds are the finest unit shown, which matches the finest unit a Reading can hold.
std::u16string Text(SerialDate date) {
  return FormatValue(date, u"yyyy/mm/dd hh:nn:ss");
}

// Month ends, leap days, 1900 and 2000, both sides of 1899-12-30 and the ends of the accepted
// years, each at a few times of day, then dates drawn at random over the whole range.
std::vector<Reading> Sample() {
  const Date notable[] = {
      {100, 1, 1},   {100, 2, 28},  {100, 12, 31},  {999, 12, 31},  {1000, 1, 1},   {1000, 2, 28},
      {1600, 2, 29}, {1850, 6, 15}, {1899, 12, 29}, {1899, 12, 30}, {1899, 12, 31}, {1900, 2, 28},
      {1900, 3, 1},  {2000, 2, 29}, {2000, 12, 31}, {2023, 1, 31},  {2024, 1, 31},  {2024, 2, 29},
      {2024, 3, 31}, {2024, 4, 30}, {2099, 12, 31}, {9999, 1, 31},  {9999, 12, 31},
  };
  // 23 notable days at 4 times each give 92 readings, and the 60 random ones bring the sample to
  // 152.
  std::vector<Reading> sample;
  for (const Date& d : notable) {
    for (int s : {0, 1, 43200, 86399}) sample.push_back({d, s});
  }
  // The fixed seed makes a failure repeat from run to run. The distributions may still draw other
  // values under another standard library, since only the engine's sequence is laid down by the
  // standard.
  std::mt19937 random(20240115);
  // Both bounds are inclusive, so the first and the last accepted day can be drawn.
  std::uniform_int_distribution<std::int64_t> serial(hand_calendar::Serial({100, 1, 1}),
                                                     hand_calendar::Serial({9999, 12, 31}));
  std::uniform_int_distribution<int> second(0, 86399);
  for (int i = 0; i < 60; ++i) {
    // The braces fix the order of evaluation: the day is drawn before the second.
    sample.push_back({hand_calendar::FromSerial(serial(random)), second(random)});
  }
  return sample;
}

TEST(CountIntervals, MatchesAHandCountOverAWideSample) {
  const std::vector<Reading> sample = Sample();
  for (std::size_t i = 0; i < sample.size(); ++i) {
    // Pairs indices with the same remainder by 7, which cuts 152 x 152 pairs to about 3300. Each
    // pair still turns up in both orders and each reading meets itself, so negative and zero
    // counts are covered too.
    for (std::size_t j = i % 7; j < sample.size(); j += 7) {
      const Reading& a = sample[i];
      const Reading& b = sample[j];
      // Taken from the dates alone. The day and week counts below rest on it, so the times of day
      // must not affect them.
      const std::int64_t days = hand_calendar::Serial(b.date) - hand_calendar::Serial(a.date);
      SCOPED_TRACE(testing::Message()
                   << a.date.year << "-" << a.date.month << "-" << a.date.day << " to "
                   << b.date.year << "-" << b.date.month << "-" << b.date.day);
      EXPECT_EQ(CountIntervals(Interval::Year, At(a), At(b)), b.date.year - a.date.year);
      EXPECT_EQ(CountIntervals(Interval::Month, At(a), At(b)),
                hand_calendar::MonthsBetween(a.date, b.date));
      EXPECT_EQ(CountIntervals(Interval::Day, At(a), At(b)), days);
      EXPECT_EQ(CountIntervals(Interval::Week, At(a), At(b)), std::trunc(days / 7.0));
      // The 64-bit type of days carries the product: the whole range is about 3.6 million days, or
      // some 3.1e11 seconds, far past 32 bits.
      EXPECT_EQ(CountIntervals(Interval::Second, At(a), At(b)),
                days * 86400 + b.seconds - a.seconds);
    }
  }
}

TEST(CountIntervals, CountsBoundariesNotElapsedTime) {
  // One second apart, yet that second crosses a year, month, day, hour and minute boundary, so
  // each unit counts 1.
  const Reading lateEve{{2023, 12, 31}, 86399}, newYear{{2024, 1, 1}, 0};
  EXPECT_EQ(CountIntervals(Interval::Year, At(lateEve), At(newYear)), 1);
  EXPECT_EQ(CountIntervals(Interval::Month, At(lateEve), At(newYear)), 1);
  EXPECT_EQ(CountIntervals(Interval::Day, At(lateEve), At(newYear)), 1);
  EXPECT_EQ(CountIntervals(Interval::Hour, At(lateEve), At(newYear)), 1);
  EXPECT_EQ(CountIntervals(Interval::Minute, At(lateEve), At(newYear)), 1);
  EXPECT_EQ(CountIntervals(Interval::Second, At(lateEve), At(newYear)), 1);
  EXPECT_EQ(CountIntervals(Interval::Hour, At(newYear), At(lateEve)), -1);

  // Before the epoch, where the serial's fraction runs against its whole part.
  const Reading before{{1899, 12, 29}, 3599}, after{{1899, 12, 29}, 3600};
  // The later reading has the lower serial here: 01:00:00 is -1.041667 and 00:59:59 is -1.041655.
  // Subtracting the serials directly would give the wrong sign.
  EXPECT_EQ(CountIntervals(Interval::Hour, At(before), At(after)), 1);
  EXPECT_EQ(CountIntervals(Interval::Minute, At(before), At(after)), 1);

  // Weeks are whole weeks, cut toward zero either way.
  const Reading base{{2024, 1, 15}, 0}, later{{2024, 1, 28}, 0};
  EXPECT_EQ(CountIntervals(Interval::Week, At(base), At(later)), 1);
  EXPECT_EQ(CountIntervals(Interval::Week, At(later), At(base)), -1);
}

TEST(AddInterval, MatchesAHandCountOverAWideSample) {
  const std::int64_t firstDay = hand_calendar::Serial({100, 1, 1});
  const std::int64_t lastDay = hand_calendar::Serial({9999, 12, 31});
  // The steps run from a few months to spans that leave the accepted years. 99999 months are 8333
  // years and 3 months, which still fit from year 100 but not from 2024.
  const std::int64_t monthSteps[] = {-119999, -12000, -1201, -13, -12,  -1,   0,
                                     1,       11,     12,    13,  1200, 99999};
  // 9899 years is the distance from year 100 to year 9999, so the outer steps just fit from one
  // end and fail from elsewhere.
  const std::int64_t yearSteps[] = {-9899, -900, -4, -1, 1, 4, 100, 9899};
  const std::int64_t clockSteps[] = {-3'000'000'000, -100'000,  -86'401,        -1, 0, 1, 86'399,
                                     86'400,         2'000'000, 300'000'000'000};
  const struct {
    Interval interval;
    std::int64_t seconds;
  } clockUnits[] = {{Interval::Day, 86400},
                    {Interval::Week, 7 * 86400},
                    {Interval::Hour, 3600},
                    {Interval::Minute, 60},
                    {Interval::Second, 1}};

  for (const Reading& r : Sample()) {
    const SerialDate date = At(r);
    // k is the count handed to AddInterval and months the same move in months for the hand count,
    // so years and months share one check.
    auto expectMonths = [&](Interval interval, std::int64_t k, std::int64_t months) {
      const Date moved = hand_calendar::AddMonths(r.date, months);
      if (hand_calendar::InAcceptedYears(moved)) {
        EXPECT_EQ(Text(AddInterval(interval, static_cast<double>(k), date)),
                  hand_calendar::Text(moved, r.seconds))
            << k;
      } else {
        EXPECT_THROW(AddInterval(interval, static_cast<double>(k), date), RuntimeFailure);
      }
    };
    for (std::int64_t k : monthSteps) expectMonths(Interval::Month, k, k);
    for (std::int64_t k : yearSteps) expectMonths(Interval::Year, k, 12 * k);

    for (const auto& unit : clockUnits) {
      for (std::int64_t k : clockSteps) {
        // The largest product, 300'000'000'000 weeks of 604800 seconds, is about 1.8e17 and fits
        // in 64 bits.
        const std::int64_t moment =
            hand_calendar::Serial(r.date) * 86400 + r.seconds + k * unit.seconds;
        // Division cuts toward zero, so a negative remainder has to take one more day off. A
        // moment of -1 gives 0 - 1 = day -1, and the seconds below become -1 + 86400 = 86399.
        const std::int64_t day = moment / 86400 - (moment % 86400 < 0);
        if (day < firstDay || day > lastDay) {
          EXPECT_THROW(AddInterval(unit.interval, static_cast<double>(k), date), RuntimeFailure);
          continue;
        }
        EXPECT_EQ(Text(AddInterval(unit.interval, static_cast<double>(k), date)),
                  hand_calendar::Text(hand_calendar::FromSerial(day),
                                      static_cast<int>(moment - day * 86400)))
            << k;
      }
    }
  }
}

// Each pair of checks takes the last step that fits and then one more, which must be refused:
// 86398 + 1 is the final second of 9999, 86398 + 2 belongs to the year 10000.
TEST(AddInterval, ReachesTheFirstAndLastSecondsOfTheAcceptedYears) {
  const SerialDate lastButOne = At({{9999, 12, 31}, 86398});
  EXPECT_EQ(Text(AddInterval(Interval::Second, 1, lastButOne)), u"9999/12/31 23:59:59");
  EXPECT_THROW(AddInterval(Interval::Second, 2, lastButOne), RuntimeFailure);
  EXPECT_EQ(Text(AddInterval(Interval::Month, 11, At({{9999, 1, 31}, 0}))), u"9999/12/31 00:00:00");
  EXPECT_THROW(AddInterval(Interval::Month, 12, At({{9999, 1, 31}, 0})), RuntimeFailure);

  const SerialDate second = At({{100, 1, 1}, 1});
  EXPECT_EQ(Text(AddInterval(Interval::Second, -1, second)), u"0100/01/01 00:00:00");
  EXPECT_THROW(AddInterval(Interval::Second, -2, second), RuntimeFailure);
  EXPECT_EQ(Text(AddInterval(Interval::Year, -900, At({{1000, 2, 28}, 0}))),
            u"0100/02/28 00:00:00");
  EXPECT_THROW(AddInterval(Interval::Year, -901, At({{1000, 1, 1}, 0})), RuntimeFailure);
}

TEST(AddInterval, RefusesCountsNoDateCanTake) {
  // Even in seconds, the smallest unit, 1e12 is over 11 million days, more than the accepted years
  // hold. 9.3e18 is past the 64-bit integers, where a cast would be undefined, and a NaN makes
  // ordered comparisons false, so a range check must not let it slip through.
  const double counts[] = {1e12,
                           -1e12,
                           1e13,
                           9.3e18,
                           -9.3e18,
                           1e300,
                           -1e300,
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()};
  const SerialDate date = At({{2024, 1, 15}, 37800});
  for (Interval interval : {Interval::Year, Interval::Month, Interval::Week, Interval::Day,
                            Interval::Hour, Interval::Minute, Interval::Second}) {
    for (double k : counts) {
      EXPECT_THROW(AddInterval(interval, k, date), RuntimeFailure) << k;
    }
  }
}

TEST(AddInterval, RoundsACountThatIsNotWholeHalfToEven) {
  const SerialDate date = At({{2024, 1, 15}, 0});
  // The two ties part a round-to-even from a round-up: 2.5 moves 2 days to the 17th, while 3.5
  // moves 4 days to the 19th.
  const struct {
    double k;
    std::u16string text;
  } cases[] = {{2.5, u"2024/01/17 00:00:00"},
               {3.5, u"2024/01/19 00:00:00"},
               {-2.5, u"2024/01/13 00:00:00"},
               {2.4, u"2024/01/17 00:00:00"},
               {2.6, u"2024/01/18 00:00:00"}};
  for (const auto& c : cases) EXPECT_EQ(Text(AddInterval(Interval::Day, c.k, date)), c.text);
}

}  // namespace
}  // namespace mireva
