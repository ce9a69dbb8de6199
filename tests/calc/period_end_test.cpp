#include "calc/period_end.h"

#include <gtest/gtest.h>

#include "calc/format.h"

namespace mireva {
namespace {

using namespace std::chrono;

sys_days Day(int y, unsigned m, unsigned d) {
  return year{y} / month{m} / day{d};
}

// The first day is not counted: a month from the 30th of April runs from May 1st to May 31st.
TEST(PeriodEnd, EndsTheDayBeforeTheCorrespondingDayOrOnTheMonthsLast) {
  const struct {
    sys_days base;
    PeriodUnit unit;
    std::int64_t n;
    sys_days end;
  } cases[] = {
      {Day(2023, 4, 30), PeriodUnit::Month, 1, Day(2023, 5, 31)},
      {Day(2023, 2, 28), PeriodUnit::Month, 1, Day(2023, 3, 31)},
      {Day(2024, 1, 15), PeriodUnit::Month, 1, Day(2024, 2, 15)},
      {Day(2023, 1, 30), PeriodUnit::Month, 1, Day(2023, 2, 28)},  // no February 31st
      {Day(2023, 1, 31), PeriodUnit::Month, 1, Day(2023, 2, 28)},
      {Day(2024, 2, 28), PeriodUnit::Year, 1, Day(2025, 2, 28)},  // no 2025-02-29
      {Day(2023, 12, 31), PeriodUnit::Year, 2, Day(2025, 12, 31)},
      {Day(2024, 1, 15), PeriodUnit::Day, 10, Day(2024, 1, 25)},
      {Day(2024, 1, 15), PeriodUnit::Month, 0, Day(2024, 1, 15)},
      {Day(2024, 1, 15), PeriodUnit::Day, 0, Day(2024, 1, 15)},
  };
  for (const auto& c : cases) EXPECT_EQ(DateText(PeriodEnd(c.base, c.unit, c.n)), DateText(c.end));
}

}  // namespace
}  // namespace mireva
