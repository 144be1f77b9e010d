/*
 * Adds the flag words of each epoch's RTK satellites to per-engine totals, which callers can copy
 * out, test or reset. The set of satellite keys persists between epochs and decides whether a
 * satellite counts yet. One mutex guards both the set and the totals.
 */
#include "ReceiverServices/KezRtkFlagsListener.h"

#include <algorithm>

#include "ReceiverData/Epochs/IEpoch.h"
#include "ReceiverData/Epochs/IEpochSolution.h"

namespace WQRM {

KezRtkFlagsListener::KezRtkFlagsListener(int engineCount)
    : engineCount_(std::max(0, engineCount)), totals_(static_cast<std::size_t>(std::max(0, engineCount))) {}

void KezRtkFlagsListener::OnEpoch(const boost::intrusive_ptr<IEpoch>& epoch) {
  if (!epoch) return;
  const boost::intrusive_ptr<IEpochSolution> solution = epoch->GetSolution();
  if (!solution) return;
  std::vector<RtkSatelliteInfo> satellites;
  solution->CollectRtkSatellites(true, true, satellites);
  // Taken only after the satellites are collected, so a reader of the totals does not wait for
  // that work.
  std::lock_guard<std::mutex> hold(lock_);
  for (const RtkSatelliteInfo& satellite : satellites) {
    if (satellite.GetCounter1() == 0xFFFF || satellite.GetCounter2() == 0xFFFF) continue;
    const int key = satellite.GetKey();
    // A first sighting only stores the key. A satellite with known counters in epochs 1, 2 and 3
    // is counted in 2 and 3.
    if (seenSatellites_.count(key) != 0) {
      bool present[RtkSatelliteInfo::kSignals] = {};
      satellite.GetSignalPresence(present);
      const std::int32_t* words = satellite.GetEngineFlagWords();
      // Slot 1 carries no flag word of its own.
      for (const int slot : {0, 3, 2})
        if (present[slot] && words) CountRtkFlagWord(words[slot], engineCount_, totals_);
    }
    seenSatellites_.insert(key);
  }
}

void KezRtkFlagsListener::GetTotals(std::vector<EngineFlagCounters>& out) {
  std::lock_guard<std::mutex> hold(lock_);
  out = totals_;
}

bool KezRtkFlagsListener::HasData() {
  std::lock_guard<std::mutex> hold(lock_);
  return !totals_.empty() && totals_.front().lMinusYMinus > 0;
}

void KezRtkFlagsListener::Reset() {
  std::lock_guard<std::mutex> hold(lock_);
  seenSatellites_.clear();
  totals_.assign(static_cast<std::size_t>(engineCount_), EngineFlagCounters{});
}

}  // namespace WQRM
