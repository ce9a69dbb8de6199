/*
 * Checks the conversion between calendar dates and serial numbers, doubles whose whole part counts
 * days from 1899-12-30 and whose fraction is the time of day. Tables of known values pin the way
 * in through MakeDate, MakeTime and ToSerialDate, and the way back through DayOf, TimeOfDay and
 * the formatter. The last test walks the calendar beside a separate day counter, so the two
 * directions are not judged by each other alone.
 */
#include "calc/serial_date.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/failure.h"
#include "calc/format.h"
#include "hand_calendar.h"

namespace mireva {
namespace {

using namespace std::chrono;

struct KnownSerial {
  std::int16_t year, month, day;
  double serial;
};

TEST(SerialDate, KnownDatesHaveTheirSerials) {
  // The rows take in both ends of the accepted range, both sides of day 0, and February 1900,
  // where 60 is followed by March 1 as 61 because that year has no leap day.
  const KnownSerial cases[] = {
      {1899, 12, 30, 0},     {1900, 1, 1, 2},         {2024, 1, 15, 45306},
      {1000, 1, 1, -328716}, {9999, 12, 31, 2958465}, {100, 1, 1, -657434},
      {1899, 12, 29, -1},    {1900, 2, 28, 60},       {1900, 3, 1, 61},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.serial);
    EXPECT_EQ(MakeDate(c.year, c.month, c.day).value, c.serial);
    EXPECT_EQ(DayOf(SerialDate{c.serial}), sys_days{year{c.year} / c.month / c.day});
    EXPECT_EQ(TimeOfDay(SerialDate{c.serial}), seconds{0});
  }
}

// Below zero the fraction still counts forward from midnight: -1.25 is day -1 plus 0.25 of a day,
// 06:00 on 12/29. Taking the floor would land on day -2.
TEST(SerialDate, FractionRunsForwardFromMidnightOnBothSidesOfTheEpoch) {
  const struct {
    double serial;
    std::u16string text;
  } cases[] = {
      {-1.25, u"1899/12/29 06:00:00"},
      {-1.75, u"1899/12/29 18:00:00"},
      {0.25, u"1899/12/30 06:00:00"},
      {45306.4375, u"2024/01/15 10:30:00"},
      {-328716.5, u"1000/01/01 12:00:00"},
      {0.4 / 86400, u"1899/12/30 00:00:00"},      // under half a second rounds down
      {86399.6 / 86400, u"1899/12/31 00:00:00"},  // the last half second is the next midnight
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatValue(SerialDate{c.serial}, u"yyyy/mm/dd hh:nn:ss"), c.text) << c.serial;
  }
}

TEST(SerialDate, EverySecondOfADayRoundTripsAcrossTheRange) {
  const sys_days sampleDays[] = {year{100} / 1 / 1, year{1899} / 12 / 29, year{1899} / 12 / 30,
                                 year{2024} / 1 / 15, year{9999} / 12 / 31};
  for (const sys_days day : sampleDays) {
    for (seconds s{0}; s < days{1}; ++s) {
      const SerialDate date = ToSerialDate(day, s);
      ASSERT_EQ(DayOf(date), day);
      ASSERT_EQ(TimeOfDay(date), s);
    }
  }
}

TEST(SerialDate, ToSerialDateCarriesSecondsIntoOtherDays) {
  const sys_days day = year{2024} / 1 / 15;
  const SerialDate later = ToSerialDate(day, seconds{86400 + 60});
  EXPECT_EQ(DayOf(later), day + days{1});
  EXPECT_EQ(TimeOfDay(later), seconds{60});
  // One second before midnight borrows a day, so the time reads 86399 and not -1.
  const SerialDate earlier = ToSerialDate(day, seconds{-1});
  EXPECT_EQ(DayOf(earlier), day - days{1});
  EXPECT_EQ(TimeOfDay(earlier), seconds{86399});
}

