/*
 * Measures time as the difference of two counter readings divided by a frequency that each object
 * reads once, when it is built. A failed reading throws, from the constructors as well as from
 * later calls.
 */
#include "Utils/Time/Stopwatch.h"

#include "Utils/Time/Clock.h"

#include <stdexcept>

namespace Util {
namespace {

std::int64_t ReadFrequency() {
  std::int64_t frequency = 0;
  // A frequency of 0 counts as a failure because Seconds divides by it.
  if (!GetPerformanceFrequency(frequency) || frequency == 0)
    throw std::runtime_error("Can't query performance frequency");
  return frequency;
}

std::int64_t ReadCount() {
  std::int64_t count = 0;
  if (!QueryPerformanceCount(count)) throw std::runtime_error("Can't query performance counter");
  return count;
}

// Both values go to single precision before the division.
float Seconds(std::int64_t counts, std::int64_t frequency) {
  return static_cast<float>(counts) / static_cast<float>(frequency);
}

}  // namespace

PerformanceTimer::PerformanceTimer() : frequency_(ReadFrequency()), start_(ReadCount()) {}

void PerformanceTimer::Start() { start_ = ReadCount(); }

bool PerformanceTimer::Restart() {
  start_ = ReadCount();
  return true;
}

float PerformanceTimer::GetElapsedSeconds() const { return Seconds(ReadCount() - start_, frequency_); }

StopWatch::StopWatch() : frequency_(ReadFrequency()) {}

void StopWatch::Start() {
  running_ = true;
  start_ = ReadCount();
}

float StopWatch::GetElapsedSeconds() const {
  // Without this a stopped watch would go on counting from start_.
  if (!running_) return stored_;
  return Seconds(ReadCount() - start_, frequency_);
}

float StopWatch::Stop() {
  // Must come before running_ is cleared, or GetElapsedSeconds would return the old stored_. A
  // second Stop therefore returns the same value again.
  stored_ = GetElapsedSeconds();
  running_ = false;
  return stored_;
}

}  // namespace Util
