#pragma once
// How continuously code gets to run: the samples of one run over its duration, the columns of a
// strip as wide as the screen that saw a sample, and the longest pauses between samples (as many
// as there are result lines, of equal lengths the first seen kept). Apart from the screens, so
// that a run is replayed from given times.

#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "Screens/SystemToolsScreens/TimeRange.h"

namespace SystemToolsScreens {

class ContinuitySampler {
 public:
  static constexpr std::size_t kPauses = 6;
  using Colour = std::array<std::uint8_t, 4>;
  // The colours of the result lines, longest pause first.
  static const std::array<Colour, kPauses> kLineColours;

  void Start(int columns, float duration, float now);
  bool IsTimeUp(float now) const { return now >= duration_; }
  void Sample(float now);
  // The longest first.
  std::vector<TimeRange> LongestPauses() const;
  // Black where samples fell, white elsewhere, each listed pause in its line's colour.
  std::vector<Colour> Strip() const;
  const std::vector<int>& Marks() const { return marks_; }
  float Duration() const { return duration_; }

 private:
  std::vector<int> marks_;
  std::multiset<TimeRange, TimeRangeByLength> pauses_;
  float duration_ = 0;
  float last_ = 0;
};

}  // namespace SystemToolsScreens
