#include "Utils/Time/CalendarTime.h"

#include "Utils/Time/WallClock.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace Util {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

std::mutex& ZoneLock() {
  static std::mutex lock;
  return lock;
}

TimeZoneState& Zone() {
  static TimeZoneState state;
  return state;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

bool HostLocalTime(std::int64_t utcSeconds, struct tm& out) {
  const time_t t = static_cast<time_t>(utcSeconds);
  return localtime_r(&t, &out) != nullptr;
}

struct ZoneOffsets {
  long standard = 0;  // seconds east of UTC outside daylight saving
  long daylight = 0;  // seconds east of UTC during daylight saving (the standard one without it)
};

// The zone's two offsets in the year of the given time, from a January and a July instant: the
// smaller one is the standard offset in either hemisphere.
ZoneOffsets OffsetsAround(std::int64_t utcSeconds) {
  struct tm probe {};
  if (!HostLocalTime(utcSeconds, probe)) return {};
  const std::int64_t jan = DaysFromCivil(probe.tm_year + 1900, 1, 1) * kSecondsPerDay;
  const std::int64_t jul = DaysFromCivil(probe.tm_year + 1900, 7, 1) * kSecondsPerDay;
  struct tm a {
  }, b{};
  if (!HostLocalTime(jan, a) || !HostLocalTime(jul, b)) return {probe.tm_gmtoff, probe.tm_gmtoff};
  return {std::min(a.tm_gmtoff, b.tm_gmtoff), std::max(a.tm_gmtoff, b.tm_gmtoff)};
}

// Zone names keep at most this many characters, as the zone record holds them.
constexpr std::size_t kMaxZoneName = 32;

std::string ZoneName(const char* name) {
  return name != nullptr ? std::string(name).substr(0, kMaxZoneName) : std::string();
}

void RefreshZone(std::int64_t utcSeconds) {
  struct tm local {};
  if (!HostLocalTime(utcSeconds, local)) return;
  const ZoneOffsets offsets = OffsetsAround(utcSeconds);
  tzset();
  std::lock_guard<std::mutex> guard(ZoneLock());
  TimeZoneState& zone = Zone();
  zone.daylight = local.tm_isdst > 0;
  zone.bias = static_cast<int>(-local.tm_gmtoff);
  zone.daylightBias = static_cast<int>(-(offsets.daylight - offsets.standard) / 60);
  zone.standardName = ZoneName(tzname[0]);
  zone.daylightName = ZoneName(tzname[1]);
}

int DaysBeforeMonth(int year, int month) {
  int days = 0;
  for (int m = 1; m < month; ++m) days += DaysInMonth(year, m);
  return days;
}

// Carries value into the next larger unit so that 0 <= value < range.
void Carry(int& value, int range, std::int64_t& next) {
  const std::int64_t quotient = FloorDiv(value, range);
  value = static_cast<int>(value - quotient * range);
  next += quotient;
}

}  // namespace

TimeZoneState GetTimeZoneState() {
  std::lock_guard<std::mutex> guard(ZoneLock());
  return Zone();
}

void UpdateTimeZone(const SYSTEMTIME& whenUtc) {
  const std::int64_t seconds = SystemTimeToEpochSeconds(whenUtc);
  if (seconds == kInvalidEpochSeconds) return;
  RefreshZone(seconds);
}

std::int64_t LocalOffsetSeconds(std::int64_t utcSeconds) {
  struct tm local {};
  if (!HostLocalTime(utcSeconds, local)) return 0;
  return local.tm_gmtoff;
}

std::int64_t TimeNow(std::int64_t* out) {
  SYSTEMTIME now{};
  GetSystemTime(now);
  UpdateTimeZone(now);
  const std::int64_t seconds = SystemTimeToEpochSeconds(now);
  if (out != nullptr) *out = seconds;
  return seconds;
}

