#include "SpectrumModel/LevelSeries.h"

namespace WQRM {

void LevelAccumulator::Add(double value) {
  if (std::isnan(value)) return;
  sum = (std::isnan(sum) ? 0.0 : sum) + value;
  count += 1;
}

void LevelAccumulator::AddAll(const LevelAccumulator& other) {
  if (!(other.count > 0) || std::isnan(other.count)) return;
  sum = (std::isnan(sum) ? 0.0 : sum) + other.sum;
  count += other.count;
}

void LevelAccumulator::Scale(double n) {
  if (!(n > 0)) return;
  sum /= n;
  count /= n;
}

const LevelAccumulator& EmptyLevelAccumulator() {
  static const LevelAccumulator empty;
  return empty;
}

LevelAccumulator& LevelSeries::Current() {
  if (intervals_.empty()) intervals_.emplace_back();
  return intervals_.back();
}

void LevelSeries::CloseInterval() {
  LevelAccumulator& current = Current();
  if (!(current.count > 0)) return;
  current.sum /= current.count;
  intervals_.emplace_back();
}

const LevelAccumulator& LevelSeries::LastClosed() const {
  if (intervals_.size() >= 2) return intervals_[intervals_.size() - 2];
  if (intervals_.size() == 1) return intervals_.front();
  return EmptyLevelAccumulator();
}

void LevelSeries::Mean(LevelAccumulator& out) const {
  out = LevelAccumulator();
  for (const LevelAccumulator& interval : intervals_)
    if (interval.IsValid() && interval.count > 0) out.AddAll(interval);
  out.Scale(static_cast<double>(intervals_.size()));
}

double LevelSeries::Spread(double mean) const {
  if (intervals_.empty()) return std::numeric_limits<double>::quiet_NaN();
  double squares = 0;
  for (const LevelAccumulator& interval : intervals_) squares += (interval.sum - mean) * (interval.sum - mean);
  return std::sqrt(squares / static_cast<double>(intervals_.size()));
}

void LevelSeries::Finish() {
  if (intervals_.empty()) return;
  intervals_.pop_back();
  if (intervals_.empty()) return;
  LevelAccumulator mean;
  Mean(mean);
  spread_ = Spread(mean.sum);
  intervals_.assign(1, mean);
}

}  // namespace WQRM
