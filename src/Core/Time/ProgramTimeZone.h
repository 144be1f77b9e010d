#pragma once
// The program's own time zone. The device's zone is a fixed bias without daylight-saving rules
// chosen by the user; applying it must never touch the host's clock or zone, so the program keeps
// it here and its local time is the wall clock's UTC minus the bias. Until a zone is applied the
// local time follows the host's zone rules.

#include <cstdint>

#include "Utils/Time/SystemTime.h"

struct TIME_ZONE_INFORMATION {
  std::int32_t Bias;  // minutes; UTC = local time + bias
  wchar_t StandardName[32];
  SYSTEMTIME StandardDate;
  std::int32_t StandardBias;
  wchar_t DaylightName[32];
  SYSTEMTIME DaylightDate;
  std::int32_t DaylightBias;
};

namespace Core {

// False (nothing changed) for a bias beyond ±24 hours.
bool SetTimeZoneInformation(const TIME_ZONE_INFORMATION& zone);
// False while no zone has been applied (the record is then zeroed).
bool GetTimeZoneInformation(TIME_ZONE_INFORMATION& zone);
// Back to the host's zone rules (tests).
void ClearTimeZoneInformation();

// The program's local time: UTC of the wall clock minus the applied bias.
void GetLocalTime(SYSTEMTIME& out);
// UTC of the wall clock.
void GetSystemTime(SYSTEMTIME& out);

}  // namespace Core
