// The back-off of failed logins on its own clock: per peer, and over all peers together, so that
// a flood from ever new addresses gets no more guesses through than a handful of peers.

#include "NetworkServices/Services/LoginBackoff.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TCPServer {
namespace {

using Clock = LoginBackoff::Clock;
using std::chrono::milliseconds;

// Each peer guesses whenever its prompt may come, for `length`, looked at every 100 ms; the
// guesses that got through, per peer.
std::vector<int> Flood(LoginBackoff& backoff, int peers, std::chrono::seconds length) {
  std::vector<int> guesses(static_cast<std::size_t>(peers), 0);
  const Clock::time_point start{std::chrono::hours(1)};
  for (Clock::time_point now = start; now < start + length; now += milliseconds(100)) {
    for (int peer = 0; peer < peers; ++peer) {
      const std::string address = "127.0." + std::to_string(peer / 250) + "." + std::to_string(1 + peer % 250);
      if (backoff.NotBefore(address, now) > now) continue;
      backoff.OnFailure(address, now);
      ++guesses[static_cast<std::size_t>(peer)];
    }
  }
  return guesses;
}

int Sum(const std::vector<int>& values) {
  int sum = 0;
  for (int value : values) sum += value;
  return sum;
}

TEST(LoginBackoffTest, OnePeerGetsFourGuessesIn30Seconds) {
  LoginBackoff backoff;
  // At 0, 2, 6 and 14 s; the next waits until 30 s.
  EXPECT_EQ(Flood(backoff, 1, std::chrono::seconds(30)), std::vector<int>{4});
}

TEST(LoginBackoffTest, AFloodFromManyAddressesIsBoundOverAllPeers) {
  // More peers than the table remembers, and fewer: the bound is the same.
  for (int peers : {20, 200, 400, 1000}) {
    SCOPED_TRACE(peers);
    LoginBackoff backoff;
    const int through = Sum(Flood(backoff, peers, std::chrono::seconds(30)));
    EXPECT_LE(through, LoginBackoff::kAllPeersBurst + 30 / LoginBackoff::kAllPeersInterval.count() + 1);
    EXPECT_GE(through, LoginBackoff::kAllPeersBurst);
  }
}

TEST(LoginBackoffTest, TheLimitOverAllPeersPassesOnceTheFloodEnds) {
  LoginBackoff backoff;
  Flood(backoff, 400, std::chrono::seconds(30));
  const Clock::time_point after = Clock::time_point{std::chrono::hours(1)} + std::chrono::seconds(30);
  // A peer that took no part waits at most for the limit to pay off its last interval.
  EXPECT_LE(backoff.NotBefore("10.0.0.9", after), after + LoginBackoff::kAllPeersInterval);
  EXPECT_LE(backoff.NotBefore("10.0.0.9", after + LoginBackoff::kAllPeersInterval), after + LoginBackoff::kAllPeersInterval);
}

}  // namespace
}  // namespace TCPServer
