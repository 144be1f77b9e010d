#pragma once
// The cycle-slip statistics of one SNR bin, as the screens receive them (copied by value).

#include <cstdint>

namespace SCREEN_MODEL {

struct CycleSlipStat {
  std::int32_t snrBin = 0;          // lower edge of the bin, SNR units
  std::int32_t satsInEpoch = 0;     // countable satellites of the current epoch in the bin
  std::int32_t satEpochs = 0;       // satellite observations in the bin since the last reset
  std::int32_t epochsWithSats = 0;  // epochs whose satsInEpoch ended above 0
  std::int32_t slips = 0;
  double satPercent = 0;            // share of satEpochs over all bins

  // satEpochs per epoch with satellites; 0 without such epochs.
  double AverageSatellites() const {
    return epochsWithSats == 0 ? 0.0 : static_cast<double>(satEpochs) / epochsWithSats;
  }
  double SlipsPerSatellite() const {
    const double average = AverageSatellites();
    return average == 0.0 ? 0.0 : slips / average;
  }
};

}  // namespace SCREEN_MODEL
