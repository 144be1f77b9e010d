/*
 * Settles which millisecond clock is used: the caller's function, or Util::GetTimeMs when that is
 * empty.
 */
#include "Devices/GnssReceiver/ReceiverHost.h"

#include "Utils/Time/Clock.h"

namespace WQRM {

std::function<std::int64_t()> ClockOrProgramClock(std::function<std::int64_t()> nowMs) {
  if (nowMs) return nowMs;
  return [] { return static_cast<std::int64_t>(Util::GetTimeMs()); };
}

}  // namespace WQRM
