#include "GnssTime.h"

#include "Utils/Time/TimeScales.h"

namespace GnssSim {
namespace {

constexpr std::int64_t kUnixDaysAtGpsEpoch = 3657;  // 1980-01-06
constexpr int kMjdAtUnixEpoch = 40587;

}  // namespace

std::int64_t DaysFromCivil(int year, int month, int day) {
  year -= month <= 2 ? 1 : 0;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(year - era * 400);
  const unsigned doy = static_cast<unsigned>((153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1);
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

CalendarTime CivilFromMilliseconds(std::int64_t ms) {
  std::int64_t days = ms / kMsPerDay;
  std::int64_t rest = ms % kMsPerDay;
  if (rest < 0) {
    rest += kMsPerDay;
    --days;
  }
  const std::int64_t z = days + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  CalendarTime t;
  t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  t.year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (t.month <= 2 ? 1 : 0));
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
  const std::int64_t unixMs = gpsMs + kUnixDaysAtGpsEpoch * kMsPerDay - leap * 1000LL;
  epoch.utc = CivilFromMilliseconds(unixMs);
  epoch.utcMsOfDay = static_cast<std::uint32_t>(((unixMs % kMsPerDay) + kMsPerDay) % kMsPerDay);
}

}  // namespace GnssSim
