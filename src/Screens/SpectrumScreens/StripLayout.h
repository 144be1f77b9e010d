#pragma once
// Where the spectrum graph's strips lie: one to three strips one under the other across the
// screen with 10-pixel gaps, each showing the next run of samples (a multiple of 100).

#include <vector>

namespace SpectrumScreens {

constexpr int kDefaultSampleCount = 2400;
constexpr float kStripGap = 10.0f;

struct StripPlacement {
  float bottom;
  unsigned firstSample;
  unsigned sampleCount;
  unsigned height;
};

// A setting outside 1 to 3 (a hand-edited file) is brought into the range.
int ClampSliceCount(int slices);
// 100 * ceil(samples / (slices * 100)); 0 for no samples.
unsigned SamplesPerStrip(int samples, int slices);
std::vector<StripPlacement> PlaceStrips(int slices, float screenHeight, int samples);

}  // namespace SpectrumScreens
