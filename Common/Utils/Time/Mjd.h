#pragma once
// Modified Julian Day numbers (days since 1858-11-17 00:00) and their calendar dates, the day
// numbering in which the library and the map-database records keep dates. As a double the value
// carries the fraction of the day (one millisecond is kMjdMillisecond).
//
// The date arithmetic counts every fourth year as a leap year, so it is exact from 1901-01-01 to
// 2099-12-31 (day numbers 15385 to 88068); MjdToDate is its inverse from 1979-12-31 onwards.

#include "Utils/Time/SystemTime.h"

#include <cstdint>

namespace Util {

constexpr double kMjdMillisecond = 1.1574074074074074e-8;
constexpr int kMsPerDay = 86400000;

// 1-based day of the year.
std::uint16_t DayOfYear(int year, int month, int day);
int DateToMjd(int year, std::uint8_t month, std::uint8_t day);
// A negative day number gives 0, 0, 0.
void MjdToDate(int mjd, int& year, int& month, int& day);

double SystemTimeToMjd(const SYSTEMTIME& time);
// Clears the record, fills date and time; wDayOfWeek becomes 0xFFFF.
void MjdToSystemTime(double mjd, SYSTEMTIME& out);
SYSTEMTIME MjdToSystemTime(double mjd);
// As MjdToSystemTime, but leaves wDayOfWeek as it is.
void MjdToCalendar(double mjd, SYSTEMTIME& out);
void DayMsToCalendar(int msOfDay, int mjd, SYSTEMTIME& out);
// Day number and milliseconds of the day, rounded to the nearest millisecond.
void SplitMjd(double mjd, int& day, int& msOfDay);

// Week counted from Sunday 1999-08-22 00:00 (GPS weeks after their first rollover) and
// milliseconds into the week; fills all eight fields.
void WeekTimeToSystemTime(std::uint32_t week, std::uint32_t msOfWeek, SYSTEMTIME& out);

// The wall clock's UTC time as a day number with its fraction.
double NowMjd();

}  // namespace Util
