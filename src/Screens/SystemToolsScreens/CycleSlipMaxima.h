#pragma once
// The largest L1 and P2 cycle-slip counters of one refresh. "None yet" is a flag of its own: a
// counter may itself read 65535, which must not look like no counter at all.

#include <cstdint>
#include <string>

namespace SystemToolsScreens {

class CycleSlipMaxima {
 public:
  void Clear() { *this = CycleSlipMaxima(); }
  void Raise(std::uint16_t l1, std::uint16_t p2);
  bool Any() const { return any_; }
  std::uint16_t L1() const { return l1_; }
  std::uint16_t P2() const { return p2_; }
  // "L1max / P2max"; empty while none was raised.
  std::wstring Text() const;

 private:
  bool any_ = false;
  std::uint16_t l1_ = 0;
  std::uint16_t p2_ = 0;
};

}  // namespace SystemToolsScreens
