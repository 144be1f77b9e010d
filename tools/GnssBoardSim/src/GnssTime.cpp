/*
 * Converts between calendar time and GPS milliseconds by way of day counts from 1970. GPS time
 * runs ahead of UTC by the leap seconds, so GpsMsFromUtc adds them and FillEpochTime subtracts
 * them, each looking them up in the time scale it starts from.
 */
#include "GnssTime.h"

#include "Utils/Time/SystemTime.h"
#include "Utils/Time/TimeScales.h"

namespace GnssSim {
namespace {

constexpr std::int64_t kUnixDaysAtGpsEpoch = 3657;  // 1980-01-06
constexpr int kMjdAtUnixEpoch = 40587;

}  // namespace

std::int64_t DaysFromCivil(int year, int month, int day) {
  return Util::DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
}

CalendarTime CivilFromMilliseconds(std::int64_t ms) {
  std::int64_t days = ms / kMsPerDay;
  std::int64_t rest = ms % kMsPerDay;
  // Division truncates towards zero, so times before 1970 need a step back: -1 ms becomes day -1
  // with 86399999 ms, the last millisecond of 1969-12-31.
  if (rest < 0) {
    rest += kMsPerDay;
    --days;
  }
  std::int64_t year = 0;
  unsigned month = 0;
  unsigned day = 0;
  Util::CivilFromDays(days, year, month, day);
  CalendarTime t;
  t.day = static_cast<int>(day);
  t.month = static_cast<int>(month);
  t.year = static_cast<int>(year);
  t.hour = static_cast<int>(rest / 3600000);
  t.minute = static_cast<int>(rest / 60000 % 60);
  t.second = static_cast<int>(rest / 1000 % 60);
  t.millisecond = static_cast<int>(rest % 1000);
  return t;
}

std::int64_t GpsMsFromUtc(const CalendarTime& utc) {
  const std::int64_t days = DaysFromCivil(utc.year, utc.month, utc.day);
  const int msOfDay = ((utc.hour * 60 + utc.minute) * 60 + utc.second) * 1000 + utc.millisecond;
  const int leap = Util::GpsUtcOffsetSecondsAtUtc(static_cast<int>(days) + kMjdAtUnixEpoch, msOfDay);
  return (days - kUnixDaysAtGpsEpoch) * kMsPerDay + msOfDay + leap * 1000LL;
}

void FillEpochTime(std::int64_t gpsMs, EpochSnapshot& epoch) {
  epoch.gpsMs = gpsMs;
  epoch.gpsWeek = static_cast<int>(gpsMs / kMsPerWeek);
  epoch.towMs = static_cast<std::uint32_t>(gpsMs % kMsPerWeek);
  epoch.gpsMsOfDay = static_cast<std::uint32_t>(gpsMs % kMsPerDay);
  const std::int64_t gpsDays = gpsMs / kMsPerDay;
  const int leap = Util::GpsUtcOffsetSecondsAtGps(
      static_cast<int>(gpsDays + kUnixDaysAtGpsEpoch) + kMjdAtUnixEpoch, gpsMs % kMsPerDay);
  epoch.leapSeconds = leap;
  // The UTC date can lag the GPS date: with 18 leap seconds, GPS midnight is 23:59:42 UTC of the
  // previous day.
  const std::int64_t unixMs = gpsMs + kUnixDaysAtGpsEpoch * kMsPerDay - leap * 1000LL;
  epoch.utc = CivilFromMilliseconds(unixMs);
  epoch.utcMsOfDay = static_cast<std::uint32_t>(((unixMs % kMsPerDay) + kMsPerDay) % kMsPerDay);
}

}  // namespace GnssSim
