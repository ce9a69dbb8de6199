#include "calc/completed_period.h"

#include <gtest/gtest.h>

namespace mireva {
namespace {

using namespace std::chrono;

sys_seconds At(int y, unsigned m, unsigned d, int h = 0, int n = 0, int s = 0) {
  return sys_days{year{y} / month{m} / day{d}} + hours{h} + minutes{n} + seconds{s};
}

bool operator==(const CompletedPeriod& a, const CompletedPeriod& b) {
  return a.years == b.years && a.months == b.months && a.days == b.days && a.hours == b.hours &&
         a.minutes == b.minutes && a.seconds == b.seconds;
}

TEST(Completed, CountsWholeMonthsThenWhatRemains) {
  const struct {
    sys_seconds from, to;
    CompletedPeriod period;
  } cases[] = {
      {At(2024, 1, 15, 10, 30), At(2024, 3, 20, 8, 15, 30), {0, 2, 4, 21, 45, 30}},
      // A month whose day is missing ends on the month's last day, as an offset does.
      {At(2024, 1, 31), At(2024, 2, 29), {0, 1, 0, 0, 0, 0}},
      {At(2024, 1, 31), At(2024, 2, 28), {0, 0, 28, 0, 0, 0}},
      {At(2024, 2, 29), At(2025, 2, 28), {1, 0, 0, 0, 0, 0}},
      // One second short of the month is no month.
      {At(2024, 1, 15, 10, 30), At(2024, 2, 15, 10, 29, 59), {0, 0, 30, 23, 59, 59}},
      {At(2024, 1, 15, 10, 30), At(2024, 1, 15, 10, 30), {0, 0, 0, 0, 0, 0}},
      {At(1000, 1, 1), At(2099, 12, 31, 23, 59, 59), {1099, 11, 30, 23, 59, 59}},
  };
  for (const auto& c : cases) EXPECT_TRUE(Completed(c.from, c.to) == c.period);
}

}  // namespace
}  // namespace mireva
