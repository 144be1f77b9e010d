#pragma once
// The date arithmetic of the calendar, without a window: month lengths, the 42 days of a month's
// grid (six weeks, Monday first, with the neighbouring months' days around it), the months before
// and after, and a day's bounds as UTC date numbers. The map database keeps modification times as
// UTC date numbers, so a local day is asked for from its local midnight to the next one, each
// converted to UTC. Date numbers hold for 1901-01 to 2099-12 only; paging stops there.

#include <array>

namespace HelpScreens {

struct CalendarDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  bool operator==(const CalendarDate& other) const {
    return year == other.year && month == other.month && day == other.day;
  }
};

struct DayBounds {
  double from = 0;  // UTC date number of the day's local midnight
  double to = 0;    // of the next local midnight
};

class CalendarDays {
 public:
  static constexpr int kCells = 42;
  using Grid = std::array<CalendarDate, kCells>;

  static int DaysInMonth(int year, int month);
  // 0 Monday .. 6 Sunday, by days-from-civil arithmetic.
  static int WeekDayFromMonday(const CalendarDate& date);
  static CalendarDate PreviousMonth(const CalendarDate& month);
  static CalendarDate NextMonth(const CalendarDate& month);
  static CalendarDate AddOneDay(const CalendarDate& date);
  // The grid of the month of `month` (its day is ignored).
  static Grid MonthGrid(const CalendarDate& month);
  // Days since 1970-01-01 of a proleptic Gregorian date.
  static long DaysFromCivil(const CalendarDate& date);
  // From the local time zone of the process (TZ), through mktime.
  static DayBounds LocalDayBounds(const CalendarDate& date);
};

}  // namespace HelpScreens
