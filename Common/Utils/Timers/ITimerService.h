#pragma once
// Periodic callbacks on one worker thread.

#include "Utils/Timers/TimerCallback.h"

namespace Util {

class ITimerService {
 public:
  virtual ~ITimerService() = default;
  virtual void Start() = 0;
  // Timeouts of 0 or less wait without limit.
  virtual bool Stop(int timeoutMs) = 0;
  virtual bool IsStopRequested() = 0;
  virtual void SetPaused(bool paused) = 0;
  virtual bool WaitIdle(int timeoutMs) = 0;
  // A period of 0 or less registers nothing.
  virtual void AddTimer(int periodMs, TimerCallback callback) = 0;
  virtual void RemoveTimer(const void* owner) = 0;
};

}  // namespace Util