std::int64_t MakeTime(struct tm* time) {
  if (time == nullptr) return kInvalidTime;
  std::int64_t secondsOfDay = static_cast<std::int64_t>(time->tm_hour) * 3600 +
                              static_cast<std::int64_t>(time->tm_min) * 60 + time->tm_sec;
  const std::int64_t days = FloorDiv(secondsOfDay, kSecondsPerDay);
  secondsOfDay -= days * kSecondsPerDay;
  std::int64_t years = 0;
  Carry(time->tm_mon, 12, years);
  const std::int64_t year = 1900 + static_cast<std::int64_t>(time->tm_year) + years;
  const std::int64_t dayNumber =
      DaysFromCivil(year, static_cast<unsigned>(time->tm_mon + 1), 1) + (time->tm_mday - 1) + days;
  std::int64_t normalYear = 0;
  unsigned month = 0, day = 0;
  CivilFromDays(dayNumber, normalYear, month, day);
  time->tm_sec = static_cast<int>(secondsOfDay % 60);
  time->tm_min = static_cast<int>(secondsOfDay / 60 % 60);
  time->tm_hour = static_cast<int>(secondsOfDay / 3600);
  time->tm_mday = static_cast<int>(day);
  time->tm_mon = static_cast<int>(month) - 1;
  time->tm_year = static_cast<int>(normalYear - 1900);
  time->tm_yday =
      DaysBeforeMonth(static_cast<int>(normalYear), static_cast<int>(month)) + static_cast<int>(day) - 1;
  time->tm_wday = static_cast<int>(((dayNumber % 7) + 11) % 7);
  if (normalYear < 1970) return kInvalidTime;

  const std::int64_t localSeconds = dayNumber * kSecondsPerDay + secondsOfDay;
  std::int64_t utc = localSeconds - LocalOffsetSeconds(localSeconds);
  utc = localSeconds - LocalOffsetSeconds(utc);
  RefreshZone(utc);
  time->tm_isdst = GetTimeZoneState().daylight ? 1 : 0;
  return utc;
}

namespace {

// One record for the whole process, as gmtime and localtime have it: each call, from any thread,
// overwrites what an earlier call of either returned.
struct tm g_brokenDownTime;

}  // namespace

struct tm* GmTime(const std::int64_t* time) { return EpochSecondsToTm(time, &g_brokenDownTime, false); }

struct tm* LocalTime(const std::int64_t* time) { return EpochSecondsToTm(time, &g_brokenDownTime, true); }

struct tm* LocalTimeInto(const std::int64_t* time, struct tm* out) {
  return EpochSecondsToTm(time, out, true);
}

struct tm* EpochSecondsToTm(const std::int64_t* time, struct tm* out, bool local) {
  if (time == nullptr || out == nullptr) return nullptr;
  SYSTEMTIME record{};
  EpochSecondsToSystemTime(time, record, local);
  if (record.wYear == 0) return nullptr;
  SystemTimeToTm(record, *out);
  // Both conversions leave the zone state at the time examined and carry its daylight flag.
  RefreshZone(*time);
  out->tm_isdst = GetTimeZoneState().daylight ? 1 : 0;
  return out;
}

std::int64_t SystemTimeToEpochSeconds(const SYSTEMTIME& time) {
  FILETIME fileTime{};
  if (!SystemTimeToFileTime(time, fileTime)) return kInvalidEpochSeconds;
  return (static_cast<std::int64_t>(FileTimeToTicks(fileTime)) - kFileTimeOfUnixEpoch) / 10000000;
}

void EpochSecondsToSystemTime(const std::int64_t* time, SYSTEMTIME& out, bool local) {
  if (time == nullptr) return;
  const std::int64_t seconds = local ? *time + LocalOffsetSeconds(*time) : *time;
  // Keeps the tick count inside its 63 bits.
  if (seconds < -11644473600LL || seconds > 900000000000LL) return;
  const std::int64_t ticks = seconds * 10000000 + kFileTimeOfUnixEpoch;
  FileTimeToSystemTime(TicksToFileTime(static_cast<std::uint64_t>(ticks)), out);
}

void SystemTimeToTm(const SYSTEMTIME& time, struct tm& out) {
  out = tm{};
  out.tm_sec = time.wSecond;
  out.tm_min = time.wMinute;
  out.tm_hour = time.wHour;
  out.tm_mday = time.wDay;
  out.tm_mon = time.wMonth - 1;
  out.tm_year = time.wYear - 1900;
  out.tm_wday = time.wDayOfWeek;
  out.tm_yday = SystemTimeDayOfYear(time);
}

void TmToSystemTime(const struct tm& time, SYSTEMTIME& out) {
  out.wYear = static_cast<std::uint16_t>(time.tm_year + 1900);
  out.wMonth = static_cast<std::uint16_t>(time.tm_mon + 1);
  out.wDayOfWeek = static_cast<std::uint16_t>(time.tm_wday);
  out.wDay = static_cast<std::uint16_t>(time.tm_mday);
  out.wHour = static_cast<std::uint16_t>(time.tm_hour);
  out.wMinute = static_cast<std::uint16_t>(time.tm_min);
  out.wSecond = static_cast<std::uint16_t>(time.tm_sec);
  out.wMilliseconds = 0;
}

int SystemTimeDayOfYear(const SYSTEMTIME& time) {
  return DaysBeforeMonth(time.wYear, time.wMonth) + time.wDay - 1;
}

double AbsTimeDifference(std::int64_t a, std::int64_t b) {
  return a > b ? static_cast<double>(a - b) : static_cast<double>(b - a);
}

}  // namespace Util
