#pragma once
// Failed logins counted per peer address, across every session of that peer: after each failure
// the peer's next prompt waits twice as long as the last (from the failure delay up to a cap), so
// reconnecting or opening more sessions buys an attacker no extra guesses. A login that succeeds
// clears its peer. Beside it one limit holds over all peers together: a burst of failures, then
// one failure each kAllPeersInterval on average, so guesses from ever new addresses (which the
// per-peer table, bounded, forgets) stay as few as from a handful. Safe to call from any thread.

#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>

namespace TCPServer {

class LoginBackoff {
 public:
  using Clock = std::chrono::steady_clock;

  static constexpr std::chrono::seconds kFirstDelay{2};
  static constexpr std::chrono::seconds kMaxDelay{64};
  // A peer whose last failure is this old starts afresh.
  static constexpr std::chrono::minutes kForgetAfter{10};
  // Peers remembered at most; beyond it the one whose back-off ended longest ago goes.
  static constexpr std::size_t kMaxPeers = 256;
  // Failures of all peers together: kAllPeersBurst at once, then one per kAllPeersInterval.
  static constexpr int kAllPeersBurst = 16;
  static constexpr std::chrono::seconds kAllPeersInterval{2};

  // The time before which the peer gets no prompt (a past time when it may go on).
  Clock::time_point NotBefore(const std::string& peer, Clock::time_point now);
  // Records one failure; answers the new NotBefore.
  Clock::time_point OnFailure(const std::string& peer, Clock::time_point now);
  void OnSuccess(const std::string& peer);

 private:
  struct Entry {
    int failures = 0;
    Clock::time_point until{};
    Clock::time_point last{};
  };
  void ForgetOldLocked(Clock::time_point now);
  Clock::time_point AllPeersNotBeforeLocked() const;

  std::mutex lock_;
  std::map<std::string, Entry> peers_;
  // The time the limit over all peers is paid up to: each failure adds one interval to it (from
  // now when it lies in the past); prompts wait while it is more than a burst ahead.
  Clock::time_point allPeersPaidUntil_{};
};

}  // namespace TCPServer
