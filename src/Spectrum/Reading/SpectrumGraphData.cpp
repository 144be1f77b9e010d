/*
 * Turns the source's snapshot into drawable data for one band: SetBand empties the sequences,
 * copies samples and axes, then derives the display curves. LoadHarmonics only refills the
 * source's markers, so the labels follow at the next SetBand.
 */
#include "Spectrum/Reading/SpectrumGraphData.h"

#include <cmath>

#include "Utils/Formats/NumberParsing.h"

namespace WQRM {

float SpectrumGraphData::ClampLevel(float value) {
  if (std::isnan(value)) return value;
  return value > 50.0f ? 50.0f : value < 0.0f ? 0.0f : value;
}

float SpectrumGraphData::InvertLevel(float value) {
  // Subtracts before clamping: 20 becomes 30, while 55 gives -5 and ends at 0.
  return std::isnan(value) ? value : ClampLevel(50.0f - value);
}

void SpectrumGraphData::SetBand(EFrequencyBand band) {
  if (!source_ || !source_->HasSpectrumData()) return;
  raw1_.clear();
  raw2_.clear();
  raw3_.clear();
  curveA_.clear();
  curveB_.clear();
  curveC_.clear();
  LoadBand(band);
  BuildDisplayCurves();
}

void SpectrumGraphData::LoadBand(EFrequencyBand band) {
  const auto snapshot = source_->GetSnapshot();
  // The curves are already empty here, but ranges, carriers and labels stay those of the band
  // loaded before.
  if (!snapshot || !snapshot->HasFrequencyRange(band)) return;
  snapshot->GetFrequencyRange(band, frequencyRange_);
  snapshot->GetScanRange(band, scanRange_);
  if (const auto* data = snapshot->GetSpectrumData(band)) {
    raw1_ = data->First();
    raw2_ = data->Second();
    raw3_ = data->Third();
  }
  carriers_ = GetBandMarkerFrequencies(band);
  // Needs the frequency range read above, since its two ends limit the labels.
  harmonics_ = source_->GetHarmonicMarkers().GetLabels(band, frequencyRange_.first, frequencyRange_.second);
}

void SpectrumGraphData::BuildDisplayCurves() {
  // Appends, so the curves must have been cleared first, as SetBand does.
  for (float v : raw1_) curveA_.push_back(ClampLevel(v));
  for (float v : raw2_) curveB_.push_back(InvertLevel(v));
  for (float v : raw3_) curveC_.push_back(InvertLevel(v));
}

void SpectrumGraphData::LoadHarmonics(const HarmonicSettings& settings) {
  if (!source_) return;
  HarmonicMarkers& markers = source_->GetHarmonicMarkers();
  // Starting from an empty set drops the bases of harmonics switched off since the last load.
  markers.Clear();
  for (int k = 1; k <= kHarmonicCount; ++k) {
    const std::string prefix = "Stng/Gnss/Spectrum/Harmonics/Harmonic" + std::to_string(k) + "/";
    if (!settings.isOn || !settings.isOn(prefix + "use") || !settings.text) continue;
    const double frequency = WStringToDouble(settings.text(prefix + "frequency"));
    // The bases are an ordered set: a NaN compares equal to every number, so once in the set it
    // would swallow each later base ("abc" in Harmonic1 would lose Harmonic2's markers).
    if (!std::isnan(frequency)) markers.Add(static_cast<float>(frequency));
  }
}

}  // namespace WQRM
