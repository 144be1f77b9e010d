#pragma once
// The wait before the next connection attempt: 2 s, doubling up to 60 s, back to 2 s once a
// connection has lasted a minute.
#include <cstdint>

namespace Ntrip {

class ReconnectBackoff {
 public:
  static constexpr std::int64_t kFirstMs = 2000;
  static constexpr std::int64_t kLongestMs = 60000;
  static constexpr std::int64_t kResetAfterMs = 60000;

  // The wait after a connection that was up for `connectedMs` (0 when it never came up).
  std::int64_t NextDelayMs(std::int64_t connectedMs);

 private:
  std::int64_t nextMs_ = kFirstMs;
};

}  // namespace Ntrip
