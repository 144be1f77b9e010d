#pragma once
// The seam for fixed waits of device dialogues (a modem's read window, a reboot pause). Real
// code sleeps; tests shrink the waits by a factor or only count them, so a dialogue of many
// seconds runs in milliseconds and its waits can still be checked.

#include <atomic>
#include <mutex>
#include <vector>

namespace Util {

class ISleeper {
 public:
  virtual ~ISleeper() = default;
  virtual void SleepMs(int ms) = 0;
  // A wait that has no reason to last once `cancel` holds (a worker's pause when the program
  // ends): the real sleeper returns within a few milliseconds of it; the others wait as
  // SleepMs does unless it already holds.
  virtual void SleepUnlessMs(int ms, const std::atomic<bool>& cancel) {
    if (!cancel.load()) SleepMs(ms);
  }
};

class RealSleeper : public ISleeper {
 public:
  void SleepMs(int ms) override;
  void SleepUnlessMs(int ms, const std::atomic<bool>& cancel) override;
};

// Sleeps ms * factor (a factor of 0.01 turns a 3 s wait into 30 ms).
class ScaledSleeper : public ISleeper {
 public:
  explicit ScaledSleeper(double factor) : factor_(factor) {}
  void SleepMs(int ms) override;

 private:
  const double factor_;
};

// Never sleeps; records every wait asked for.
class ManualSleeper : public ISleeper {
 public:
  void SleepMs(int ms) override;
  std::vector<int> Waits() const;
  long long TotalMs() const;
  void Clear();

 private:
  mutable std::mutex lock_;
  std::vector<int> waits_;
};

// The process-wide real sleeper.
ISleeper& DefaultSleeper();

}  // namespace Util
