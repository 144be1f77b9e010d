/*
 * Builds spectrum results in memory, so a test can fill a screen or a graph without a receiver.
 * Data turns plain vectors into the samples of one band; MakeSnapshot puts such samples for GPS L1
 * and GLN L1 into a collection and adds ranges and figures. Tests compare against the texts these
 * figures give, so changing a number here breaks expectations elsewhere.
 */
#pragma once
// Spectrum results made by hand for the screens' tests: a snapshot whose collection holds GPS L1
// and GLN L1 samples, with figures for both bands.

#include <cmath>
#include <memory>
#include <vector>

#include "SpectrumModel/IFSpectrumSnapshot.h"
#include "SpectrumModel/SpectrumData.h"

namespace SpectrumFixtures {

using namespace Gnss::FrequencyBand;

inline Gnss::Spectrum::SpectrumData Data(const std::vector<float>& first, const std::vector<float>& second = {}) {
  Gnss::Spectrum::SpectrumData data;
  data.Reset(first.size());
  // A second curve shorter than the first is filled up with 0.
  for (std::size_t i = 0; i < first.size(); ++i)
    data.SetSample(i, first[i], i < second.size() ? second[i] : 0.0f, i < second.size() ? second[i] : 0.0f);
  return data;
}

inline std::shared_ptr<WQRM::IFSpectrumSnapshot> MakeSnapshot(int samples) {
  auto snapshot = std::make_shared<WQRM::IFSpectrumSnapshot>();
  auto collection = std::make_shared<SpectrumCollection>();
  // With 0 samples the collection stays empty while the ranges and figures are still set, so a
  // caller can add bands of its own.
  if (samples > 0) {
    std::vector<float> curve(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i) curve[static_cast<std::size_t>(i)] = 20.0f + 10.0f * std::sin(i * 0.05f);
    (*collection)[GPSL1] = Data(curve, curve);
    (*collection)[GLNL1] = Data(curve, curve);
  }
  snapshot->SetSpectrumCollection(collection);
  snapshot->SetFrequencyRange(GPSL1, {1563.0f, 1587.0f});
  snapshot->SetScanRange(GPSL1, {0.0f, 24.0f});
  snapshot->SetFrequencyRange(GLNL1, {1590.0f, 1614.0f});
  snapshot->SetScanRange(GLNL1, {0.0f, 24.0f});
  snapshot->SetInterferenceMagnitude(GPSL1, 12.3);
  snapshot->SetAgcMean(GPSL1, 4.5);
  snapshot->SetAgcRms(GPSL1, 0.8);
  snapshot->SetSpectrumMean(GPSL1, 31.0);
  snapshot->SetInterferenceMagnitude(GLNL1, 7.0);
  snapshot->SetAgcRms(GLNL1, 1.4);
  snapshot->SetAveragesCount(16);
  snapshot->SetInternalAntenna(true);
  snapshot->SetMeasurementTime(2012, 3, 5, 9, 7);
  return snapshot;
}

}  // namespace SpectrumFixtures
