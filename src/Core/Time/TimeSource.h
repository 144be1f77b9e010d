#pragma once
// The time shown and recorded, by the user's choice: local time, UTC or the receiver's time.
// The time type and the 24-hour flag belong to the device's system state, which the setting
// mapper of "Stng/Time/SystemTime/Type" writes; until the program installs readers over that
// state they are read from the settings directly.

#include <cstdint>
#include <functional>
#include <string>

#include "Utils/Time/SystemTime.h"

enum TimeType { kLocalTimeType = 0, kUtcTimeType = 1, kGpsTimeType = 2 };

// The year that marks a time as invalid (every other field 0).
constexpr std::uint16_t kInvalidTimeYear = 65535;

namespace Core {
using TimeTypeReader = std::function<int()>;
using Hour24Reader = std::function<bool()>;
// Fills the date and time of the receiver's last epoch; false when there is none.
using LastEpochTimeReader = std::function<bool(SYSTEMTIME&)>;
// Empty functions restore the defaults (settings; no receiver epoch).
void SetTimeTypeReader(TimeTypeReader reader);
void SetHour24Reader(Hour24Reader reader);
void SetLastEpochTimeReader(LastEpochTimeReader reader);
// "Local" 0, "UTC" 1, "GPS" 2, anything else 0.
int TimeTypeOfText(const std::wstring& text);
bool IsHour24();
}  // namespace Core

int GetTimeType();
void GetCurrentTime(SYSTEMTIME& out);
void GetLastReceiverPosition(SYSTEMTIME& out);

template <class T>
T SelectByTimeType(const T& local, const T& utc, const T& gps) {
  switch (GetTimeType()) {
    case kUtcTimeType:
      return utc;
    case kGpsTimeType:
      return gps;
    default:
      return local;
  }
}

void MakeInvalidTime(SYSTEMTIME& out);
bool IsValidTime(const SYSTEMTIME& time);
// 27 January 2011, a Thursday, 00:00:00.000.
void MakeReferenceTime(SYSTEMTIME& out);

// End minus start in milliseconds.
std::int64_t SystemTimeSpanMs(const SYSTEMTIME& start, const SYSTEMTIME& end);
std::int64_t FileTimeSpanMs(const FILETIME& start, const FILETIME& end);
