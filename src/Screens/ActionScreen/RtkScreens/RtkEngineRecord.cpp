/*
 * Decodes one engine's raw bytes by reading each field at its fixed offset, so neither alignment
 * nor the machine's byte order matters to the integers.
 */
#include "Screens/ActionScreen/RtkScreens/RtkEngineRecord.h"

#include <cstring>

namespace ActionScreen {

namespace {

// Each byte is made unsigned before it is widened, or a negative char would set the higher bits
// too. Bytes 2C 01 00 00 (hex) give 44 + 1 * 256 = 300.
std::uint32_t Word(const WQRM::RtkEngineRecord& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return value;
}

// Copies the bit pattern instead of converting the number: the word 3F800000 (hex) becomes 1.0.
float Real(const WQRM::RtkEngineRecord& bytes, std::size_t at) {
  const std::uint32_t word = Word(bytes, at);
  float value = 0.0f;
  static_assert(sizeof value == sizeof word, "IEEE single precision");
  std::memcpy(&value, &word, sizeof value);
  return value;
}

}  // namespace

RtkEngineRecord RtkEngineRecord::FromBytes(const WQRM::RtkEngineRecord& bytes) {
  RtkEngineRecord record;
  record.state = static_cast<std::uint8_t>(bytes[0]);
  record.solutionKind = static_cast<std::uint8_t>(bytes[1]);
  record.satellitesA = static_cast<std::uint8_t>(bytes[2]);
  record.satellitesB = static_cast<std::uint8_t>(bytes[3]);
  // Bytes 4, 5 and 22 are not read; the last field ends at byte 21.
  record.esr = Word(bytes, 6);
  record.weight = static_cast<std::int32_t>(Word(bytes, 10));
  record.bar = Real(bytes, 14);
  record.accuracy = Real(bytes, 18);
  return record;
}

}  // namespace ActionScreen
