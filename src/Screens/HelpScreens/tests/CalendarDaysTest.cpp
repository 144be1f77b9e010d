// The calendar's date arithmetic: grids against Python's calendar.Calendar(0).monthdatescalendar,
// month lengths and the day bounds in UTC date numbers (checked with `date -ud`).

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "Screens/HelpScreens/Calendar/CalendarDays.h"

namespace {

using HelpScreens::CalendarDate;
using HelpScreens::CalendarDays;

TEST(CalendarDaysTest, TheGridRunsDayByDayFromTheMondayPythonStartsWith) {
  // (month, first cell, weeks Python gives, last day of Python's last week)
  const struct {
    CalendarDate month, first;
    int weeks;
    CalendarDate last;
  } cases[] = {{{2010, 2, 1}, {2010, 2, 1}, 4, {2010, 2, 28}},
               {{2013, 9, 1}, {2013, 8, 26}, 6, {2013, 10, 6}},
               {{2012, 2, 1}, {2012, 1, 30}, 5, {2012, 3, 4}},
               {{2099, 12, 1}, {2099, 11, 30}, 5, {2100, 1, 3}},
               {{2013, 7, 1}, {2013, 7, 1}, 5, {2013, 8, 4}}};
  // Each month is passed with its own first day, and the weeks of the table only set how far
  // Python's answer reaches. The grid itself has 42 cells, so a month of 4 or 5 weeks has further
  // cells that only the step check below covers.
  for (const auto& c : cases) {
    const CalendarDays::Grid grid = CalendarDays::MonthGrid(c.month);
    EXPECT_TRUE(grid[0] == c.first) << c.month.year << "-" << c.month.month;
    // The last day of Python's final week sits at weeks * 7 - 1: September 2013 has 6 weeks, so
    // index 41 must be 6 October; February 2012 has 5, so index 34 must be 4 March.
    EXPECT_TRUE(grid[static_cast<std::size_t>(c.weeks * 7 - 1)] == c.last) << c.month.year << "-" << c.month.month;
    for (std::size_t i = 1; i < grid.size(); ++i)
      ASSERT_TRUE(grid[i] == CalendarDays::AddOneDay(grid[i - 1])) << c.month.month << " cell " << i;
  }
  // A common February that starts on a Monday fills four rows, then 14 days of March.
  const CalendarDays::Grid february = CalendarDays::MonthGrid({2010, 2, 1});
  // February 2010 takes cells 0 to 27, which puts 1 March at index 28 and 14 March at index 41.
  EXPECT_TRUE(february[28] == (CalendarDate{2010, 3, 1}));
  EXPECT_TRUE(february[41] == (CalendarDate{2010, 3, 14}));
}

TEST(CalendarDaysTest, MonthLengthsAndNeighbouringMonths) {
  // 2000 and 2100 pin the century rule: divisible by 400 is a leap year, by 100 alone is not.
  // Month 13 must give 0 days.
  const struct {
    int year, month, days;
  } cases[] = {{2012, 2, 29}, {2013, 2, 28}, {2000, 2, 29}, {2100, 2, 28}, {2013, 7, 31},
               {2013, 8, 31}, {2013, 9, 30}, {2013, 12, 31}, {2013, 4, 30}, {2013, 13, 0}};
  for (const auto& c : cases) EXPECT_EQ(CalendarDays::DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
  // The day of the month is dropped: 5 January leads to 1 December, not to 5 December.
  EXPECT_TRUE(CalendarDays::PreviousMonth({2013, 1, 5}) == (CalendarDate{2012, 12, 1}));
  EXPECT_TRUE(CalendarDays::NextMonth({2013, 12, 5}) == (CalendarDate{2014, 1, 1}));
  EXPECT_TRUE(CalendarDays::AddOneDay({2012, 2, 28}) == (CalendarDate{2012, 2, 29}));
  EXPECT_TRUE(CalendarDays::AddOneDay({2013, 12, 31}) == (CalendarDate{2014, 1, 1}));
  EXPECT_EQ(CalendarDays::WeekDayFromMonday({2026, 12, 28}), 0);
  EXPECT_EQ(CalendarDays::WeekDayFromMonday({1901, 1, 1}), 1);
}

// Sets TZ for one scope and puts the former state back, including a TZ that was not set at all.
// Scopes can nest, since they end in reverse order.
class ZoneScope {
 public:
  explicit ZoneScope(const char* zone) {
    // The value is copied because the setenv below may invalidate the pointer that getenv
    // returned.
    if (const char* old = std::getenv("TZ")) old_ = old, had_ = true;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ZoneScope() {
    if (had_)
      setenv("TZ", old_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::string old_;
  bool had_ = false;
};

// 40587 is the Modified Julian Date of 1970-01-01. For 1378764000 seconds the quotient is about
// 15957.9167, so the result is about 56544.9167: two hours before date 56545 begins.
double MjdOfUnixSeconds(double seconds) { return 40587.0 + seconds / 86400.0; }

TEST(CalendarDaysTest, DayBoundsAreLocalMidnightsAsUtcDateNumbers) {
  const ZoneScope zone("Europe/Berlin");
  // date -ud "2013-09-09 22:00" +%s: 1378764000
  const HelpScreens::DayBounds summer = CalendarDays::LocalDayBounds({2013, 9, 10});
  EXPECT_NEAR(summer.from, MjdOfUnixSeconds(1378764000), 1e-9);
  EXPECT_NEAR(summer.to - summer.from, 1.0, 1e-9);
  // The day the clocks go forward has 23 hours: 2013-03-30 23:00 UTC to 2013-03-31 22:00 UTC.
  const HelpScreens::DayBounds shortDay = CalendarDays::LocalDayBounds({2013, 3, 31});
  EXPECT_NEAR(shortDay.from, MjdOfUnixSeconds(1364684400), 1e-9);
  // The two bounds are 82800 seconds apart, which is 23 hours, so adding a fixed 1.0 to the start
  // would fail here.
  EXPECT_NEAR(shortDay.to, MjdOfUnixSeconds(1364767200), 1e-9);
  const ZoneScope utc("UTC");
  EXPECT_NEAR(CalendarDays::LocalDayBounds({2013, 9, 10}).from, 56545.0, 1e-9);
}

}  // namespace
