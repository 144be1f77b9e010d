#pragma once
// One IF spectrum measurement of the board as far as the receiver steps fill it: the conditions
// it was taken under (antenna input, anti-jamming, ASIC frequency, averaging, the radios that were
// on) and what the reader copies in. The spectrum work adds the spectrum data and its per-band
// records to it.

#include <cstdint>
#include <string>

namespace WQRM {

class IFSpectrumSnapshot {
 public:
  enum Flag : int {
    PoweredDevice2 = 1,
    Module2 = 2,
    Module2Again = 4,
    Module1 = 8,
    AntiJamming = 16,
    Module0 = 32,
  };

  void SetFlag(int bit, bool on) { flags = on ? (flags | bit) : (flags & ~bit); }
  bool HasFlag(int bit) const { return (flags & bit) != 0; }

  int flags = 0;
  bool internalAntenna = false;
  double asicFrequency = 0;
  int averagingCount = 0;
  std::wstring name;
  std::int64_t frequency = 0;
};

}  // namespace WQRM
