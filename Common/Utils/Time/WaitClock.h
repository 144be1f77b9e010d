#pragma once
// The clock a time-out reads (every receiver connection's, the NTRIP links', the test caster's). Waits are "wait until this instant or
// until the condition holds", so a test drives the time-outs with a manual clock and never sleeps:
// advancing the manual clock wakes every wait in progress, which then looks at the new time.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>

namespace Util {

class IWaitClock {
 public:
  virtual ~IWaitClock() = default;
  // Milliseconds of a monotonic scale.
  virtual std::int64_t NowMs() const = 0;
  // With `lock` held on the mutex that guards what `done` reads: waits on `signal` until `done`
  // holds or the clock has reached `deadlineMs`. Answers done() as last seen.
  virtual bool WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& signal,
                         std::int64_t deadlineMs, const std::function<bool()>& done) = 0;

  bool WaitFor(std::unique_lock<std::mutex>& lock, std::condition_variable& signal, std::int64_t ms,
               const std::function<bool()>& done) {
    return WaitUntil(lock, signal, NowMs() + ms, done);
  }
};

// Real time (the host's monotonic clock).
class SteadyWaitClock : public IWaitClock {
 public:
  std::int64_t NowMs() const override;
  bool WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& signal, std::int64_t deadlineMs,
                 const std::function<bool()>& done) override;
};

// Time that moves only when a test moves it. A wait that nobody ends still gives up after a
// minute of real time, so a fault under test fails its test instead of hanging the suite.
class ManualWaitClock : public IWaitClock {
 public:
  static constexpr int kRealTimeLimitMs = 60000;

  std::int64_t NowMs() const override;
  bool WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& signal, std::int64_t deadlineMs,
                 const std::function<bool()>& done) override;
  void Advance(std::int64_t ms);
  // How many waits are in progress (a test advances once the code under test is waiting).
  int WaiterCount() const;
  // Blocks until at least `count` waits are in progress (true), or until limitMs of real time
  // have passed (false: a bound for a failing test, never a pause).
  bool AwaitWaiters(int count = 1, int limitMs = kRealTimeLimitMs) const;

 private:
  mutable std::mutex lock_;
  mutable std::condition_variable waitersChanged_;
  std::int64_t now_ = 1;  // 0 reads as "no activity" in the waiters
  std::multiset<std::condition_variable*> waiters_;
};

// The process's real-time clock, shared by every connection that is given none.
std::shared_ptr<IWaitClock> GetSteadyWaitClock();

}  // namespace Util
