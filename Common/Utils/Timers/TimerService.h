#pragma once
// Periodic callbacks on one named worker thread. The worker calls the callbacks of every entry
// that has come due and sleeps until the earliest next due time (1000 ms when there is none).
// The program's services: "YQcoreTimer" and "YQcoreLazyTimer", both with a tolerance of 10 ms.
//
// Callbacks run with the service's lock held: once RemoveTimer returns, the removed callbacks are
// not called again. A callback may add or remove timers of its own service; the changes count
// from the next tick, and the callbacks collected for the running tick are all called. A callback
// that throws ends the tick and the worker, which reports it; no tick follows until Start, so
// callbacks catch their own failures. Adding a timer does not wake the worker: the timer is first
// called at the end of the worker's present sleep. A period of 0 or less registers nothing.

#include "Utils/Timers/ITimerService.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Util {

class Thread;

constexpr const char* kCoreTimerName = "YQcoreTimer";
constexpr const char* kCoreLazyTimerName = "YQcoreLazyTimer";
constexpr int kCoreTimerToleranceMs = 10;

class TimerService : public ITimerService {
 public:
  static constexpr int kIdleSleepMs = 1000;

  TimerService(const std::string& name, int toleranceMs);
  ~TimerService() override;
  TimerService(const TimerService&) = delete;
  TimerService& operator=(const TimerService&) = delete;

  // Starts the worker and waits (bounded) until it has begun.
  void Start() override;
  // Wakes the worker at once and joins it.
  bool Stop(int timeoutMs) override;
  // The first half of Stop: no callback starts after it, the one running finishes; Stop joins.
  void RequestStop();
  bool IsStopRequested() override;
  void SetPaused(bool paused) override;
  // How often the worker went round its loop paused, without a tick (a pause can be waited on).
  std::uint64_t GetPausedPasses() const;
  bool WaitIdle(int timeoutMs) override;
  void AddTimer(int periodMs, TimerCallback callback) override;
  void RemoveTimer(const void* owner) override;

  // One tick at the given time: calls the due callbacks, returns the next due time (0: none).
  std::int64_t Tick(std::int64_t now);

  // The schedule, the wake-up and the loop: shared with the run, so a run whose join timed out
  // touches nothing of this object once it is gone.
  struct Loop;

 private:
  std::shared_ptr<Loop> loop_;
  std::unique_ptr<Thread> worker_;
};

}  // namespace Util
