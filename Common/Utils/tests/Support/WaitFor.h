#pragma once
// Polling for what another thread makes true, for the tests of threads and timers.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <thread>

namespace TestSupport {

// Polls the condition until it holds or limitMs have passed; true when it held. Between two looks
// it only yields the processor, so it returns as soon as the other thread has made the condition
// true; the limit is a bound for a failing test, never a pause, so it is generous: a loaded CI
// machine may deschedule the other thread for seconds.
template <class Condition>
bool WaitFor(Condition condition, int limitMs = 10000) {
  using Clock = std::chrono::steady_clock;
  const auto end = Clock::now() + std::chrono::milliseconds(limitMs);
  while (!condition()) {
    if (Clock::now() > end) return false;
    std::this_thread::yield();
  }
  return true;
}

// The threads the process has now: a run that ends shows as one less.
inline std::size_t ThreadCount() {
  std::size_t count = 0;
  for (auto it = std::filesystem::directory_iterator("/proc/self/task");
       it != std::filesystem::directory_iterator(); ++it)
    ++count;
  return count;
}

}  // namespace TestSupport
