#include "Coordinates/TimeTexts.h"

#include <cstdint>

namespace {
constexpr int kMjdOfGpsWeekZero = 44244;
constexpr int kMsPerDay = 86400000;
// The day and time are reported three hours behind GPS time, as the status screens show them.
constexpr int kZoneShiftMs = 10800000;
}  // namespace

std::wstring FormatDuration(int seconds) {
  const int days = seconds / 86400;
  const int hours = (seconds % 86400) / 3600;
  const int minutes = ((seconds % 86400) % 3600) / 60;
  const int rest = seconds - days * 86400 - hours * 3600 - minutes * 60;
  return L" " + std::to_wstring(days) + L"d" + std::to_wstring(hours) + L"h" + std::to_wstring(minutes) +
         L"m" + std::to_wstring(rest) + L"s";
}

namespace {
// Day numbers are ints: a week too large for one wraps around as int arithmetic on the device
// does, instead of being undefined.
int WrappedSum(int a, long long b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
}  // namespace

void GpsWeekToDayAndTime(int week, int msOfWeek, int& day, int& msOfDay) {
  day = week < 1024 ? -1 : WrappedSum(0, static_cast<long long>(week) * 7 + kMjdOfGpsWeekZero);
  if (msOfWeek < 0) {
    msOfDay = -1;
    return;
  }
  day = WrappedSum(day, msOfWeek / kMsPerDay);
  msOfDay = msOfWeek % kMsPerDay - kZoneShiftMs;
  if (msOfDay < 0) {
    msOfDay += kMsPerDay;
    day = WrappedSum(day, -1);
  }
}

void MjdToDate(int mjd, int& year, int& month, int& day) {
  static constexpr int kStarts[2][12] = {{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334},
                                         {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335}};
  // Day 1 is 1980-01-01; r counts the day within its four-year cycle from 1. The cycle is taken so
  // that r runs 1 to 1461: the last day of a cycle is day 365 of its fourth year (31 December),
  // where a remainder of 0 would name no month at all, and days before 1980 still fall in a cycle.
  const long long n = static_cast<long long>(mjd) - 44238;
  const long long cycle = n > 0 ? (n - 1) / 1461 : -((1461 - n) / 1461);
  long long r = n - 1461 * cycle;
  long long y = 1980 + 4 * cycle;
  bool leap = true;
  if (r > 366) {
    leap = false;
    if (r <= 731) {
      y += 1;
      r -= 366;
    } else {
      y += 2 + (r - 732) / 365;
      r = (r - 732) % 365 + 1;
    }
  }
  const int* starts = kStarts[leap ? 1 : 0];
  int m = 0;
  while (m < 11 && starts[m + 1] < r) ++m;
  year = static_cast<int>(y);
  month = m + 1;
  day = static_cast<int>(r - starts[m]);
}
