#pragma once
// The counters of one RTK engine and the count of one signal's flag word: the engine's 4-bit
// code is "L+" when it is 1, 2 or 9, the Y code behind the engines' codes is "Y+" when it is not
// 0. The listener counts every word of an epoch this way.

#include <cstdint>
#include <vector>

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

// Adds one to one counter of each of the first `engineCount` entries of `totals` (which holds at
// least that many); a word with all bits set is a signal without flags and counts nothing.
void CountRtkFlagWord(std::int32_t word, int engineCount, std::vector<EngineFlagCounters>& totals);

}  // namespace WQRM
