#pragma once
// What the spectrum analyzer screen draws of the selected band, copied out of the source's
// snapshot: the ranges, the raw sequences, the display curves on the fixed 0 to 50 scale (NaN for
// a missing sample), the carrier frequencies and the labelled harmonics inside the band. GUI
// thread only.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "SpectrumModel/HarmonicMarkers.h"
#include "Spectrum/Reading/IFSpectrum.h"

namespace WQRM {

// The settings of the harmonics the user entered ("Stng/Gnss/Spectrum/Harmonics/HarmonicK/use"
// and ".../frequency", K = 1 to 15); the screen passes the settings accessors.
struct HarmonicSettings {
  std::function<bool(const std::string& key)> isOn;
  std::function<std::wstring(const std::string& key)> text;
};

class SpectrumGraphData {
 public:
  static constexpr int kHarmonicCount = 15;
  using Range = std::pair<float, float>;

  void SetSource(std::shared_ptr<IFSpectrum> source) { source_ = std::move(source); }
  const std::shared_ptr<IFSpectrum>& GetSource() const { return source_; }
  // Nothing changes without spectrum data; a band without a frequency range gives empty curves.
  void SetBand(EFrequencyBand band);
  void LoadHarmonics(const HarmonicSettings& settings);

  // 0 to 50, NaN kept; InvertLevel maps 50 - v into the same scale.
  static float ClampLevel(float value);
  static float InvertLevel(float value);

  const std::vector<float>& GetCurveA() const { return curveA_; }
  const std::vector<float>& GetCurveB() const { return curveB_; }
  const std::vector<float>& GetCurveC() const { return curveC_; }
  const Range& GetFrequencyRange() const { return frequencyRange_; }
  const Range& GetScanRange() const { return scanRange_; }
  const std::vector<float>& GetCarrierFrequencies() const { return carriers_; }
  const std::vector<HarmonicMarker>& GetHarmonicLabels() const { return harmonics_; }

 private:
  void LoadBand(EFrequencyBand band);
  void BuildDisplayCurves();

  std::shared_ptr<IFSpectrum> source_;
  std::vector<float> curveA_, curveB_, curveC_;
  Range frequencyRange_{0.0f, 0.0f};
  std::vector<float> carriers_;
  std::vector<HarmonicMarker> harmonics_;
  Range scanRange_{0.0f, 0.0f};
  std::vector<float> raw1_, raw2_, raw3_;
};

}  // namespace WQRM
