#pragma once
// A span of a run in seconds; a pause between two samples. Ordered by length for the set of the
// longest pauses.

#include <stdexcept>

namespace SystemToolsScreens {

struct TimeRange {
  float min;
  float max;

  // Throws std::invalid_argument ("Min can't be greater than max") for a reversed span.
  TimeRange(float first, float last) : min(first), max(last) {
    if (first > last) throw std::invalid_argument("Min can't be greater than max");
  }
  float Length() const { return max - min; }
};

struct TimeRangeByLength {
  bool operator()(const TimeRange& a, const TimeRange& b) const { return a.Length() < b.Length(); }
};

}  // namespace SystemToolsScreens
