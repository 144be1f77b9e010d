/*
 * Keeps two login limits, one per peer and one shared by all, and answers the later of them as the
 * earliest time for a prompt. OnFailure pushes both forward, while OnSuccess clears only the
 * peer's own. The public methods take the lock and the Locked helpers count on it being held,
 * since the mutex is not recursive.
 */
#include "NetworkServices/Services/LoginBackoff.h"

#include <algorithm>

namespace TCPServer {

LoginBackoff::Clock::time_point LoginBackoff::NotBefore(const std::string& peer, Clock::time_point now) {
  std::lock_guard<std::mutex> guard(lock_);
  ForgetOldLocked(now);
  const auto found = peers_.find(peer);
  const Clock::time_point own = found == peers_.end() ? Clock::time_point{} : found->second.until;
  return std::max(own, AllPeersNotBeforeLocked());
}

LoginBackoff::Clock::time_point LoginBackoff::AllPeersNotBeforeLocked() const {
  if (allPeersPaidUntil_ == Clock::time_point{}) return {};
  // The burst is worth 16 times 2 s. After 16 failures at one moment the paid time is 32 s ahead
  // and nobody waits; the 17th makes it 34 s, so everyone waits 2 s.
  return allPeersPaidUntil_ - std::chrono::duration_cast<Clock::duration>(kAllPeersInterval * kAllPeersBurst);
}

LoginBackoff::Clock::time_point LoginBackoff::OnFailure(const std::string& peer, Clock::time_point now) {
  std::lock_guard<std::mutex> guard(lock_);
  ForgetOldLocked(now);
  // Only a new peer needs room; a known one reuses its entry.
  if (peers_.size() >= kMaxPeers && peers_.find(peer) == peers_.end()) {
    const auto oldest = std::min_element(peers_.begin(), peers_.end(), [](const auto& a, const auto& b) {
      return a.second.until < b.second.until;
    });
    peers_.erase(oldest);
  }
  Entry& entry = peers_[peer];
  ++entry.failures;
  auto delay = std::chrono::duration_cast<Clock::duration>(kFirstDelay);
  // Failure 1 gives 2 s, failure 2 gives 4 s and failure 6 reaches 64 s, where the loop stops, so
  // a high count cannot overflow the delay.
  for (int i = 1; i < entry.failures && delay < kMaxDelay; ++i) delay *= 2;
  delay = std::min(delay, std::chrono::duration_cast<Clock::duration>(kMaxDelay));
  entry.until = std::max(entry.until, now + delay);
  entry.last = now;
  allPeersPaidUntil_ = std::max(allPeersPaidUntil_, now) + std::chrono::duration_cast<Clock::duration>(kAllPeersInterval);
  return std::max(entry.until, AllPeersNotBeforeLocked());
}

void LoginBackoff::OnSuccess(const std::string& peer) {
  std::lock_guard<std::mutex> guard(lock_);
  peers_.erase(peer);
}

void LoginBackoff::ForgetOldLocked(Clock::time_point now) {
  for (auto it = peers_.begin(); it != peers_.end();) {
    if (now - it->second.last >= kForgetAfter && now >= it->second.until)
      it = peers_.erase(it);
    else
      ++it;
  }
}

}  // namespace TCPServer
