/*
 * Turns epochs into per-signal series of measured minus expected level. Reset must come first,
 * since it creates the result that the other steps fill; each epoch then adds its usable
 * satellites band by band and closes the intervals, and Finish reduces the series. The result is
 * shared, so a holder sees it change until the next Reset replaces it.
 */
#include "ReceiverServices/Analysis/SignalLevelStatistics.h"

#include "ReceiverData/Epochs/IEpochSolution.h"
#include "ReceiverData/Epochs/SatelliteRecord.h"
#include "ReceiverData/Epochs/WQSatellite.h"
#include "SpectrumModel/SignalBands.h"

namespace WQRM {
namespace {
constexpr std::uint8_t kNoLevel = 255;
}

void SignalLevelStatistics::Reset() {
  result_ = std::make_shared<GnssAnalysisSnapshot>();
  epochCount_ = 0;
  active_ = true;
}

void SignalLevelStatistics::ProcessEpoch(boost::intrusive_ptr<IEpoch> epoch) {
  if (!epoch || !result_) return;
  const boost::intrusive_ptr<ISatelliteCollection> satellites = epoch->GetSatellites();
  if (!satellites) return;
  // Counted even if the mask removes every satellite; an epoch without a satellite collection is
  // not.
  ++epochCount_;
  result_->elevationMask = elevationMask_;
  for (int i = 0; i < satellites->GetCount(); ++i) {
    const WQSatellite* satellite = satellites->GetItem(i);
    if (satellite) AddSatellite(*satellite);
  }
  CloseIntervals();
}

void SignalLevelStatistics::AddSatellite(const WQSatellite& satellite) {
  const bool usable = satellite.IsValid() && satellite.GetIndex() != SatelliteRecord::kNoIndex &&
                      satellite.IsStatusAccepted();
  const int system = satellite.GetSystem();
  // A satellite exactly at the mask is kept. Systems other than GPS and GLONASS are dropped here.
  if (!usable || satellite.GetElevation() < elevationMask_ || satellite.GetCn0() == nullptr ||
      (system != kSystemGps && system != kSystemGlonass))
    return;
  for (const int band : {1, 2, 4, 3}) AddBand(satellite, band);
  if (system == kSystemGps) AddBand(satellite, 6);
}

void SignalLevelStatistics::AddBand(const WQSatellite& satellite, int band) {
  // Band numbers are not array positions: band 3 reads level 3, but band 4 reads level 2.
  const int index = LevelIndexOfBand(band);
  if (index < 0) return;
  const std::uint8_t level = satellite.GetCn0()[index];
  if (level == kNoLevel) return;
  const int system = satellite.GetSystem();
  const double expected = expected_.Lookup(band, system, satellite.GetElevation());
  // GPS band 3, for example, maps to signal 2, class 2, and so to series 1.
  const BandSignal signal = SignalOfBand(system, band);
  const auto found = result_->bands.find(static_cast<EFrequencyBand>(signal.signalId));
  if (found == result_->bands.end()) return;
  // Signed: a level of 47 where 49 is expected adds -2.
  found->second[static_cast<std::size_t>(SeriesOfClass(signal.bandClass))].Add(level - expected);
}

void SignalLevelStatistics::CloseIntervals() {
  if (!result_) return;
  for (auto& band : result_->bands)
    for (LevelSeries& series : band.second) series.CloseInterval();
}

void SignalLevelStatistics::Finish() {
  active_ = false;
  if (!result_) return;
  // Intervals with means 2 and 4 become a single period of 3 with a deviation of 1.
  for (auto& band : result_->bands)
    for (LevelSeries& series : band.second) series.Finish();
  // Published only here; while the run goes on, the count is read from GetEpochCount.
  result_->epochCount = epochCount_;
}

}  // namespace WQRM
