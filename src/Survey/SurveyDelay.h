#pragma once
// The countdown of a delayed survey start or stop. The clock is injectable so that tests decide
// how much time passed. Any thread: each call holds the lock for its whole check, and TakeExpired
// makes the check and the disarming one step, so only one caller ever acts on an expired delay.

#include <functional>
#include <mutex>

namespace SURVEY {

class SurveyDelay {
 public:
  enum Mode { kIdle = 0, kStartPending = 1, kStopPending = 2 };
  // seconds: a monotonic clock in seconds; the default is the steady clock.
  explicit SurveyDelay(std::function<double()> seconds = {});

  void ArmStart(float seconds) { Arm(kStartPending, seconds); }
  void ArmStop(float seconds) { Arm(kStopPending, seconds); }
  // The fixed base's second step (its averaged position sent to the receiver as the reference) is
  // the one stop delay the program arms, so it is the same pending stop.
  void ArmReferenceStep(float seconds) { Arm(kStopPending, seconds); }
  void Cancel();
  bool IsArmed() const;
  int GetMode() const;
  // The delay the timer was armed with; 0 when idle.
  float GetDelaySeconds() const;
  // Mode, delay and the seconds passed since arming, read together; 0 passed when idle.
  struct Snapshot {
    int mode = kIdle;
    float delay = 0;
    double elapsed = 0;
  };
  Snapshot Read() const;
  // The whole seconds left that a countdown shows: delay - elapsed + 0.999 cut toward zero, never
  // below 0.
  static long long SecondsLeft(double delay, double elapsed);
  // Armed: expired once strictly more than the limit has passed. True after Cancel.
  bool IsExpired();
  // Armed and expired: disarms (as Cancel does) and answers the mode it had; else kIdle and
  // nothing changes.
  int TakeExpired();

 private:
  void Arm(Mode mode, float seconds);
  // With lock_ held.
  bool ExpiredLocked();
  void CancelLocked();

  mutable std::mutex lock_;
  std::function<double()> clock_;
  double startedAt_ = 0;
  bool running_ = false;
  int mode_ = kIdle;
  float limit_ = 0;
  bool expired_ = true;
};

}  // namespace SURVEY
