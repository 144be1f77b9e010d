#pragma once
// Periodic work, called on a timer thread.

namespace Util {

class ITimerListener {
 public:
  virtual ~ITimerListener() = default;
  virtual void OnTimer() = 0;
};

}  // namespace Util
