/*
 * Implements the waits behind ISleeper: two classes block the calling thread, while ManualSleeper
 * only appends to a list under its mutex.
 */
#include "Utils/Time/Sleeper.h"

#include <chrono>
#include <numeric>
#include <thread>

namespace Util {

void RealSleeper::SleepMs(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void RealSleeper::SleepUnlessMs(int ms, const std::atomic<bool>& cancel) {
  // In slices: the flag is looked at every 10 ms at most.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  // The end is fixed before the loop, so slices that oversleep do not add up. A flag already set
  // returns without sleeping.
  while (!cancel.load()) {
    const auto left = end - std::chrono::steady_clock::now();
    if (left <= std::chrono::steady_clock::duration::zero()) return;
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(left, std::chrono::milliseconds(10)));
  }
}

void ScaledSleeper::SleepMs(int ms) {
  // Fractional milliseconds keep short waits from vanishing: 3 ms at 0.01 sleeps 0.03 ms, not 0.
  const auto scaled = std::chrono::duration<double, std::milli>(ms * factor_);
  if (scaled.count() > 0) std::this_thread::sleep_for(scaled);
}

void ManualSleeper::SleepMs(int ms) {
  std::lock_guard<std::mutex> guard(lock_);
  waits_.push_back(ms);
}

std::vector<int> ManualSleeper::Waits() const {
  std::lock_guard<std::mutex> guard(lock_);
  return waits_;
}

long long ManualSleeper::TotalMs() const {
  std::lock_guard<std::mutex> guard(lock_);
  // The 0LL start value makes the sum run in long long, so many waits cannot overflow an int.
  return std::accumulate(waits_.begin(), waits_.end(), 0LL);
}

void ManualSleeper::Clear() {
  std::lock_guard<std::mutex> guard(lock_);
  waits_.clear();
}

ISleeper& DefaultSleeper() {
  static RealSleeper sleeper;
  return sleeper;
}

}  // namespace Util
