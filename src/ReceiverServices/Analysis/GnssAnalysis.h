#pragma once
// One signal-level analysis run: the receiver's epochs, one new epoch per step, into the
// statistics until the target number of epochs is reached; the result is published as a shared
// snapshot that the analysis screens may take at any time.

#include <memory>

#include "ReceiverServices/Analysis/SignalLevelStatistics.h"

namespace WQRM {

class WQReceiver;

class GnssAnalysis {
 public:
  explicit GnssAnalysis(WQReceiver& receiver) : receiver_(receiver) {}

  void SetEpochTarget(int epochs) { epochTarget_ = epochs; }
  int GetEpochTarget() const { return epochTarget_; }
  void SetElevationMask(int degrees) { statistics_.SetElevationMask(degrees); }
  // False for a target of 0 or less.
  bool Start();
  bool IsComplete() const { return statistics_.GetEpochCount() == epochTarget_; }
  // True after a new epoch, or the same one while the command port is connected.
  bool Step();
  // True while the run goes on; the run is finished when it answers false.
  bool Continue();
  void Finish();

  std::shared_ptr<GnssAnalysisSnapshot> GetSnapshot() const { return snapshot_; }
  // The snapshot an earlier run left, published until this run makes its own.
  void SetSnapshot(std::shared_ptr<GnssAnalysisSnapshot> snapshot) { snapshot_ = std::move(snapshot); }
  SignalLevelStatistics& GetStatistics() { return statistics_; }

 private:
  WQReceiver& receiver_;
  std::shared_ptr<GnssAnalysisSnapshot> snapshot_;
  SignalLevelStatistics statistics_;
  int epochTarget_ = 0;
  boost::intrusive_ptr<IEpoch> lastEpoch_;
};

}  // namespace WQRM
