/*
 * Supplies the marker lines of a band: fixed carrier frequencies, and the multiples of the entered
 * base frequencies that fall into a range. Add and Clear change the set of bases and drop the
 * whole cache, and GetLabels refills it band by band on request.
 */
#include "SpectrumModel/HarmonicMarkers.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace WQRM {

std::vector<float> GetBandMarkerFrequencies(int band) {
  switch (band) {
    case 1:
      return {1575.42f};
    case 2:
      return {1227.6f};
    case 3:
      return {1176.45f};
    case 4:
      return {1602.0f};
    case 5:
      return {1246.0f};
    case 6:
      return {1202.025f, 1207.14f};
    default:
      return {};
  }
}

void HarmonicMarkers::Add(float frequency) {
  bases_.insert(frequency);
  cache_.clear();
}

void HarmonicMarkers::Clear() {
  bases_.clear();
  cache_.clear();
}

const std::vector<HarmonicMarker>& HarmonicMarkers::GetLabels(int band, float low, float high) {
  const auto cached = cache_.find(band);
  // An empty result is cached too. The reference stays valid until the next Add or Clear, since
  // filling another band does not move map entries.
  if (cached != cache_.end()) return cached->second;
  if (low > high) std::swap(low, high);
  std::vector<HarmonicMarker> markers;
  for (const float base : bases_) {
    if (!(base > 0) || !std::isfinite(low) || !std::isfinite(high)) continue;
    // Smallest and largest multiplier inside the range: base 4.092 in 1570-1580 gives 384 to 386,
    // so 4.092*385 marks 1575.42.
    const float first = std::ceil(low / base);
    if (first * base > high) continue;
    const float last = std::floor(high / base);
    // Bounded before any conversion to int: a garbage range would overflow it.
    constexpr float kIntRange = 1e9f;
    if (!(std::fabs(first) < kIntRange && std::fabs(last) < kIntRange)) continue;
    for (int n = static_cast<int>(first); n <= static_cast<int>(last); ++n) {
      // Leaves only the inner loop; for later bases the size is still at the limit, so they add
      // nothing.
      if (markers.size() >= static_cast<std::size_t>(kMaxMarkersPerBand)) break;
      wchar_t label[64];
      std::swprintf(label, sizeof label / sizeof label[0], L"%g*%d", static_cast<double>(base), n);
      markers.push_back(HarmonicMarker{label, static_cast<float>(n) * base});
    }
  }
  return cache_[band] = std::move(markers);
}

}  // namespace WQRM
