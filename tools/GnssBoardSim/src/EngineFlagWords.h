#pragma once
// The RTK engine flag words of the signal messages "sc" (L1), "s2" (L2) and "s3" (L2C): one
// 4-bit code per positioning engine ("/par/pos/pd/numeng") from the lowest bits up, then the
// Y code. Codes are drawn per satellite, signal, epoch and engine from the board's noise, among
// 0, 1, 2, 3, 5 and 9, so a reader sees flagged (1, 2, 9) and unflagged codes, Y set and clear. A
// satellite the solution does not use reports all bits set (no flag word).

#include <cstdint>

#include "EpochSnapshot.h"

namespace GnssSim {

std::uint32_t EngineFlagWord(const SatelliteState& satellite, const char* signal, int engines, std::int64_t gpsMs);

}  // namespace GnssSim
