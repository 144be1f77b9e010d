#pragma once
// The program's wall clock: the host's UTC clock plus a program-wide offset. The host clock is
// never changed; "setting the system time" moves the offset, so every time function of the library
// follows it. Tests replace the host source with their own.

#include "Utils/Time/SystemTime.h"

#include <cstdint>
#include <functional>

namespace Util {

// Milliseconds since 1970-01-01 00:00 UTC, offset applied.
std::int64_t WallClockNowMs();

// UTC and local calendar time of the wall clock.
void GetSystemTime(SYSTEMTIME& out);
void GetLocalTime(SYSTEMTIME& out);

// Moves the program-wide offset so that the wall clock reads the given UTC time now. False (and no
// change) for a record that is not a valid date.
bool SetSystemTime(const SYSTEMTIME& utc);

// The present offset in milliseconds (wall clock minus host clock).
std::int64_t GetWallClockOffsetMs();

// Replaces the host source (milliseconds since 1970 UTC); an empty function restores the host
// clock. The offset is reset to 0 either way.
void SetWallClockSource(std::function<std::int64_t()> source);

}  // namespace Util
