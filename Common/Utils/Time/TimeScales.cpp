/*
 * Converts a day number and time of day between UTC, GPS and GLONASS time. The GPS routes look up
 * the leap-second offset for the instant in question, in UTC or in GPS time according to the
 * direction; the GLONASS routes apply a fixed three hours. Each then carries into the neighbouring
 * day when the shift crosses midnight. Day and time are mostly judged separately, so one can be -1
 * while the other is still converted. The only shared data is the constant table.
 */
#include "Utils/Time/TimeScales.h"

#include "Utils/Time/Mjd.h"

#include <cmath>
#include <iterator>

namespace Util {
namespace {

constexpr int kMjdOfGpsEpoch = 44244;        // 1980-01-06
// Makes 1980-01-01 day 1, the first day of a leap year, which the four-year numbering relies on.
constexpr int kMjdOfGlonassDayZero = 44238;  // 1979-12-31
constexpr int kMoscowOffsetMs = 3 * 3600 * 1000;
// GPS satellites broadcast the week modulo 1024, so a smaller number may be such a remainder and
// does not fix a date.
constexpr int kMinFullGpsWeek = 1024;
// Serves both as the length of four years in days and as the lowest day taken as a full count.
constexpr int kMinFullGlonassDay = 1461;

struct LeapSecond {
  int year;
  int month;  // the new offset holds from the first of this month, 00:00 UTC
  int gpsMinusUtc;
};

// Leap seconds since the GPS epoch (IERS Bulletin C). Add a row when a new one is announced.
constexpr LeapSecond kLeapSeconds[] = {
    {1981, 7, 1},  {1982, 7, 2},  {1983, 7, 3},  {1985, 7, 4},  {1988, 1, 5},  {1990, 1, 6},
    {1991, 1, 7},  {1992, 7, 8},  {1993, 7, 9},  {1994, 7, 10}, {1996, 1, 11}, {1997, 7, 12},
    {1999, 1, 13}, {2006, 1, 14}, {2009, 1, 15}, {2012, 7, 16}, {2015, 7, 17}, {2017, 1, 18},
};

int MjdOfLeap(const LeapSecond& leap) {
  return DateToMjd(leap.year, static_cast<std::uint8_t>(leap.month), 1);
}

bool IsValidScale(int scale) { return scale >= kScaleGps && scale <= kScaleUtc2; }

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

int GpsUtcOffsetSecondsAtUtc(int mjd, int msOfUtcDay) {
  const std::int64_t instant = static_cast<std::int64_t>(mjd) * kMsPerDay + msOfUtcDay;
  int offset = 0;
  // The rows must stay in ascending order, since the loop stops at the first one still ahead.
  // Before July 1981 none applies and the offset is 0.
  for (const LeapSecond& leap : kLeapSeconds) {
    if (instant < static_cast<std::int64_t>(MjdOfLeap(leap)) * kMsPerDay) break;
    offset = leap.gpsMinusUtc;
  }
  return offset;
}

int GpsUtcOffsetSecondsAtGps(int gpsMjd, std::int64_t msOfGpsDay) {
  const std::int64_t instant = static_cast<std::int64_t>(gpsMjd) * kMsPerDay + msOfGpsDay;
  int offset = 0;
  for (const LeapSecond& leap : kLeapSeconds) {
    // In GPS time the change happens when the new offset has already been counted.
    const std::int64_t change =
        static_cast<std::int64_t>(MjdOfLeap(leap)) * kMsPerDay + leap.gpsMinusUtc * 1000LL;
    // The 2017 row takes effect at 00:00:18 GPS time on 2017-01-01; until then the offset is 17.
    if (instant < change) break;
    offset = leap.gpsMinusUtc;
  }
  return offset;
}

int LatestGpsUtcOffsetSeconds() { return std::prev(std::end(kLeapSeconds))->gpsMinusUtc; }

void UtcToGpsTime(int mjd, int msOfUtcDay, int& week, int& msOfWeek) {
  int c = mjd - kMjdOfGpsEpoch;
  if (c < 0) {
    // msOfWeek is not written on this path.
    week = -1;
    return;
  }
  if (msOfUtcDay < 0) {
    msOfWeek = -1;
    week = c / 7;
    return;
  }
  const int t = msOfUtcDay + GpsUtcOffsetSecondsAtUtc(mjd, msOfUtcDay) * 1000;
  // The last seconds of a UTC day already belong to the next GPS day, so the carry comes before
  // the split into weeks. Day 57754 at 0 ms gives c = 13510 and t = 18000: week 1930, 18000 ms.
  c += t / kMsPerDay;
  week = c / 7;
  msOfWeek = (t % kMsPerDay) + (c % 7) * kMsPerDay;
}

void UtcToGpsTime(int mjd, int msOfUtcDay, std::uint16_t& week, int& msOfWeek) {
  int fullWeek = 0;
  UtcToGpsTime(mjd, msOfUtcDay, fullWeek, msOfWeek);
  // A week of -1 becomes 65535 here.
  week = static_cast<std::uint16_t>(fullWeek);
}

// A week below 1024 is not a full week count: the day is -1 and the time of day is left as the
// caller had it (a negative time still writes -1). A negative time still names its week's day.
void GpsTimeToUtc(int week, int msOfWeek, int& mjd, int& msOfUtcDay) {
  const bool fullWeek = week >= kMinFullGpsWeek;
  const int gpsMjd = week * 7 + kMjdOfGpsEpoch + msOfWeek / kMsPerDay;
  mjd = fullWeek ? gpsMjd : -1;
  if (msOfWeek < 0) {
    msOfUtcDay = -1;
    return;
  }
  if (!fullWeek) return;
  const int msOfGpsDay = msOfWeek % kMsPerDay;
  msOfUtcDay = msOfGpsDay - GpsUtcOffsetSecondsAtGps(gpsMjd, msOfGpsDay) * 1000;
  // The first seconds of a GPS day are still the UTC day before. Week 1930 at 0 ms is day 57754
  // with offset 17: -17000 becomes 86383000 on day 57753, or 23:59:43.
  if (msOfUtcDay < 0) {
    msOfUtcDay += kMsPerDay;
    --mjd;
  }
}

void GpsSecondsToUtc(int week, double secondsOfWeek, int& mjd, double& secondsOfUtcDay) {
  const bool fullWeek = week >= kMinFullGpsWeek;
  // Written as a negation so that NaN is refused together with negative times.
  if (!(secondsOfWeek >= 0.0)) {
    mjd = fullWeek ? week * 7 + kMjdOfGpsEpoch : -1;
    secondsOfUtcDay = -1.0;
    return;
  }
  if (!fullWeek) {
    mjd = -1;
    return;
  }
  const double days = std::floor(secondsOfWeek / 86400.0);
  const int gpsMjd = week * 7 + kMjdOfGpsEpoch + static_cast<int>(days);
  const double secondsOfGpsDay = secondsOfWeek - days * 86400.0;
  mjd = gpsMjd;
  // Only the table lookup is cut to milliseconds; the result keeps its finer fraction.
  secondsOfUtcDay =
      secondsOfGpsDay - GpsUtcOffsetSecondsAtGps(gpsMjd, static_cast<std::int64_t>(secondsOfGpsDay * 1000.0));
  if (secondsOfUtcDay < 0.0) {
    secondsOfUtcDay += 86400.0;
    --mjd;
  }
}

void UtcToGlonassTime(int mjd, int msOfUtcDay, int& day, int& msOfMoscowDay, bool dayInFourYearPeriod) {
  day = mjd < 0 ? -1 : mjd - kMjdOfGlonassDayZero;
  if (msOfUtcDay < 0) {
    msOfMoscowDay = -1;
  } else {
    const int utcPart = msOfUtcDay % kMsPerDay;
    // True from 21:00 UTC, when Moscow is already in the next day: 75600000 ms becomes 0 ms of day
    // + 1. An invalid day stays -1.
    if (utcPart > kMsPerDay - kMoscowOffsetMs - 1) {
      msOfMoscowDay = utcPart - (kMsPerDay - kMoscowOffsetMs);
      if (day >= 0) ++day;
    } else {
      msOfMoscowDay = utcPart + kMoscowOffsetMs;
    }
  }
  if (dayInFourYearPeriod && day >= 0) {
    day %= kMinFullGlonassDay;
    // The period runs from 1 to 1461, not from 0: day 1461 stays 1461 and day 1462 becomes 1.
    if (day == 0) day = kMinFullGlonassDay;
  }
}

void UtcToGlonassTime(int mjd, int msOfUtcDay, std::uint16_t& day, int& msOfMoscowDay,
                      bool dayInFourYearPeriod) {
  int fullDay = 0;
  UtcToGlonassTime(mjd, msOfUtcDay, fullDay, msOfMoscowDay, dayInFourYearPeriod);
  day = static_cast<std::uint16_t>(fullDay);
}

void GlonassTimeToUtc(int day, int msOfMoscowDay, int& mjd, int& msOfUtcDay) {
  mjd = day < kMinFullGlonassDay ? -1 : day + kMjdOfGlonassDayZero;
  if (msOfMoscowDay < 0) {
    msOfUtcDay = -1;
    return;
  }
  msOfUtcDay = msOfMoscowDay % kMsPerDay - kMoscowOffsetMs;
  // 01:00 in Moscow is 3600000 - 10800000 = -7200000, which becomes 79200000, 22:00 UTC of the day
  // before. The test on mjd keeps an invalid day at exactly -1.
  if (msOfUtcDay < 0) {
    msOfUtcDay += kMsPerDay;
    if (mjd >= 0) --mjd;
  }
}

void GlonassSecondsToUtc(int day, double secondsOfMoscowDay, int& mjd, double& secondsOfUtcDay) {
  mjd = day < kMinFullGlonassDay ? -1 : day + kMjdOfGlonassDayZero;
  if (!(secondsOfMoscowDay >= 0.0)) {
    secondsOfUtcDay = -1.0;
    return;
  }
  // The same steps as GlonassTimeToUtc, in seconds, with fmod dropping whole days and keeping the
  // fraction.
  secondsOfUtcDay = std::fmod(secondsOfMoscowDay, 86400.0) - kMoscowOffsetMs / 1000.0;
  if (secondsOfUtcDay < 0.0) {
    secondsOfUtcDay += 86400.0;
    if (mjd >= 0) --mjd;
  }
}

void DateTimeToUtc(int year, int month, int day, int msOfDay, int scale, int& mjd, int& msOfUtcDay) {
  mjd = year > 0 ? DateToMjd(year, static_cast<std::uint8_t>(month), static_cast<std::uint8_t>(day)) : -1;
  if (msOfDay < 0 || !IsValidScale(scale)) {
    msOfUtcDay = -1;
    return;
  }
  int offsetMs = 0;
  if (scale == kScaleGps) {
    // Without a valid date, a day later than every row of the table selects the latest offset.
    const int gpsDay = mjd >= 0 ? mjd : DateToMjd(2100, 1, 1);
    offsetMs = GpsUtcOffsetSecondsAtGps(gpsDay, msOfDay) * 1000;
  } else if (scale == kScaleGlonass) {
    offsetMs = kMoscowOffsetMs;
  }
  msOfUtcDay = msOfDay - offsetMs;
  // The day before an invalid day is still negative, and so still invalid.
  if (msOfUtcDay < 0) {
    msOfUtcDay += kMsPerDay;
    --mjd;
  }
}

void ConvertTimeWithinHour(int fromScale, int ms, int toScale, int& out) {
  if (ms < 0 || !IsValidScale(fromScale) || !IsValidScale(toScale)) {
    out = -1;
    return;
  }
  const int gpsOffsetMs = LatestGpsUtcOffsetSeconds() * 1000;
  // 64 bits leave room for adding the offset to an ms near the top of the int range.
  std::int64_t value = ms;
  if (fromScale == kScaleGps && toScale != kScaleGps) value -= gpsOffsetMs;
  if (fromScale != kScaleGps && toScale == kScaleGps) value += gpsOffsetMs;
  constexpr std::int64_t kHourMs = 3600000;
  // Wraps into 0-3599999, negative values included: GPS 5000 ms to UTC is -13000 and comes out as
  // 3587000. UTC and GLONASS need no shift, as whole hours vanish here.
  value -= FloorDiv(value, kHourMs) * kHourMs;
  out = static_cast<int>(value);
}

}  // namespace Util
