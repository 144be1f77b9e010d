#pragma once
// Periodic callbacks on one named worker thread. The worker calls the callbacks of every entry
// that has come due and sleeps until the earliest next due time (1000 ms when there is none).
// The program's services: "YQcoreTimer" and "YQcoreLazyTimer", both with a tolerance of 10 ms.
//
// Callbacks run with the service's lock held: once RemoveTimer returns, the removed callbacks are
// not called again. A callback may add or remove timers of its own service; the changes count
// from the next tick, except that a removed callback is not called later in the running tick.
// A callback that throws is reported and the others go on.

#include "Utils/Threads/IRunnable.h"
#include "Utils/Timers/ITimerService.h"
#include "Utils/Timers/TimerSchedule.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace Util {

class Thread;

constexpr const char* kCoreTimerName = "YQcoreTimer";
constexpr const char* kCoreLazyTimerName = "YQcoreLazyTimer";
constexpr int kCoreTimerToleranceMs = 10;

class TimerService : public ITimerService, public IRunnable {
 public:
  static constexpr int kIdleSleepMs = 1000;

  TimerService(const std::string& name, int toleranceMs);
  ~TimerService() override;

  // Starts the worker and waits (bounded) until it has begun.
  void Start() override;
  // Wakes the worker at once and joins it.
  bool Stop(int timeoutMs) override;
  bool IsStopRequested() override;
  void SetPaused(bool paused) override;
  bool WaitIdle(int timeoutMs) override;
  bool AddTimer(int periodMs, TimerCallback callback) override;
  void RemoveTimer(const void* owner) override;

  void Run() override;

  // One tick at the given time: calls the due callbacks, returns the next due time (0: none).
  std::int64_t Tick(std::int64_t now);

 private:
  void SleepFor(std::int64_t milliseconds);
  void Wake();
  void CallOne(const TimerCallback& callback);

  std::recursive_mutex lock_;
  TimerSchedule schedule_;
  std::vector<TimerCallback> scratch_;
  bool ticking_ = false;
  std::set<const void*> removedDuringTick_;
  std::atomic<bool> paused_{false};
  std::atomic<bool> busy_{false};
  std::mutex wakeLock_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  bool wakePending_ = false;
  std::unique_ptr<Thread> worker_;
};

}  // namespace Util
