/*
 * Collects differences into the open last interval, closes it into an average and finally
 * condenses the series to one mean and its spread. The order is Add, CloseInterval after each
 * interval, then Finish once. Within an interval value is a sum until closing turns it into a
 * mean, while count stays the number of values.
 */
#include "SpectrumModel/LevelSeries.h"

namespace WQRM {

void LevelAccumulator::Add(double difference) {
  if (std::isnan(difference)) return;
  value = (std::isnan(value) ? 0.0 : value) + difference;
  count += 1;
}

void LevelAccumulator::AddAll(const LevelAccumulator& other) {
  if (!(other.count > 0) || std::isnan(other.count)) return;
  value = (std::isnan(value) ? 0.0 : value) + other.value;
  count += other.count;
}

void LevelAccumulator::Scale(double n) {
  if (!(n > 0)) return;
  value /= n;
  count /= n;
}

const LevelAccumulator& EmptyLevelAccumulator() {
  static const LevelAccumulator empty;
  return empty;
}

LevelAccumulator& LevelSeries::Current() {
  if (periods.empty()) periods.emplace_back();
  return periods.back();
}

void LevelSeries::CloseInterval() {
  LevelAccumulator& current = Current();
  if (!(current.count > 0)) return;
  // Values 1.5 and 2.5 leave {2, 2} here: the mean and how many values it came from.
  current.value /= current.count;
  periods.emplace_back();
}

const LevelAccumulator& LevelSeries::LastClosed() const {
  // The last element is the open interval, so the closed one is next to last. A finished series
  // has a single element, its mean.
  if (periods.size() >= 2) return periods[periods.size() - 2];
  if (periods.size() == 1) return periods.front();
  return EmptyLevelAccumulator();
}

void LevelSeries::Mean(LevelAccumulator& out) const {
  out = LevelAccumulator();
  for (const LevelAccumulator& interval : periods)
    if (interval.IsValid() && interval.count > 0) out.AddAll(interval);
  // Intervals weigh equally, whatever their counts: {2, 4} and {4, 6} give {3, 5}, and Spread(3)
  // is then 1.
  out.Scale(static_cast<double>(periods.size()));
}

double LevelSeries::Spread(double mean) const {
  if (periods.empty()) return std::numeric_limits<double>::quiet_NaN();
  double squares = 0;
  for (const LevelAccumulator& interval : periods) squares += (interval.value - mean) * (interval.value - mean);
  return std::sqrt(squares / static_cast<double>(periods.size()));
}

void LevelSeries::Finish() {
  if (periods.empty()) return;
  // The open interval must go first: it would raise the divisor in Mean, and its NaN sum would
  // make the spread NaN. A second call would remove the mean itself.
  periods.pop_back();
  if (periods.empty()) return;
  LevelAccumulator mean;
  Mean(mean);
  deviation = Spread(mean.value);
  periods.assign(1, mean);
}

}  // namespace WQRM
