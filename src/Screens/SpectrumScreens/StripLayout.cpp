/*
 * Splits a screen height and a run of samples among one to three strips.
 */
#include "Screens/SpectrumScreens/StripLayout.h"

#include <algorithm>
#include <cmath>

namespace SpectrumScreens {

int ClampSliceCount(int slices) { return std::clamp(slices, 1, 3); }

unsigned SamplesPerStrip(int samples, int slices) {
  if (samples <= 0) return 0;
  const double n = static_cast<double>(ClampSliceCount(slices));
  // 2400 samples in three strips give 800 each; 2500 give 900, so the last strip may reach past
  // the samples.
  return static_cast<unsigned>(100.0 * std::ceil(static_cast<double>(samples) / (n * 100.0)));
}

std::vector<StripPlacement> PlaceStrips(int slices, float screenHeight, int samples) {
  const int n = ClampSliceCount(slices);
  const unsigned perStrip = SamplesPerStrip(samples, n);
  // For 480 pixels and three strips this is 460 / 3 = 153.33, giving bottoms 153, 316 and 480 and
  // a stored height of 153.
  const double height = (static_cast<double>(screenHeight) - kStripGap * (n - 1)) / n;
  std::vector<StripPlacement> strips;
  for (int i = 0; i < n; ++i) {
    // The last bottom is the screen height exactly; the sum's rounding must not lose its pixel.
    const double bottom = std::floor((height + kStripGap) * i + height + 1e-6);
    strips.push_back({static_cast<float>(bottom), static_cast<unsigned>(i) * perStrip, perStrip,
                      static_cast<unsigned>(height)});
  }
  return strips;
}

}  // namespace SpectrumScreens
