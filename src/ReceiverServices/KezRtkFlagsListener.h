#pragma once
// Counts, per RTK engine, how the board flagged every satellite signal of the RTK solution: the
// engine's 4-bit code in the signal's flag word is "L+" when it is 1, 2 or 9, the Y code behind
// the engines' codes is "Y+" when it is not 0. A satellite counts from its second epoch with both
// cycle-slip counters known, so a satellite just acquired never adds a half-tracked epoch.

#include <cstdint>
#include <mutex>
#include <set>
#include <vector>

#include "ReceiverData/Epochs/IEpoch.h"
#include "ReceiverServices/RtkFlagWord.h"

namespace WQRM {

class KezRtkFlagsListener : public IEpochListener {
 public:
  explicit KezRtkFlagsListener(int engineCount);

  void OnEpoch(const boost::intrusive_ptr<IEpoch>& epoch) override;
  void GetTotals(std::vector<EngineFlagCounters>& out);
  // The first engine has counted at least one unflagged signal.
  bool HasData();
  void Reset();

 private:
  const int engineCount_;
  std::mutex lock_;
  std::set<int> seenSatellites_;
  std::vector<EngineFlagCounters> totals_;
};

}  // namespace WQRM
