#include "ReceiverData/Parsers/RtcmWord.h"

#include <initializer_list>

namespace RtcmWord {
namespace {

// Data bits d1..d24 taking part in each parity bit D25..D30, as masks over bits 29..6 of the word
// (d1 = bit 29), with whether D29* (false) or D30* (true) enters it.
struct ParityEquation {
  bool usesD30Star;
  std::uint32_t dataMask;
};

constexpr std::uint32_t Bits(std::initializer_list<int> dataBits) {
  std::uint32_t mask = 0;
  for (int d : dataBits) mask |= 1u << (30 - d);
  return mask;
}

constexpr ParityEquation kEquations[6] = {
    {false, Bits({1, 2, 3, 5, 6, 10, 11, 12, 13, 14, 17, 18, 20, 23})},
    {true, Bits({2, 3, 4, 6, 7, 11, 12, 13, 14, 15, 18, 19, 21, 24})},
    {false, Bits({1, 3, 4, 5, 7, 8, 12, 13, 14, 15, 16, 19, 20, 22})},
    {true, Bits({2, 4, 5, 6, 8, 9, 13, 14, 15, 16, 17, 20, 21, 23})},
    {true, Bits({1, 3, 5, 6, 7, 9, 10, 14, 15, 16, 17, 18, 21, 22, 24})},
    {false, Bits({3, 5, 6, 8, 9, 10, 11, 13, 15, 19, 22, 23, 24})},
};

bool OddParity(std::uint32_t value) { return __builtin_parity(value) != 0; }

}  // namespace

std::uint32_t AppendByte(std::uint32_t word, unsigned char byte) {
  std::uint32_t reversed = 0;
  for (int bit = 0; bit < 6; ++bit) {
    if (byte & (1u << bit)) reversed |= 1u << (5 - bit);
  }
  return (word << 6) | reversed;
}

std::uint32_t AssembleRtcmWord(const unsigned char* bytes) {
  std::uint32_t word = 0;
  for (int i = 0; i < kBytesPerWord; ++i) word = AppendByte(word, bytes[i]);
  return word;
}

std::uint32_t ComputeParity(std::uint32_t word, bool d29Star, bool d30Star) {
  std::uint32_t parity = 0;
  for (const auto& equation : kEquations) {
    const bool star = equation.usesD30Star ? d30Star : d29Star;
    const bool bit = OddParity(word & equation.dataMask) != star;
    parity = (parity << 1) | (bit ? 1u : 0u);
  }
  return parity;
}

bool CheckGpsParity(std::uint32_t word, bool d29Star, bool d30Star) {
  return ComputeParity(word, d29Star, d30Star) == (word & 0x3F);
}

}  // namespace RtcmWord
