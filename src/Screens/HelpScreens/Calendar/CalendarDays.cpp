/*
 * Calendar arithmetic in two parts: pure day counting, which gives weekdays and the month grid,
 * and a conversion through mktime, which gives the UTC bounds of a local day. The day count also
 * stands in when mktime fails.
 */
#include "Screens/HelpScreens/Calendar/CalendarDays.h"

#include <ctime>

namespace HelpScreens {

namespace {

constexpr double kUnixEpochMjd = 40587.0;
constexpr double kSecondsPerDay = 86400.0;

double LocalMidnightToUtcMjd(const CalendarDate& date) {
  std::tm local{};
  local.tm_year = date.year - 1900;
  local.tm_mon = date.month - 1;
  local.tm_mday = date.day;
  // A negative value lets mktime work out whether summer time holds on that date.
  local.tm_isdst = -1;
  const std::time_t utc = std::mktime(&local);
  // On failure the date's midnight is taken as UTC, with no zone offset.
  if (utc == static_cast<std::time_t>(-1))
    return kUnixEpochMjd + static_cast<double>(CalendarDays::DaysFromCivil(date));
  return kUnixEpochMjd + static_cast<double>(utc) / kSecondsPerDay;
}

}  // namespace

int CalendarDays::DaysInMonth(int year, int month) {
  if (month == 2) {
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return leap ? 29 : 28;
  }
  if (month < 1 || month > 12) return 0;
  return month <= 7 ? (month % 2 == 1 ? 31 : 30) : (month % 2 == 0 ? 31 : 30);
}

long CalendarDays::DaysFromCivil(const CalendarDate& date) {
  // Years are counted from March, so the leap day falls at the end. For 1970-01-01: y 1969, era 4,
  // yearOfEra 369, dayOfYear 306, dayOfEra 135080, and 584388 + 135080 - 719468 = 0.
  const long y = date.year - (date.month <= 2 ? 1 : 0);
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yearOfEra = y - era * 400;
  const long shifted = date.month > 2 ? date.month - 3 : date.month + 9;
  const long dayOfYear = (153 * shifted + 2) / 5 + date.day - 1;
  const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

int CalendarDays::WeekDayFromMonday(const CalendarDate& date) {
  // 1970-01-01 was a Thursday (3 counted from Monday).
  const long days = DaysFromCivil(date) + 3;
  // The remainder is negative before the epoch: 1969-12-28 gives -1, which becomes 6, a Sunday.
  return static_cast<int>(((days % 7) + 7) % 7);
}

CalendarDate CalendarDays::PreviousMonth(const CalendarDate& month) {
  return month.month == 1 ? CalendarDate{month.year - 1, 12, 1} : CalendarDate{month.year, month.month - 1, 1};
}

CalendarDate CalendarDays::NextMonth(const CalendarDate& month) {
  return month.month == 12 ? CalendarDate{month.year + 1, 1, 1} : CalendarDate{month.year, month.month + 1, 1};
}

CalendarDate CalendarDays::AddOneDay(const CalendarDate& date) {
  if (date.day < DaysInMonth(date.year, date.month)) return {date.year, date.month, date.day + 1};
  return NextMonth(date);
}

CalendarDays::Grid CalendarDays::MonthGrid(const CalendarDate& month) {
  Grid grid{};
  const CalendarDate first{month.year, month.month, 1};
  // At most 6 leading days and 31 of the month fill 37 of the 42 cells. February 2024 starts on a
  // Thursday: 3 cells from January 29, then 29 days, then March 1 to 10.
  const int leading = WeekDayFromMonday(first);
  const CalendarDate previous = PreviousMonth(first);
  const int previousLength = DaysInMonth(previous.year, previous.month);
  int cell = 0;
  for (int i = leading; i > 0; --i) grid[cell++] = {previous.year, previous.month, previousLength - i + 1};
  const int length = DaysInMonth(month.year, month.month);
  for (int day = 1; day <= length; ++day) grid[cell++] = {month.year, month.month, day};
  const CalendarDate next = NextMonth(first);
  for (int day = 1; cell < kCells; ++day) grid[cell++] = {next.year, next.month, day};
  return grid;
}

DayBounds CalendarDays::LocalDayBounds(const CalendarDate& date) {
  // The end is converted on its own, not taken as from + 1, because a day with a clock change can
  // last 23 or 25 hours.
  return {LocalMidnightToUtcMjd(date), LocalMidnightToUtcMjd(AddOneDay(date))};
}

}  // namespace HelpScreens
