/*
 * Builds a repeatable 32-bit flag word by hashing satellite, signal, epoch and nibble position, so
 * asking again for the same epoch gives the same word and no state is kept between calls.
 */
#include "EngineFlagWords.h"

#include "DeterministicNoise.h"

namespace GnssSim {

std::uint32_t EngineFlagWord(const SatelliteState& satellite, const char* signal, int engines, std::int64_t gpsMs) {
  if (!satellite.used) return 0xFFFFFFFFu;
  static const unsigned kCodes[] = {0, 1, 2, 3, 5, 9};
  const std::uint64_t who = static_cast<std::uint64_t>(satellite.system) * 100 + static_cast<std::uint64_t>(satellite.prn);
  const std::uint64_t which = static_cast<std::uint64_t>(static_cast<unsigned char>(signal[0])) * 256 +
                              static_cast<unsigned char>(signal[1]);
  const std::uint64_t when = static_cast<std::uint64_t>(gpsMs);
  std::uint32_t word = 0;
  // With 3 engines the Y code lands in bits 12-15; with 8 the engines fill the word and no Y code
  // is written.
  const int nibbles = engines < 8 ? engines + 1 : 8;  // the Y code after the engines, when it fits
  for (int nibble = 0; nibble < nibbles; ++nibble) {
    const std::uint64_t draw = Hash(0x52544B, who, which * 16 + static_cast<std::uint64_t>(nibble), when);
    const unsigned code = nibble < engines ? kCodes[draw % 6] : static_cast<unsigned>(draw % 3);  // Y: 0 or not
    word |= (code & 0xFu) << (4 * nibble);
  }
  return word;
}

}  // namespace GnssSim
