/*
 * Records when the samples of a timed run came and which gaps between them were longest. Start
 * sets the span and empties the record, Sample marks a column and offers the gap since the
 * previous sample, and Strip paints both.
 */
#include "Screens/SystemToolsScreens/ContinuitySampler.h"

#include <algorithm>
#include <cmath>

namespace SystemToolsScreens {

const std::array<ContinuitySampler::Colour, ContinuitySampler::kPauses> ContinuitySampler::kLineColours = {
    Colour{255, 0, 0, 255},   Colour{0, 255, 0, 255},   Colour{0, 0, 255, 255},
    Colour{255, 0, 255, 255}, Colour{0, 255, 255, 255}, Colour{255, 255, 0, 255}};

void ContinuitySampler::Start(int columns, float duration, float now) {
  marks_.assign(static_cast<std::size_t>(std::max(columns, 0)), 0);
  pauses_.clear();
  duration_ = duration;
  last_ = now;
}

void ContinuitySampler::Sample(float now) {
  // Samples at or past the end are dropped, so the gap up to the end of the run is not recorded.
  if (now >= duration_) return;
  // Example: 400 columns over 10 with now at 2.53 give 101.2, so column 101 is marked.
  const double column = std::floor(static_cast<double>(marks_.size()) / duration_ * now);
  if (column < 0 || column >= static_cast<double>(marks_.size())) return;
  marks_[static_cast<std::size_t>(column)] = 1;
  // The run's clock is steady: a span that runs back throws.
  const TimeRange pause(last_, now);
  // When the set is full, its first element is the shortest pause kept. A new one that is no
  // longer is dropped, but last_ still moves on.
  if (pauses_.size() >= kPauses) {
    if (pauses_.begin()->Length() >= pause.Length()) {
      last_ = now;
      return;
    }
    pauses_.erase(pauses_.begin());
  }
  pauses_.insert(pause);
  last_ = now;
}

// Reversed, so the longest pause comes first and takes the first line colour in Strip.
std::vector<TimeRange> ContinuitySampler::LongestPauses() const {
  return std::vector<TimeRange>(pauses_.rbegin(), pauses_.rend());
}

std::vector<ContinuitySampler::Colour> ContinuitySampler::Strip() const {
  std::vector<Colour> strip;
  strip.reserve(marks_.size());
  for (const int mark : marks_) strip.push_back(mark ? Colour{0, 0, 0, 255} : Colour{255, 255, 255, 255});
  const double columns = static_cast<double>(strip.size());
  if (duration_ <= 0 || strip.empty()) return strip;
  std::size_t line = 0;
  for (const TimeRange& pause : LongestPauses()) {
    // Example: 600 columns over 30 and a pause from 1.0 to 1.5 colour columns 20 to 29.
    const double first = std::floor(pause.min / duration_ * columns);
    // The last column keeps its own colour.
    const double end = std::min(pause.max / duration_ * columns, columns - 1);
    for (double x = std::max(first, 0.0); x < end; ++x) strip[static_cast<std::size_t>(x)] = kLineColours[line];
    if (++line == kPauses) break;
  }
  return strip;
}

}  // namespace SystemToolsScreens
