#pragma once
// The time source of a simulated board. Tests use the manual clock and step epochs without
// sleeping; the command-line program uses the steady clock.

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>

namespace GnssSim {

class ISimClock {
 public:
  virtual ~ISimClock() = default;
  // Milliseconds of a monotonic scale (its origin does not matter).
  virtual std::int64_t NowMs() const = 0;
  // Called whenever the time jumps, so a waiting board looks at once.
  virtual void SetAdvanceListener(std::function<void()> /*listener*/) {}
};

class SteadySimClock : public ISimClock {
 public:
  std::int64_t NowMs() const override;
};

class ManualSimClock : public ISimClock {
 public:
  std::int64_t NowMs() const override { return now_.load(); }
  void Advance(std::int64_t ms);
  void SetAdvanceListener(std::function<void()> listener) override;

 private:
  std::atomic<std::int64_t> now_{0};
  std::mutex lock_;
  std::function<void()> listener_;
};

}  // namespace GnssSim
