#pragma once
// The library's versions of the ISO C calendar-time functions (time, mktime, gmtime, localtime)
// over the program's wall clock, with 64-bit seconds since 1970-01-01 00:00 UTC, and the
// time-zone state they keep up to date. Local time follows the host's time-zone rules (the tz
// database), daylight saving periods spanning New Year included.

#include "Utils/Time/SystemTime.h"

#include <cstdint>
#include <ctime>
#include <string>

namespace Util {

// Returned by MakeTime for a time it cannot give.
constexpr std::int64_t kInvalidTime = -1;
// Returned by SystemTimeToEpochSeconds and TimeNow when the record is no valid date (all 32 low
// bits set, as the 32-bit calendar functions answer).
constexpr std::int64_t kInvalidEpochSeconds = 0xFFFFFFFFLL;

struct TimeZoneState {
  int bias = 0;  // seconds; UTC = local time + bias
  bool daylight = false;
  int daylightBias = 0;  // minutes added to the standard bias while daylight saving is on
  std::string standardName;  // at most 32 characters each
  std::string daylightName;
};

// A copy of the state as the last conversion left it.
TimeZoneState GetTimeZoneState();
// Refreshes the state for the given UTC time.
void UpdateTimeZone(const SYSTEMTIME& whenUtc);

// Local time minus UTC, in seconds, at the given UTC time.
std::int64_t LocalOffsetSeconds(std::int64_t utcSeconds);

// Seconds of the wall clock; also stored in *out when out is given. kInvalidEpochSeconds when the
// clock's record cannot be converted.
std::int64_t TimeNow(std::int64_t* out);

// Normalises the local-time record (carries in both directions, day of the year and of the week
// filled in) and gives its UTC seconds; kInvalidTime before 1970 or for a null record.
std::int64_t MakeTime(struct tm* time);

// Conversions into the one record both GmTime and LocalTime return (shared by every thread, each
// call overwrites it) or into the caller's.
struct tm* GmTime(const std::int64_t* time);
struct tm* LocalTime(const std::int64_t* time);
struct tm* LocalTimeInto(const std::int64_t* time, struct tm* out);
struct tm* EpochSecondsToTm(const std::int64_t* time, struct tm* out, bool local);

// kInvalidEpochSeconds for a record that is not a valid date.
std::int64_t SystemTimeToEpochSeconds(const SYSTEMTIME& time);
// UTC or local record of the seconds; nothing is written for a time out of range.
void EpochSecondsToSystemTime(const std::int64_t* time, SYSTEMTIME& out, bool local);

void SystemTimeToTm(const SYSTEMTIME& time, struct tm& out);
void TmToSystemTime(const struct tm& time, SYSTEMTIME& out);
// Days since January 1 of the same year (0 for January 1).
int SystemTimeDayOfYear(const SYSTEMTIME& time);

double AbsTimeDifference(std::int64_t a, std::int64_t b);

}  // namespace Util
