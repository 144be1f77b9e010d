/*
 * Drives a run by polling: each Continue takes one Step, which hands a changed epoch to the
 * statistics and republishes their result, and finishes the run when Step fails or the target is
 * reached.
 */
#include "ReceiverServices/Analysis/GnssAnalysis.h"

#include "Devices/GnssReceiver/WQReceiver.h"
#include "ReceiverData/Epochs/IEpochSolution.h"

namespace WQRM {

bool GnssAnalysis::Start() {
  if (epochTarget_ <= 0) return false;
  // The last epoch processed stays: a restarted run counts only epochs it has not seen.
  statistics_.Reset();
  return true;
}

bool GnssAnalysis::Step() {
  receiver_.CacheLastEpoch();
  const boost::intrusive_ptr<IEpoch> epoch = receiver_.GetCachedEpoch();
  if (epoch) {
    const boost::intrusive_ptr<ISatelliteCollection> satellites = epoch->GetSatellites();
    if (satellites && satellites->GetCount() < 1) return false;
  }
  // Epochs are compared by object, and holding the last one keeps its address from being reused.
  // Losing the epoch counts as one change.
  if (epoch != lastEpoch_) {
    lastEpoch_ = epoch;
    statistics_.ProcessEpoch(epoch);
    snapshot_ = statistics_.GetResult();
    return true;
  }
  return receiver_.IsPortConnected(Command);
}

bool GnssAnalysis::Continue() {
  if (!statistics_.IsActive()) return false;
  if (Step() && statistics_.GetEpochCount() < epochTarget_) return true;
  Finish();
  return false;
}

void GnssAnalysis::Finish() {
  // Keeps the series from being finished twice.
  if (!statistics_.IsActive()) return;
  statistics_.Finish();
  snapshot_ = statistics_.GetResult();
}

}  // namespace WQRM
