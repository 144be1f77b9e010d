#include "SpectrumModel/GnssAnalysisSnapshot.h"

#include "SpectrumModel/SignalBands.h"

namespace WQRM {

const LevelSeries& GnssSignalResults::Signal(int signal) const {
  return (*this)[static_cast<std::size_t>(SeriesOfClass(signal))];
}

GnssAnalysisSnapshot::GnssAnalysisSnapshot() {
  for (int band = Gnss::FrequencyBand::kFirstBand; band <= Gnss::FrequencyBand::kLastBand; ++band)
    signals[band] = BandSeries{};
}

const GnssSignalResults& GnssAnalysisSnapshot::GetBandSignals(int band) const {
  static const GnssSignalResults empty{};
  const auto found = signals.find(band);
  return found == signals.end() ? empty : found->second;
}

}  // namespace WQRM
