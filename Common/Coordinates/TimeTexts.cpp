#include "Coordinates/TimeTexts.h"

#include "Utils/Time/Mjd.h"

#include <climits>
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

void GpsWeekToDayAndTime(int week, int msOfWeek, int& day, int& msOfDay) {
  const std::int64_t firstDay = static_cast<std::int64_t>(week) * 7 + kMjdOfGpsWeekZero;
  // A week whose day number no int holds has no day at all: its sums would overflow.
  if (firstDay > INT_MAX - 7) {
    day = -1;
    msOfDay = -1;
    return;
  }
  day = week < 1024 ? -1 : static_cast<int>(firstDay);
  if (msOfWeek < 0) {
    msOfDay = -1;
    return;
  }
  day += msOfWeek / kMsPerDay;
  msOfDay = msOfWeek % kMsPerDay - kZoneShiftMs;
  if (msOfDay < 0) {
    msOfDay += kMsPerDay;
    day -= 1;
  }
}

void MjdToDate(int mjd, int& year, int& month, int& day) { Util::MjdToDate(mjd, year, month, day); }
