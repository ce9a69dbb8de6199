#include "calc/holidays.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace mireva {

using namespace std::chrono;

namespace {

constexpr int kOpenEnded = 9999;

// A holiday on a fixed day of the month, or (day 0) on the nth Monday, over a range of years.
struct Rule {
  int firstYear, lastYear;
  std::chrono::month inMonth;
  unsigned day, monday;
  std::u16string_view name;
};

// The days before the Act came into force, 1948-07-20, fall outside the window and are dropped.
constexpr Rule kRules[] = {
    {1948, kOpenEnded, January, 1, 0, u"元日"},
    {1948, 1999, January, 15, 0, u"成人の日"},
    {2000, kOpenEnded, January, 0, 2, u"成人の日"},
    {1967, kOpenEnded, February, 11, 0, u"建国記念の日"},
    {2020, kOpenEnded, February, 23, 0, u"天皇誕生日"},
    {1948, 1988, April, 29, 0, u"天皇誕生日"},
    {1989, 2006, April, 29, 0, u"みどりの日"},
    {2007, kOpenEnded, April, 29, 0, u"昭和の日"},
    {1948, kOpenEnded, May, 3, 0, u"憲法記念日"},
    {2007, kOpenEnded, May, 4, 0, u"みどりの日"},
    {1948, kOpenEnded, May, 5, 0, u"こどもの日"},
    {1996, 2002, July, 20, 0, u"海の日"},
    {2003, kOpenEnded, July, 0, 3, u"海の日"},
    {2016, kOpenEnded, August, 11, 0, u"山の日"},
    {1966, 2002, September, 15, 0, u"敬老の日"},
    {2003, kOpenEnded, September, 0, 3, u"敬老の日"},
    {1966, 1999, October, 10, 0, u"体育の日"},
    {2000, 2019, October, 0, 2, u"体育の日"},
    {2020, kOpenEnded, October, 0, 2, u"スポーツの日"},
    {1948, kOpenEnded, November, 3, 0, u"文化の日"},
    {1948, kOpenEnded, November, 23, 0, u"勤労感謝の日"},
    {1989, 2018, December, 23, 0, u"天皇誕生日"},
};

// The Tokyo Olympics moved three holidays in 2020 and again in 2021.
constexpr struct {
  year_month_day day;
  std::u16string_view name;
} kMoved[] = {
    {year{2020} / July / 23, u"海の日"},       {year{2020} / July / 24, u"スポーツの日"},
    {year{2020} / August / 10, u"山の日"},     {year{2021} / July / 22, u"海の日"},
    {year{2021} / July / 23, u"スポーツの日"}, {year{2021} / August / 8, u"山の日"},
};

// Days of the Imperial family's ceremonies, each a holiday by a law of its own.
constexpr Holiday kOneOff[] = {
    {year{1959} / April / 10, u"皇太子明仁親王の結婚の儀"},
    {year{1989} / February / 24, u"昭和天皇の大喪の礼"},
    {year{1990} / November / 12, u"即位礼正殿の儀"},
    {year{1993} / June / 9, u"皇太子徳仁親王の結婚の儀"},
    {year{2019} / May / 1, u"天皇の即位の日"},
    {year{2019} / October / 22, u"即位礼正殿の儀"},
};

constexpr sys_days kFirstSubstitute{year{1973} / April / 12};
constexpr sys_days kFirstSandwiched{year{1985} / December / 27};
constexpr year kSubstituteSkipsHolidays{2007};

// The day of the month of an equinox by the usual astronomical formula; `since1980` and
// `before1980` are its constants for the years from 1980 and before.
unsigned EquinoxDay(int y, double since1980, double before1980) {
  const int k = y - 1980;
  // Integer division cuts toward zero, as the formula before 1980 asks.
  const int leapDays = y >= 1980 ? k / 4 : (y - 1983) / 4;
  const double base = y >= 1980 ? since1980 : before1980;
  return static_cast<unsigned>(std::floor(base + 0.242194 * k - leapDays));
}

void SortByDay(std::vector<Holiday>& holidays) {
  std::sort(holidays.begin(), holidays.end(),
            [](const Holiday& a, const Holiday& b) { return a.day < b.day; });
}

std::vector<Holiday> NamedHolidays(year y) {
  const int yearNumber = int{y};
  std::vector<Holiday> holidays;
  const auto add = [&](sys_days day, std::u16string_view name) {
    if (InHolidayWindow(day)) holidays.push_back({day, name});
  };
  for (const Rule& rule : kRules) {
    if (yearNumber < rule.firstYear || yearNumber > rule.lastYear) continue;
    const auto moved = std::find_if(std::begin(kMoved), std::end(kMoved), [&](const auto& m) {
      return m.day.year() == y && m.name == rule.name;
    });
    if (moved != std::end(kMoved)) {
      add(moved->day, rule.name);
    } else if (rule.monday != 0) {
      add(y / rule.inMonth / weekday_indexed{Monday, rule.monday}, rule.name);
    } else {
      add(y / rule.inMonth / day{rule.day}, rule.name);
    }
  }
  add(y / March / day{EquinoxDay(yearNumber, 20.8431, 20.8357)}, u"春分の日");
  add(y / September / day{EquinoxDay(yearNumber, 23.2488, 23.2588)}, u"秋分の日");
  for (const Holiday& oneOff : kOneOff) {
    if (year_month_day{oneOff.day}.year() == y) add(oneOff.day, oneOff.name);
  }
  SortByDay(holidays);
  return holidays;
}

bool Contains(const std::vector<Holiday>& holidays, sys_days day) {
  return std::any_of(holidays.begin(), holidays.end(),
                     [day](const Holiday& h) { return h.day == day; });
}

}  // namespace

bool InHolidayWindow(sys_days day) {
  return day >= kFirstHolidayDay && day <= kLastHolidayDay;
}

std::vector<Holiday> HolidaysOf(year y) {
  if (y < year_month_day{kFirstHolidayDay}.year() || y > year_month_day{kLastHolidayDay}.year()) {
    return {};
  }
  const std::vector<Holiday> named = NamedHolidays(y);
  std::vector<Holiday> holidays = named;
  // A named holiday on a Sunday gives the next day; from 2007 the next day that is no named one.
  for (const Holiday& h : named) {
    if (weekday{h.day} != Sunday || h.day < kFirstSubstitute) continue;
    sys_days substitute = h.day + days{1};
    if (y >= kSubstituteSkipsHolidays) {
      while (Contains(named, substitute)) substitute += days{1};
    }
    if (!Contains(holidays, substitute)) holidays.push_back({substitute, u"振替休日"});
  }
  // A day between two named holidays, itself no holiday and no Sunday.
  for (std::size_t i = 1; i < named.size(); ++i) {
    const sys_days between = named[i - 1].day + days{1};
    if (named[i].day - named[i - 1].day != days{2} || between < kFirstSandwiched ||
        weekday{between} == Sunday || Contains(holidays, between)) {
      continue;
    }
    holidays.push_back({between, u"国民の休日"});
  }
  SortByDay(holidays);
  return holidays;
}

std::u16string_view HolidayName(sys_days day) {
  for (const Holiday& h : HolidaysOf(year_month_day{day}.year())) {
    if (h.day == day) return h.name;
  }
  return {};
}

}  // namespace mireva
