#pragma once
// The largest L1 and P2 cycle-slip counters of one refresh. The board sends 65535 for a counter it
// has no value for: such a counter raises nothing, and a maximum no counter raised is left out.

#include <cstdint>
#include <string>

namespace SystemToolsScreens {

class CycleSlipMaxima {
 public:
  // The board's marker of a counter without a value.
  static constexpr std::uint16_t kNoCounter = 0xFFFF;

  void Clear() { *this = CycleSlipMaxima(); }
  void Raise(std::uint16_t l1, std::uint16_t p2);
  // Whether any satellite gave either counter a value.
  bool Any() const { return anyL1_ || anyP2_; }
  std::uint16_t L1() const { return anyL1_ ? l1_ : kNoCounter; }
  std::uint16_t P2() const { return anyP2_ ? p2_ : kNoCounter; }
  // "L1max / P2max"; a maximum no counter raised is left out with its " / " ("7" for P2 alone).
  std::wstring Text() const;
  // The counter as a cell shows it: its number, or "--" for the marker.
  static std::wstring CounterText(std::uint16_t counter);

 private:
  bool anyL1_ = false;
  bool anyP2_ = false;
  std::uint16_t l1_ = 0;
  std::uint16_t p2_ = 0;
};

}  // namespace SystemToolsScreens
