#pragma once
// Locks the touch screen and keys while the device is tilted beyond 15 degrees (pitch above 15,
// or roll beyond ±15) and unlocks them when it is level again; run every second on
// "YQcoreTimer". Nothing happens before the Home screen exists; an unconnected GNSS board, a
// switched-off "Stng/Common/System/LockUserInput" or a missing orientation releases the lock.

#include "Utils/Timers/ITimerListener.h"

class UserInputController : public Util::ITimerListener {
 public:
  static constexpr double kTiltLimitDegrees = 15.0;
  void OnTimer() override;
  // False when the lock feature is off or no orientation is known.
  bool UpdateInputLock();
  void ReleaseInputLock();
};
