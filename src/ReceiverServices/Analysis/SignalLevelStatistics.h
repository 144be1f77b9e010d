#pragma once
// The per-epoch work of the signal-level analysis: the satellites above the mask, each band's
// measured level minus the level expected at the satellite's elevation, one interval per epoch.

#include <memory>

#include <boost/intrusive_ptr.hpp>

#include "ReceiverData/Epochs/IEpoch.h"
#include "ReceiverServices/Analysis/ExpectedSignalLevels.h"
#include "SpectrumModel/GnssAnalysisSnapshot.h"

namespace WQRM {

class WQSatellite;

class SignalLevelStatistics {
 public:
  void Reset();
  void ProcessEpoch(boost::intrusive_ptr<IEpoch> epoch);
  // One satellite's bands (GPS also band 6) into the current intervals.
  void AddSatellite(const WQSatellite& satellite);
  void CloseIntervals();
  void Finish();

  std::shared_ptr<GnssAnalysisSnapshot> GetResult() const { return result_; }
  void SetElevationMask(int degrees) { elevationMask_ = degrees; }
  int GetElevationMask() const { return elevationMask_; }
  int GetEpochCount() const { return epochCount_; }
  bool IsActive() const { return active_; }
  const ExpectedSignalLevels& GetExpectedLevels() const { return expected_; }

 private:
  void AddBand(const WQSatellite& satellite, int band);

  std::shared_ptr<GnssAnalysisSnapshot> result_;
  ExpectedSignalLevels expected_;
  int elevationMask_ = 0;
  int epochCount_ = 0;
  bool active_ = false;
};

}  // namespace WQRM
