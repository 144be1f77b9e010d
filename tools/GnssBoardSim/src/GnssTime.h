#pragma once
// Calendar and GPS time arithmetic of the simulated board.

#include "EpochSnapshot.h"

#include <cstdint>

namespace GnssSim {

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(int year, int month, int day);
CalendarTime CivilFromMilliseconds(std::int64_t msSince1970);

// GPS milliseconds since 1980-01-06 of a UTC instant (leap seconds from the utility table).
std::int64_t GpsMsFromUtc(const CalendarTime& utc);
// Fills the time fields of `epoch` for a GPS instant.
void FillEpochTime(std::int64_t gpsMs, EpochSnapshot& epoch);

constexpr std::int64_t kMsPerDay = 86400000;
constexpr std::int64_t kMsPerWeek = 7 * kMsPerDay;
// The board's "GT" week counts from 1999-08-22 (GPS week 1024).
constexpr int kBoardWeekOffset = 1024;

}  // namespace GnssSim
