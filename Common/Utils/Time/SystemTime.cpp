/*
 * Converts calendar records to 100 ns ticks and back by way of a signed day count from 1970-01-01.
 * DaysFromCivil and CivilFromDays handle the date, plain division the time of day, and
 * kFileTimeOfUnixEpoch shifts between the 1970 and 1601 origins. Both record conversions check
 * their input first and leave the output untouched when they return false.
 */
#include "Utils/Time/SystemTime.h"

namespace Util {
namespace {

constexpr std::int64_t kMsPerDay = 86400000;
constexpr std::int64_t kMaxYear = 30827;

// Rounds towards minus infinity where / rounds towards zero: -1 by 10000 gives -1, not 0. Times
// before 1970 need this.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

std::uint64_t FileTimeToTicks(const FILETIME& fileTime) {
  return (std::uint64_t(fileTime.dwHighDateTime) << 32) | fileTime.dwLowDateTime;
}

FILETIME TicksToFileTime(std::uint64_t ticks) {
  return FILETIME{static_cast<std::uint32_t>(ticks & 0xFFFFFFFFu), static_cast<std::uint32_t>(ticks >> 32)};
}

bool IsGregorianLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The 0 for a bad month makes every day too large, which is how SystemTimeToFileTime rejects the
  // month as well.
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsGregorianLeapYear(year) ? 29 : kDays[month - 1];
}

// Civil-day algorithms after H. Hinnant, "chrono-Compatible Low-Level Date Algorithms".
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
  // Years are counted from March, so the leap day falls at the end and January and February belong
  // to the year before. 1970-01-01 becomes year 1969, era 4, day 135080 of the era: 584388 +
  // 135080 - 719468 = 0.
  year -= month <= 2 ? 1 : 0;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(year - era * 400);
  // For months after February the -3 wraps in unsigned arithmetic and still gives the right sum:
  // March is 0, February 11.
  const unsigned doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t days, std::int64_t& year, unsigned& month, unsigned& day) {
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(days - era * 146097);
  // Takes out the leap days before dividing by 365. The last day of an era, 146096, becomes 145999
  // and gives year 399; undivided by this correction it would give 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = doy - (153 * mp + 2) / 5 + 1;
  month = mp < 10 ? mp + 3 : mp - 9;
  year = static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2 ? 1 : 0);
}

bool SystemTimeToFileTime(const SYSTEMTIME& time, FILETIME& out) {
  if (time.wYear < 1601 || time.wYear > kMaxYear) return false;
  if (time.wDay < 1 || time.wDay > DaysInMonth(time.wYear, time.wMonth)) return false;
  if (time.wHour > 23 || time.wMinute > 59 || time.wSecond > 59 || time.wMilliseconds > 999) return false;
  const std::int64_t days = DaysFromCivil(time.wYear, time.wMonth, time.wDay);
  const std::int64_t ms =
      days * kMsPerDay + ((time.wHour * 60 + time.wMinute) * 60 + time.wSecond) * 1000LL + time.wMilliseconds;
  out = TicksToFileTime(static_cast<std::uint64_t>(ms * kFileTicksPerMs + kFileTimeOfUnixEpoch));
  return true;
}

bool FileTimeToSystemTime(const FILETIME& fileTime, SYSTEMTIME& out) {
  const std::uint64_t ticks = FileTimeToTicks(fileTime);
  // Keeps the cast to a signed value below from turning negative.
  if (ticks >= 0x8000000000000000ULL) return false;
  const std::int64_t ticksSince1970 = static_cast<std::int64_t>(ticks) - kFileTimeOfUnixEpoch;
  const std::int64_t msSince1970 = FloorDiv(ticksSince1970, kFileTicksPerMs);
  const std::int64_t days = FloorDiv(msSince1970, kMsPerDay);
  // Since days was rounded down, ms lies within 0-86399999 even before 1970.
  const std::int64_t ms = msSince1970 - days * kMsPerDay;
  std::int64_t year = 0;
  unsigned month = 0;
  unsigned day = 0;
  CivilFromDays(days, year, month, day);
  // Checked before the first write to out.
  if (year > kMaxYear) return false;
  out.wYear = static_cast<std::uint16_t>(year);
  out.wMonth = static_cast<std::uint16_t>(month);
  out.wDay = static_cast<std::uint16_t>(day);
  // 1970-01-01 was a Thursday.
  out.wDayOfWeek = static_cast<std::uint16_t>(((days % 7) + 11) % 7);
  out.wHour = static_cast<std::uint16_t>(ms / 3600000);
  out.wMinute = static_cast<std::uint16_t>(ms / 60000 % 60);
  out.wSecond = static_cast<std::uint16_t>(ms / 1000 % 60);
  out.wMilliseconds = static_cast<std::uint16_t>(ms % 1000);
  return true;
}

}  // namespace Util
