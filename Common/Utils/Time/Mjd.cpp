/*
 * Converts between day numbers, calendar dates and times of day by arithmetic over four-year
 * blocks of 1461 days. DateToMjd and MjdToDate do the date half and SplitDayMs the time half; the
 * SYSTEMTIME functions join the two, the whole part of a double giving the date and its fraction
 * the clock. WeekTimeToSystemTime takes another route, through file-time ticks. Nothing is kept
 * between calls.
 */
#include "Utils/Time/Mjd.h"

#include "Utils/Time/WallClock.h"

#include <cmath>

namespace Util {
namespace {

// Days before each month, indexed by month - 1; row 1 is for leap years.
constexpr int kCumulativeDays[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};
constexpr int kMjdOf19800101 = 44239;
constexpr std::uint64_t kWeekMs = 604800000ULL;
// 1999-08-22 00:00 in milliseconds since 1601-01-01.
constexpr std::uint64_t kWeekZeroMs = 12579753600000ULL;

bool IsFourYearLeap(int year) { return year % 4 == 0; }

// Clamps the month so that the index stays inside the table: 0 counts as January, 13 as December.
int CumulativeDays(int year, int month) {
  if (month < 1) month = 1;
  if (month > 12) month = 12;
  return kCumulativeDays[IsFourYearLeap(year) ? 1 : 0][month - 1];
}

// Last month whose cumulative days lie below the day of the year.
int MonthOfDayOfYear(const int (&row)[13], int dayOfYear) {
  int low = 1;
  int high = 12;
  while (low < high) {
    // Rounding up makes low = mid advance when two months are left. Day 60 gives February in the
    // leap row (60 is not below 60) but March in the other (59 is).
    const int mid = (low + high + 1) / 2;
    if (row[mid - 1] < dayOfYear)
      low = mid;
    else
      high = mid - 1;
  }
  return low;
}

void SplitDayMs(int ms, SYSTEMTIME& out) {
  out.wHour = static_cast<std::uint16_t>(ms / 3600000);
  const int rest = ms % 3600000;
  out.wMinute = static_cast<std::uint16_t>(rest / 60000);
  out.wSecond = static_cast<std::uint16_t>((rest % 60000) / 1000);
  out.wMilliseconds = static_cast<std::uint16_t>(rest % 1000);
}

void FillDate(int mjd, SYSTEMTIME& out) {
  int year = 0, month = 0, day = 0;
  MjdToDate(mjd, year, month, day);
  out.wYear = static_cast<std::uint16_t>(year);
  out.wMonth = static_cast<std::uint16_t>(month);
  out.wDay = static_cast<std::uint16_t>(day);
}

}  // namespace

std::uint16_t DayOfYear(int year, int month, int day) {
  return static_cast<std::uint16_t>(CumulativeDays(year, month) + day);
}

int DateToMjd(int year, std::uint8_t month, std::uint8_t day) {
  // Blocks start in 1901, so the leap year is the last of each and its extra day comes in through
  // CumulativeDays. 1980-01-01: 19 * 1461 + 3 * 365 + 0 + 1 + 15384 = 44239.
  return (year - 1901) / 4 * 1461 + ((year - 1) % 4) * 365 + CumulativeDays(year, month) + day + 15384;
}

void MjdToDate(int mjd, int& year, int& month, int& day) {
  if (mjd < 0) {
    year = month = day = 0;
    return;
  }
  const int d = mjd - kMjdOf19800101;
  // Floor, not integer division, keeps r within 0-1460 for days before 1980 too. Blocks start with
  // the leap year here: day 44605 gives r = 366, which is 1981-01-01.
  const int cycle = static_cast<int>(std::floor(d / 1461.0));
  const int r = d - 1461 * cycle;
  int dayOfYear = 0;
  bool leap = false;
  if (r < 366) {
    year = 1980 + 4 * cycle;
    leap = true;
    dayOfYear = r + 1;
  } else {
    year = 1980 + 4 * cycle + 1 + (r - 366) / 365;
    dayOfYear = (r - 366) % 365 + 1;
  }
  const int(&row)[13] = kCumulativeDays[leap ? 1 : 0];
  month = MonthOfDayOfYear(row, dayOfYear);
  day = dayOfYear - row[month - 1];
}

double SystemTimeToMjd(const SYSTEMTIME& time) {
  const double ms =
      ((time.wHour * 3600.0 + time.wMinute * 60.0 + time.wSecond) * 1000.0 + time.wMilliseconds);
  return DateToMjd(time.wYear, static_cast<std::uint8_t>(time.wMonth), static_cast<std::uint8_t>(time.wDay)) +
         ms * kMjdMillisecond;
}

void MjdToSystemTime(double mjd, SYSTEMTIME& out) {
  out = SYSTEMTIME{};
  MjdToCalendar(mjd, out);
  // MjdToCalendar does not work out the weekday, so the field gets a value that no weekday has.
  out.wDayOfWeek = 0xFFFF;
}

SYSTEMTIME MjdToSystemTime(double mjd) {
  SYSTEMTIME out;
  MjdToSystemTime(mjd, out);
  return out;
}

void MjdToCalendar(double mjd, SYSTEMTIME& out) {
  const double day = std::floor(mjd);
  // Cuts off the part below a millisecond, where SplitMjd rounds to the nearest.
  const int ms = static_cast<int>(std::floor((mjd - day) * kMsPerDay));
  FillDate(static_cast<int>(day), out);
  SplitDayMs(ms, out);
}

void DayMsToCalendar(int msOfDay, int mjd, SYSTEMTIME& out) {
  FillDate(mjd, out);
  SplitDayMs(msOfDay, out);
}

void SplitMjd(double mjd, int& day, int& msOfDay) {
  const double whole = std::floor(mjd);
  day = static_cast<int>(whole);
  msOfDay = static_cast<int>(std::floor((mjd - whole) * kMsPerDay + 0.5));
}

void WeekTimeToSystemTime(std::uint32_t week, std::uint32_t msOfWeek, SYSTEMTIME& out) {
  // kWeekMs is 64 bits wide, so the product is not cut to 32 bits; a msOfWeek beyond one week
  // simply runs on into the next.
  const std::uint64_t ms = week * kWeekMs + msOfWeek + kWeekZeroMs;
  FileTimeToSystemTime(TicksToFileTime(ms * static_cast<std::uint64_t>(kFileTicksPerMs)), out);
}

double NowMjd() {
  SYSTEMTIME now{};
  GetSystemTime(now);
  return SystemTimeToMjd(now);
}

}  // namespace Util
