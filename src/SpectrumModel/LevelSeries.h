#pragma once
// Signal-level deviations gathered interval by interval: an accumulator (sum and count, with an
// empty sum that is NaN) and the series of one signal and band class, whose last interval is the
// open one. A finished series holds its mean over the intervals and their spread around it.

#include <cmath>
#include <limits>
#include <vector>

namespace WQRM {

struct LevelAccumulator {
  // The running sum while the interval is open, its mean once closed.
  double value = std::numeric_limits<double>::quiet_NaN();
  double count = 0;

  // A NaN value is dropped; an empty (NaN) sum starts from 0.
  void Add(double difference);
  void AddAll(const LevelAccumulator& other);
  void Scale(double n);
  bool IsValid() const { return !std::isnan(value) && !std::isnan(count); }
};

// The accumulator of a series without a closed interval: {NaN, 0}.
const LevelAccumulator& EmptyLevelAccumulator();

class LevelSeries {
 public:
  LevelAccumulator& Current();
  void Add(double value) { Current().Add(value); }
  // An interval with values becomes its average and a new open one follows; an empty one stays open.
  void CloseInterval();
  const LevelAccumulator& LastClosed() const;
  double LastClosedValue() const { return LastClosed().value; }
  int LastClosedCount() const { return static_cast<int>(std::floor(LastClosed().count + 0.5)); }
  // Sums and counts of the valid intervals with values, each divided by the number of all intervals.
  void Mean(LevelAccumulator& out) const;
  double Spread(double mean) const;
  // Drops the open interval and keeps only the mean, with the spread beside it.
  void Finish();

  // The spread of a finished series; NaN before.
  double deviation = std::numeric_limits<double>::quiet_NaN();
  // In time order; the last one is the open interval.
  std::vector<LevelAccumulator> periods;
};

}  // namespace WQRM
