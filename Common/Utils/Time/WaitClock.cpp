/*
 * Provides two clocks for timed condition waits: one follows the steady clock, the other moves
 * only through Advance. A manual wait registers its condition variable, then alternates between
 * testing the condition and sleeping briefly until the condition holds, the manual deadline
 * arrives or the real-time limit expires. Advance signals the registered variables, and
 * AwaitWaiters lets a test hold back until enough waits are registered.
 */
#include "Utils/Time/WaitClock.h"

#include <chrono>

namespace Util {

std::int64_t SteadyWaitClock::NowMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool SteadyWaitClock::WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& signal,
                                std::int64_t deadlineMs, const std::function<bool()>& done) {
  // Rebuilds a time point from the same epoch NowMs counts from, so the deadline must come from
  // this clock's scale, not from wall time.
  const auto deadline = std::chrono::steady_clock::time_point(std::chrono::milliseconds(deadlineMs));
  return signal.wait_until(lock, deadline, done);
}

std::int64_t ManualWaitClock::NowMs() const {
  std::lock_guard<std::mutex> guard(lock_);
  return now_;
}

bool ManualWaitClock::WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& signal,
                                std::int64_t deadlineMs, const std::function<bool()>& done) {
  {
    // The caller's mutex is already held here, so the order is caller's mutex first, then lock_.
    // This guard ends before done() and NowMs() run, because NowMs() takes the non-recursive lock_
    // itself.
    std::lock_guard<std::mutex> guard(lock_);
    waiters_.insert(&signal);
  }
  waitersChanged_.notify_all();
  bool result = done();
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(kRealTimeLimitMs);
  while (!result && NowMs() < deadlineMs && std::chrono::steady_clock::now() < giveUp) {
    // Advance notifies without the caller's mutex, so a notification can fall between the test
    // above and the wait: the short real-time bound only catches that case, it measures nothing.
    signal.wait_for(lock, std::chrono::milliseconds(20));
    result = done();
  }
  std::lock_guard<std::mutex> guard(lock_);
  // Erasing by iterator removes one registration; erasing by key would also drop other waits
  // sharing this condition variable.
  waiters_.erase(waiters_.find(&signal));
  return result;
}

void ManualWaitClock::Advance(std::int64_t ms) {
  // Held across the notifications: a waiter must take lock_ to deregister, so it cannot return and
  // let its condition variable be destroyed while the pointer is in use here.
  std::lock_guard<std::mutex> guard(lock_);
  now_ += ms;
  for (std::condition_variable* waiter : waiters_) waiter->notify_all();
}

bool ManualWaitClock::AwaitWaiters(int count, int limitMs) const {
  std::unique_lock<std::mutex> guard(lock_);
  return waitersChanged_.wait_for(guard, std::chrono::milliseconds(limitMs),
                                  [&] { return static_cast<int>(waiters_.size()) >= count; });
}

int ManualWaitClock::WaiterCount() const {
  std::lock_guard<std::mutex> guard(lock_);
  return static_cast<int>(waiters_.size());
}

std::shared_ptr<IWaitClock> GetSteadyWaitClock() {
  static const std::shared_ptr<IWaitClock> clock = std::make_shared<SteadyWaitClock>();
  return clock;
}

}  // namespace Util
