#include "NetworkServices/Ntrip/ReconnectBackoff.h"

#include <algorithm>

namespace Ntrip {

std::int64_t ReconnectBackoff::NextDelayMs(std::int64_t connectedMs) {
  if (connectedMs >= kResetAfterMs) nextMs_ = kFirstMs;
  const std::int64_t delay = nextMs_;
  nextMs_ = std::min(nextMs_ * 2, kLongestMs);
  return delay;
}

}  // namespace Ntrip
