/*
 * Finds the level series of a band and a signal class, for filling as well as for reading. A
 * snapshot starts with an empty entry for each of the six bands, and GetBandSignals picks one of
 * them. The free functions then reach a series through SeriesOfClass, so writers and readers agree
 * on the slot of a class.
 */
#include "SpectrumModel/GnssAnalysisSnapshot.h"

#include "SpectrumModel/SignalBands.h"

namespace WQRM {

const LevelSeries& GnssSignalResults::Signal(int signal) const {
  return (*this)[static_cast<std::size_t>(SeriesOfClass(signal))];
}

GnssAnalysisSnapshot::GnssAnalysisSnapshot() {
  for (int band = Gnss::FrequencyBand::kFirstBand; band <= Gnss::FrequencyBand::kLastBand; ++band)
    bands[static_cast<EFrequencyBand>(band)] = BandSeries{};
}

namespace {

// Stands in for a band without an entry; made before main, never changed.
const GnssSignalResults kNoBandSignals{};

}  // namespace

const GnssSignalResults& GnssAnalysisSnapshot::GetBandSignals(int band) const {
  // operator[] would insert a missing band and cannot be called on a const map. The reference
  // returned may point into this snapshot, so it must not outlive it.
  const auto found = bands.find(static_cast<EFrequencyBand>(band));
  return found == bands.end() ? kNoBandSignals : found->second;
}

int GetSignalClassSlot(int signalClass) { return SeriesOfClass(signalClass); }

SnrStatistic& GetSnrStatistic(GnssSignalResults& list, int signalClass) {
  return list[static_cast<std::size_t>(GetSignalClassSlot(signalClass))];
}

const SnrStatistic& GetSnrStatistic(const GnssSignalResults& list, int signalClass) {
  return list.Signal(signalClass);
}

double GetSnrMean(const GnssSignalResults& list, int signalClass) { return list.GetSnrLoss(signalClass); }

double GetSnrDeviation(const GnssSignalResults& list, int signalClass) {
  return list.GetSnrLossRms(signalClass);
}

int GetSnrCount(const GnssSignalResults& list, int signalClass) { return list.GetSatelliteCount(signalClass); }

}  // namespace WQRM
