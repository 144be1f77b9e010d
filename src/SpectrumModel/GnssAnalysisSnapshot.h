#pragma once
// The result of one signal-level analysis, shared with the analysis screens: the epochs counted,
// the elevation mask, and per band (1-6) three series, one per signal class (C/A-class, P-code,
// any other). Each series is the band's S/N loss: measured minus expected, interval by interval.

#include <array>
#include <map>

#include "SpectrumModel/FrequencyBand.h"
#include "SpectrumModel/LevelSeries.h"

namespace WQRM {

// The three series of one band. Signal 1 is the C/A class, 2 the P class, any other the third.
struct GnssSignalResults : std::array<LevelSeries, 3> {
  const LevelSeries& Signal(int signal) const;
  // The last complete interval's mean loss; NaN for an empty series.
  double GetSnrLoss(int signal) const { return Signal(signal).LastClosedValue(); }
  // The spread of a finished series; NaN before.
  double GetSnrLossRms(int signal) const { return Signal(signal).deviation; }
  // The same interval's satellite count, rounded.
  int GetSatelliteCount(int signal) const { return Signal(signal).LastClosedCount(); }
};

struct GnssAnalysisSnapshot {
  using BandSeries = GnssSignalResults;

  GnssAnalysisSnapshot();

  // The band's results; for a band without an entry one shared set of empty series (nothing is
  // inserted).
  const GnssSignalResults& GetBandSignals(int band) const;
  const GnssSignalResults& GetBand(EFrequencyBand band) const { return GetBandSignals(band); }

  int epochCount = 0;
  int elevationMask = 0;
  std::map<EFrequencyBand, BandSeries> bands;
};

// The environment summary's names for the same statistics: a band's list of three, the element
// of a signal class (1, 2, any other), and its last completed mean, spread and count.
using SnrStatistic = LevelSeries;
using SnrStatisticPeriod = LevelAccumulator;
int GetSignalClassSlot(int signalClass);
SnrStatistic& GetSnrStatistic(GnssSignalResults& list, int signalClass);
const SnrStatistic& GetSnrStatistic(const GnssSignalResults& list, int signalClass);
double GetSnrMean(const GnssSignalResults& list, int signalClass);
double GetSnrDeviation(const GnssSignalResults& list, int signalClass);
int GetSnrCount(const GnssSignalResults& list, int signalClass);

}  // namespace WQRM
