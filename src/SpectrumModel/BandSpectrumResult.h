#pragma once
// The per-band values of one spectrum snapshot. A value the measurement did not deliver is NaN.

#include <limits>
#include <utility>

struct BandSpectrumResult {
  using Range = std::pair<float, float>;
  static constexpr double kAbsent = std::numeric_limits<double>::quiet_NaN();

  double AgcMean = kAbsent;                // half the band's "/par/spectr/agc/mean"
  double InterferenceMagnitude = kAbsent;  // CableLoss + AntennaCorrection - AgcMean
  double AgcRms = kAbsent;                 // "/par/spectr/agc/rms"
  double AntennaCorrection = kAbsent;      // the calibration value of the antenna in use
  double SpectrumMean = kAbsent;           // "/par/spectr/mean"
  double CableLoss = kAbsent;              // the cable's attenuation; 0 with the internal antenna
  Range FrequencyRange{0.0f, 0.0f};        // first and last sample frequency, MHz
  Range ScanRange{0.0f, 0.0f};             // 0 and GPS L1's sample count x averages / 1000
};
