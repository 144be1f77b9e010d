#pragma once
// The frequencies marked on a band's spectrum: the carriers of the satellite signals in the band,
// and the multiples n x f of the harmonic base frequencies the user entered, cached per band until
// the set changes.

#include <map>
#include <set>
#include <string>
#include <vector>

namespace WQRM {

// The band's carrier frequencies (MHz); none for a value outside 1-6.
std::vector<float> GetBandMarkerFrequencies(int band);

struct HarmonicMarker {
  std::wstring label;  // "4.092*300"
  float frequency;     // MHz
};

class HarmonicMarkers {
 public:
  // At most this many markers per band, so that a tiny base (a hand-edited settings file) cannot
  // put millions into a band; the smallest multiples of the smallest bases come first.
  static constexpr int kMaxMarkersPerBand = 1000;

  void Add(float frequency);
  void Clear();
  // The band's markers for the range (either order), computed on the first request and kept until
  // the next Add or Clear; a later range is not looked at.
  const std::vector<HarmonicMarker>& GetLabels(int band, float low, float high);

 private:
  std::set<float> bases_;
  std::map<int, std::vector<HarmonicMarker>> cache_;
};

}  // namespace WQRM
