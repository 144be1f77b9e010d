#pragma once
// Polling for what another thread makes true, for the tests of threads and timers.

#include <chrono>
#include <thread>

namespace TestSupport {

// Polls the condition (every millisecond, in real time) until it holds or limitMs have passed;
// true when it held.
template <class Condition>
bool WaitFor(Condition condition, int limitMs = 2000) {
  using Clock = std::chrono::steady_clock;
  const auto end = Clock::now() + std::chrono::milliseconds(limitMs);
  while (!condition()) {
    if (Clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace TestSupport
