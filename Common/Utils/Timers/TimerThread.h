#pragma once
// A named worker thread that calls a set of timer listeners one after the other, again and again,
// with one period for all of them (the passes start about one period apart while the listeners
// are faster than that, back to back when they are slower). The simplified data-stream router
// runs on one, "RouterSimplified" with 1 ms.
//
// A pass walks the listener set under the listener lock, so a listener must not add or remove
// listeners from inside its own OnTimer. Once RemoveListener returns on another thread, the
// listener is no longer called. A listener that throws ends the pass
// and the loop; the thread reports the exception.

#include "Utils/Timers/ITimerListener.h"

#include <memory>
#include <string>

namespace Util {

class Thread;

class TimerThread {
 public:
  TimerThread(const std::string& name, int periodMs);
  // Stops the loop and waits for it: the loop sees the stop after its current sleep or pass (at
  // most one period plus one pass).
  ~TimerThread();
  TimerThread(const TimerThread&) = delete;
  TimerThread& operator=(const TimerThread&) = delete;

  void AddListener(ITimerListener* listener);
  void RemoveListener(ITimerListener* listener);
  // A negative period is ignored; used from the next sleep on.
  void SetPeriod(int periodMs);
  int GetPeriod() const;

  void Start();
  // -1 waits without limit; with abandonIfHung a thread that did not end in time is detached. The
  // loop ends after its current sleep or pass.
  void Stop(int timeoutMs, bool abandonIfHung);
  bool IsStopRequested() const;

  // False when a stop has been requested; otherwise calls the listener.
  bool CallListener(ITimerListener* listener);
  // One pass over the listeners.
  void CallListeners();

  // The listener set, the period and the loop: shared with the run, so a run abandoned by Stop
  // touches nothing of this object once it is gone.
  struct Loop;

 private:
  std::shared_ptr<Loop> loop_;
  std::unique_ptr<Thread> thread_;
};

}  // namespace Util
