#pragma once
// The time source of a core: seconds on a monotonic clock. Tests put in their own, so timer ticks
// and frame times are exact.

#include <chrono>
#include <cstdint>
#include <functional>

namespace Cartavel {

using SecondsSource = std::function<double()>;

inline double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

class CoreStopwatch {
 public:
  explicit CoreStopwatch(const SecondsSource& source) : source_(source), start_(source_()) {}
  void Restart() { start_ = source_(); }
  float GetElapsedSeconds() const { return static_cast<float>(source_() - start_); }

 private:
  const SecondsSource& source_;
  double start_;
};

}  // namespace Cartavel
