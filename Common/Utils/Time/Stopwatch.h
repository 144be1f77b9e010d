#pragma once
// Elapsed-time measurement over the high-resolution counter, in single-precision seconds.

#include <cstdint>

namespace Util {

// Seconds since construction or the last Start/Restart. Throws std::exception ("Can't query
// performance frequency" / "Can't query performance counter") when the counter cannot be read.
class PerformanceTimer {
 public:
  PerformanceTimer();
  void Start();
  // Restarts and returns true (the counter query's success).
  bool Restart();
  float GetElapsedSeconds() const;

 private:
  std::int64_t frequency_ = 0;
  std::int64_t start_ = 0;
};

// A stopwatch that keeps its reading while stopped. Same exceptions as PerformanceTimer.
class StopWatch {
 public:
  StopWatch();
  void Start();
  bool IsRunning() const { return running_; }
  // While running the seconds since Start, else the value kept by the last Stop (0 at first).
  float GetElapsedSeconds() const;
  float Stop();

 private:
  std::int64_t frequency_ = 0;
  std::int64_t start_ = 0;
  bool running_ = false;
  float stored_ = 0.0f;
};

// Names other parts of the program use for the same classes.
using Stopwatch = StopWatch;
using PrecisionStopwatch = PerformanceTimer;

}  // namespace Util
