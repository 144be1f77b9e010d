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

namespace WQRM {

struct EngineFlagCounters {
  std::int32_t lMinusYMinus = 0;
  std::int32_t lPlusYMinus = 0;
  std::int32_t lMinusYPlus = 0;
  std::int32_t lPlusYPlus = 0;
  bool operator==(const EngineFlagCounters& other) const {
    return lMinusYMinus == other.lMinusYMinus && lPlusYMinus == other.lPlusYMinus &&
           lMinusYPlus == other.lMinusYPlus && lPlusYPlus == other.lPlusYPlus;
  }
};
// The name the RTK engine screens use for the same four counts.
using RtkFlagCounters = EngineFlagCounters;

class KezRtkFlagsListener : public IEpochListener {
 public:
  explicit KezRtkFlagsListener(int engineCount);

  void OnEpoch(const boost::intrusive_ptr<IEpoch>& epoch) override;
  // One flag word of one signal; all bits set means the signal has none.
  void CountFlagWord(std::int32_t word);

  void GetTotals(std::vector<EngineFlagCounters>& out);
  // The first engine has counted at least one unflagged signal.
  bool HasData();
  void Reset();

 private:
  void CountLocked(std::int32_t word);

  const int engineCount_;
  std::mutex lock_;
  std::set<int> seenSatellites_;
  std::vector<EngineFlagCounters> totals_;
};

}  // namespace WQRM
