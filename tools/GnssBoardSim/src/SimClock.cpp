/*
 * Reads the steady clock in milliseconds, or moves a hand-stepped time forward and then tells a
 * single listener about the jump.
 */
#include "SimClock.h"

#include <chrono>

namespace GnssSim {

std::int64_t SteadySimClock::NowMs() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void ManualSimClock::Advance(std::int64_t ms) {
  now_.fetch_add(ms);
  std::function<void()> listener;
  {
    std::lock_guard<std::mutex> guard(lock_);
    listener = listener_;
  }
  // Called outside the lock, so a listener that sets or clears the listener does not deadlock.
  if (listener) listener();
}

void ManualSimClock::SetAdvanceListener(std::function<void()> listener) {
  std::lock_guard<std::mutex> guard(lock_);
  listener_ = std::move(listener);
}

}  // namespace GnssSim
