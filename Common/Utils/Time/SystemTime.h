#pragma once
// The calendar record and the 100-nanosecond tick count (since 1601-01-01 UTC) that the stored
// data and the program's interfaces use for dates, with exact conversions between the two.

#include <cstdint>

struct SYSTEMTIME {
  std::uint16_t wYear;
  std::uint16_t wMonth;      // 1-12
  std::uint16_t wDayOfWeek;  // 0 = Sunday
  std::uint16_t wDay;
  std::uint16_t wHour;
  std::uint16_t wMinute;
  std::uint16_t wSecond;
  std::uint16_t wMilliseconds;
};

struct FILETIME {
  std::uint32_t dwLowDateTime;
  std::uint32_t dwHighDateTime;
};

namespace Util {

// 100 ns ticks from 1601-01-01 to 1970-01-01.
constexpr std::int64_t kFileTimeOfUnixEpoch = 116444736000000000LL;
constexpr std::int64_t kFileTicksPerMs = 10000;

std::uint64_t FileTimeToTicks(const FILETIME& fileTime);
FILETIME TicksToFileTime(std::uint64_t ticks);

// False for a record outside 1601-30827 or with a field out of range (wDayOfWeek is ignored).
bool SystemTimeToFileTime(const SYSTEMTIME& time, FILETIME& out);
// Fills all eight fields, the day of the week included. False beyond year 30827.
bool FileTimeToSystemTime(const FILETIME& fileTime, SYSTEMTIME& out);

// Gregorian calendar helpers shared by the time functions.
bool IsGregorianLeapYear(int year);
int DaysInMonth(int year, int month);
// Days since 1970-01-01 of a proleptic Gregorian date (negative before it).
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day);
void CivilFromDays(std::int64_t days, std::int64_t& year, unsigned& month, unsigned& day);

}  // namespace Util
