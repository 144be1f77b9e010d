#pragma once
// Day-time conversions between UTC, GPS time (weeks since 1980-01-06) and GLONASS time (Moscow
// days since 1979-12-31). GPS time runs ahead of UTC by the leap seconds inserted since 1980
// (0 s in 1980, 13 s in 1999-2005, 18 s since 2017), taken from the table of leap seconds for the
// date in question; GLONASS time is UTC + 3 h. Invalid inputs give -1 in the outputs; nothing
// throws.

#include <cstdint>

namespace Util {

// Time-scale codes of DateTimeToUtc and ConvertTimeWithinHour.
enum TimeScale { kScaleGps = 0, kScaleUtc = 1, kScaleGlonass = 2, kScaleUtc2 = 3 };

// GPS - UTC in seconds at a UTC instant (day number and milliseconds of that day).
int GpsUtcOffsetSecondsAtUtc(int mjd, int msOfUtcDay);
// GPS - UTC in seconds at a GPS instant (day number in GPS time and milliseconds of that day).
int GpsUtcOffsetSecondsAtGps(int gpsMjd, std::int64_t msOfGpsDay);
// The offset after the last leap second of the table.
int LatestGpsUtcOffsetSeconds();

void UtcToGpsTime(int mjd, int msOfUtcDay, int& week, int& msOfWeek);
void UtcToGpsTime(int mjd, int msOfUtcDay, std::uint16_t& week, int& msOfWeek);
// week must be the full count since 1980-01-06 (at least 1024); else mjd is -1 and the time of
// day is left as it was. A negative time gives -1 for it and leaves the week's day in mjd.
void GpsTimeToUtc(int week, int msOfWeek, int& mjd, int& msOfUtcDay);
void GpsSecondsToUtc(int week, double secondsOfWeek, int& mjd, double& secondsOfUtcDay);

// With dayInFourYearPeriod the day is 1-1461 within the four years from January 1 of a leap year.
void UtcToGlonassTime(int mjd, int msOfUtcDay, int& day, int& msOfMoscowDay, bool dayInFourYearPeriod);
void UtcToGlonassTime(int mjd, int msOfUtcDay, std::uint16_t& day, int& msOfMoscowDay,
                      bool dayInFourYearPeriod);
// day must be the full count since 1979-12-31 (above 1460); else mjd is -1.
void GlonassTimeToUtc(int day, int msOfMoscowDay, int& mjd, int& msOfUtcDay);
void GlonassSecondsToUtc(int day, double secondsOfMoscowDay, int& mjd, double& secondsOfUtcDay);

// mjd -1 without a year; a time that falls into the day before makes mjd one less, -1 included.
void DateTimeToUtc(int year, int month, int day, int msOfDay, int scale, int& mjd, int& msOfUtcDay);
// Converts milliseconds within an hour between scales (GLONASS and UTC differ by whole hours);
// GPS uses the latest offset of the table.
void ConvertTimeWithinHour(int fromScale, int ms, int toScale, int& out);

}  // namespace Util
