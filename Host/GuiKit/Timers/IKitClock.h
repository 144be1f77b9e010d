#pragma once
// The clock of the kit's timers, in milliseconds. The steady clock in the program; tests
// install a ManualKitClock and move time by hand.

#include <atomic>
#include <cstdint>

class IKitClock {
 public:
  virtual ~IKitClock() = default;
  virtual int64_t NowMs() const = 0;
};

class SteadyKitClock : public IKitClock {
 public:
  int64_t NowMs() const override;
};

class ManualKitClock : public IKitClock {
 public:
  explicit ManualKitClock(int64_t startMs = 0) : now_(startMs) {}
  int64_t NowMs() const override { return now_.load(); }
  void Advance(int64_t ms) { now_ += ms; }
  void Set(int64_t ms) { now_ = ms; }

 private:
  std::atomic<int64_t> now_;
};
