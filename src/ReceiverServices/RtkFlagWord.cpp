/*
 * Sorts one signal's word into one of four counters per engine, reading engine i's code from
 * nibble i and the Y code, shared by all engines, from the nibble after the last engine's.
 */
#include "ReceiverServices/RtkFlagWord.h"

namespace WQRM {
namespace {

// Codes live in nibbles of a 32-bit word: eight of them at most.
constexpr int kNibbles = 8;

unsigned Nibble(std::uint32_t word, int index) {
  // With eight engines the Y code's index is 8, and a shift by 32 bits would be undefined, so it
  // reads as 0.
  return index < kNibbles ? (word >> (4 * index)) & 0xFu : 0u;
}

}  // namespace

void CountRtkFlagWord(std::int32_t word, int engineCount, std::vector<EngineFlagCounters>& totals) {
  if (word == -1) return;
  const std::uint32_t bits = static_cast<std::uint32_t>(word);
  const bool y = Nibble(bits, engineCount) != 0;
  for (int i = 0; i < engineCount; ++i) {
    const unsigned code = Nibble(bits, i);
    const bool l = code == 1 || code == 2 || code == 9;
    EngineFlagCounters& counters = totals[static_cast<std::size_t>(i)];
    if (l && y)
      ++counters.lPlusYPlus;
    else if (l)
      ++counters.lPlusYMinus;
    else if (y)
      ++counters.lMinusYPlus;
    else
      ++counters.lMinusYMinus;
  }
}

}  // namespace WQRM
