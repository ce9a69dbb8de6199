/*
 * Checks EraDate against fixed dates on both sides of each change of era, and that days before
 * 1873 yield an empty optional.
 */
#include "calc/era.h"

#include <gtest/gtest.h>

#include "tests/utf8.h"

namespace mireva {
namespace {

using namespace std::chrono;

TEST(EraDate, TurnsOnEachEraFirstDayAndWritesItsFirstYearGannen) {
  // A year's number is its distance from the era's first year plus one, so 9999 gives 9999 - 2019
  // + 1 = 7981; number one is written 元.
  const struct {
    sys_days day;
    std::u16string_view era;
  } cases[] = {
      {year{1873} / January / 1, u"明治6年1月1日"},
      {year{1912} / July / 29, u"明治45年7月29日"},
      {year{1912} / July / 30, u"大正元年7月30日"},
      {year{1926} / December / 24, u"大正15年12月24日"},
      {year{1926} / December / 25, u"昭和元年12月25日"},
      {year{1989} / January / 7, u"昭和64年1月7日"},
      {year{1989} / January / 8, u"平成元年1月8日"},
      {year{2019} / April / 30, u"平成31年4月30日"},
      {year{2019} / May / 1, u"令和元年5月1日"},
      {year{2024} / January / 15, u"令和6年1月15日"},
      {year{9999} / December / 31, u"令和7981年12月31日"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8(EraDate(c.day).value()), Utf8(c.era));
}

TEST(EraDate, HasNoFormBeforeTheSolarCalendar) {
  // The day right before the earliest row above, so the limit is pinned from both sides.
  EXPECT_FALSE(EraDate(year{1872} / December / 31).has_value());
  EXPECT_FALSE(EraDate(year{1000} / January / 1).has_value());
}

}  // namespace
}  // namespace mireva
