#pragma once
// One RTK engine's record of the board's "mu" message, decoded from its 23 raw bytes: packed,
// multi-byte fields little-endian and not aligned. The receiver services keep the raw bytes; the
// engine screens read only the fields below.

#include <cstdint>

#include "Devices/GnssReceiver/RtkMultiEngine.h"

namespace ActionScreen {

struct RtkEngineRecord {
  static constexpr std::int32_t kNoWeight = 2147483647;
  static constexpr std::uint32_t kNoEsr = 4294967295u;

  std::uint8_t state = 0;         // 1: the engine delivers data
  std::uint8_t solutionKind = 0;  // 0 fixed, 1 float, else stand-alone
  std::uint8_t satellitesA = 0;
  std::uint8_t satellitesB = 0;
  // Bytes 6-9: shown signed on the engines screen, unsigned on the table screen.
  std::uint32_t esr = 0;
  std::int32_t weight = 0;  // percent; kNoWeight when not available
  float bar = 0.0f;         // percent
  float accuracy = 0.0f;    // metres

  bool Delivers() const { return state == 1; }
  static RtkEngineRecord FromBytes(const WQRM::RtkEngineRecord& bytes);
};

}  // namespace ActionScreen
