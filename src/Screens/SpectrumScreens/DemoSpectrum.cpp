/*
 * Builds fixed sample results without a receiver: a snapshot of spectrum curves per band with
 * their figures, and one of signal losses per band. BandData computes one band's curve, and
 * MakeDemoSpectrum stores it beside that band's ranges and levels. The curves depend on nothing
 * but the sample count, so repeated calls give equal data.
 */
#include "Screens/SpectrumScreens/DemoSpectrum.h"

#include <cmath>
#include <limits>

#include "SpectrumModel/GnssAnalysisSnapshot.h"
#include "SpectrumModel/IFSpectrumSnapshot.h"
#include "SpectrumModel/SpectrumData.h"

namespace SpectrumScreens {

namespace {

using namespace Gnss::FrequencyBand;

Gnss::Spectrum::SpectrumData BandData(int samples, int peak, float phase) {
  Gnss::Spectrum::SpectrumData data;
  data.Reset(static_cast<std::size_t>(samples));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (int i = 0; i < samples; ++i) {
    const float x = static_cast<float>(i);
    // The two sines keep the floor between 10 and 26 and the peak adds at most 22, so the level
    // stays within 48 and 54 minus the level, stored below, stays positive.
    float level = 18.0f + 6.0f * std::sin(x * 0.013f + phase) + 2.0f * std::sin(x * 0.21f);
    level += 22.0f * std::exp(-std::pow((x - static_cast<float>(peak)) / 6.0f, 2.0f));
    // At 300 samples the gap covers 100 to 103, clear of the peak the caller puts at 200.
    const bool missing = i >= samples / 3 && i < samples / 3 + 4;
    // In the gap only the first value turns into NaN; the other two still come from the computed
    // level.
    data.SetSample(static_cast<std::size_t>(i), missing ? nan : level, 50.0f - (level - 4.0f), level * 0.5f);
  }
  return data;
}

}  // namespace

std::shared_ptr<WQRM::IFSpectrumSnapshot> MakeDemoSpectrum(int samples) {
  auto snapshot = std::make_shared<WQRM::IFSpectrumSnapshot>();
  auto collection = std::make_shared<SpectrumCollection>();
  const struct {
    EFrequencyBand band;
    float low, high;
    double magnitude, mean, rms, level;
  } bands[] = {{GPSL1, 1563.42f, 1587.42f, 12.3, 4.5, 0.8, 31.0},
               {GPSL2, 1215.6f, 1239.6f, 3.2, 2.1, 1.3, 28.4},
               {GLNL1, 1590.0f, 1614.0f, 7.0, 3.3, 0.6, 29.9}};
  float phase = 0.0f;
  for (const auto& entry : bands) {
    (*collection)[entry.band] = BandData(samples, samples * 2 / 3, phase);
    // Shifts the slow sine so that the bands do not share one floor shape.
    phase += 1.3f;
    snapshot->SetFrequencyRange(entry.band, {entry.low, entry.high});
    // Matches the width of the band's range: 1587.42 - 1563.42 is 24, and so for the other two.
    snapshot->SetScanRange(entry.band, {0.0f, 24.0f});
    snapshot->SetInterferenceMagnitude(entry.band, entry.magnitude);
    snapshot->SetAgcMean(entry.band, entry.mean);
    snapshot->SetAgcRms(entry.band, entry.rms);
    snapshot->SetSpectrumMean(entry.band, entry.level);
  }
  snapshot->SetSpectrumCollection(collection);
  snapshot->SetAveragesCount(16);
  snapshot->SetInternalAntenna(true);
  snapshot->SetMeasurementTime(2012, 3, 5, 9, 7);
  return snapshot;
}

std::shared_ptr<WQRM::GnssAnalysisSnapshot> MakeDemoGnssResult() {
  auto result = std::make_shared<WQRM::GnssAnalysisSnapshot>();
  const struct {
    EFrequencyBand band;
    double ca, p;
    int caCount, pCount;
  } rows[] = {{GPSL1, -1.2, -2.0, 9, 7}, {GPSL2, -3.4, -2.8, 7, 7}, {GLNL1, -0.6, -1.1, 6, 5}};
  // Two intervals a fifth of a dB apart and the series finished, as a run leaves them: the table
  // shows each loss with its spread.
  for (const auto& row : rows) {
    WQRM::GnssSignalResults& signals = result->bands[row.band];
    // For GPSL1 this adds -1.3 nine times, closes the interval, then adds -1.1 nine times, centred
    // on the row's -1.2.
    for (const double step : {-0.1, 0.1}) {
      for (int i = 0; i < row.caCount; ++i) signals[0].Add(row.ca + step);
      for (int i = 0; i < row.pCount; ++i) signals[1].Add(row.p + step);
      signals[0].CloseInterval();
      signals[1].CloseInterval();
    }
    signals[0].Finish();
    signals[1].Finish();
  }
  result->epochCount = 20;
  result->elevationMask = 10;
  return result;
}

}  // namespace SpectrumScreens
