#pragma once
// The download rate of the update-now model: progress reports (time, bytes so far) in, bytes per
// second out, computed from the oldest and the newest report of a short history. No lock of its
// own: the model calls it under its lock.

#include <cstdint>
#include <deque>

class RateCalculator {
 public:
  struct Sample {
    std::uint64_t time = 0;  // milliseconds
    std::int64_t bytes = 0;  // downloaded so far
  };

  // A recalculation is due once the held samples span more than `windowMs`, or more than
  // `maxSamples` are held; nothing is calculated before `minSamples` are held.
  RateCalculator(std::uint64_t windowMs, std::uint32_t minSamples, std::uint32_t maxSamples);

  void AddSample(std::uint64_t time, std::int64_t bytes);
  double GetRate() const { return rate_; }
  void Clear();
  // Needs at least one held sample; without one the rate is left as it is.
  void Calculate();

  std::size_t HeldSamples() const { return samples_.size(); }

 private:
  std::uint64_t Span() const { return samples_.back().time - samples_.front().time; }

  std::uint64_t window_;
  std::uint32_t minSamples_;
  std::uint32_t maxSamples_;
  std::deque<Sample> samples_;
  double rate_ = 0.0;
};