TEST(SerialDate, MakeDateCarriesMonthAndDay) {
  const struct {
    std::int16_t year, month, day;
    std::u16string text;
  } cases[] = {
      {2024, 3, 0, u"2024/02/29"},     {2023, 3, 0, u"2023/02/28"},   {1900, 3, 0, u"1900/02/28"},
      {2000, 3, 0, u"2000/02/29"},     {2024, 13, 0, u"2024/12/31"},  {2024, 13, 1, u"2025/01/01"},
      {2024, 0, 1, u"2023/12/01"},     {2024, -11, 1, u"2023/01/01"}, {2024, 1, 32, u"2024/02/01"},
      {2024, 1, -30, u"2023/12/01"},   {2000, 1, 366, u"2000/12/31"}, {1000, 2, 29, u"1000/03/01"},
      {2024, 1, 32767, u"2113/09/17"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DateText(MakeDate(c.year, c.month, c.day)), c.text);
  }
}

// The limit holds for the date after carrying: 100/1/0 would be 99/12/31 and 9999/12/32 would be
// 10000/1/1, so both throw although their year argument is in range.
TEST(SerialDate, MakeDateRefusesYearsOutside100To9999) {
  const struct {
    std::int16_t year, month, day;
  } cases[] = {{99, 12, 31},  {100, 1, 0},           {10000, 1, 1},
               {9999, 13, 1}, {32767, 32767, 32767}, {-32768, -32768, -32768},
               {0, 1, 1},     {200, -32768, 1},      {9999, 12, 32}};
  for (const auto& c : cases) {
    EXPECT_THROW(MakeDate(c.year, c.month, c.day), RuntimeFailure) << c.year << "/" << c.month;
  }
  EXPECT_THROW(ToSerialDate(year{9999} / 12 / 31, seconds{86400}), RuntimeFailure);
  EXPECT_THROW(ToSerialDate(year{100} / 1 / 1, seconds{-1}), RuntimeFailure);
}

TEST(SerialDate, MakeTimeIsTheFractionOfADay) {
  // 37800 / 86400 is 7/16, which a double holds exactly, so plain equality is enough here.
  EXPECT_EQ(MakeTime(10, 30, 0).value, 0.4375);
  EXPECT_EQ(MakeTime(0, 0, 0).value, 0);
  EXPECT_EQ(TimeOfDay(MakeTime(23, 59, 59)), seconds{86399});
  EXPECT_EQ(DayOf(MakeTime(23, 59, 59)), sys_days{year{1899} / 12 / 30});
}

// 1899-12-30 is a Saturday; the weekdays run Sunday first.
std::u16string HandWeekday(std::int64_t serial) {
  static const std::u16string kNames = u"日月火水木金土";
  // Serial 0 gives index 6, 土. The second + 7 is for negative serials, whose remainder in C++ can
  // be negative: -7 gives -1, then 6.
  return kNames.substr(((serial + 6) % 7 + 7) % 7, 1);
}

TEST(SerialDate, EveryDayFrom1000To2099RoundTripsWithItsWeekday) {
  using hand_calendar::Date;
  const Date last{2099, 12, 31};
  std::int64_t expected = hand_calendar::Serial({1000, 1, 1});
  for (Date d{1000, 1, 1};; d = hand_calendar::NextDay(d), ++expected) {
    const SerialDate date =
        MakeDate(static_cast<std::int16_t>(d.year), static_cast<std::int16_t>(d.month),
                 static_cast<std::int16_t>(d.day));
    ASSERT_EQ(date.value, static_cast<double>(expected));
    ASSERT_EQ(FormatValue(date, u"yyyy/mm/dd hh:nn:ss"), hand_calendar::Text(d, 0));
    ASSERT_EQ(FormatValue(date, u"aaa"), HandWeekday(expected));
    // Leaving here, before the loop's increment, keeps expected at the serial of the last date for
    // the check below.
    if (d == last) break;
  }
  EXPECT_EQ(expected, 73050);  // 2099-12-31
}

}  // namespace
}  // namespace mireva
