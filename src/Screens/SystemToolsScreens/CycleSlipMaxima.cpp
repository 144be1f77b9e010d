/*
 * Keeps a running maximum for each of two counters, with a flag beside each that tells a real 0
 * from no value at all.
 */
#include "Screens/SystemToolsScreens/CycleSlipMaxima.h"

#include <algorithm>

namespace SystemToolsScreens {

namespace {

void RaiseOne(std::uint16_t counter, bool& any, std::uint16_t& maximum) {
  if (counter == CycleSlipMaxima::kNoCounter) return;
  // The first value is taken as it is, so 0 alone reads "0", and 0, 65535, 3 end at 3.
  maximum = any ? std::max(maximum, counter) : counter;
  any = true;
}

}  // namespace

void CycleSlipMaxima::Raise(std::uint16_t l1, std::uint16_t p2) {
  RaiseOne(l1, anyL1_, l1_);
  RaiseOne(p2, anyP2_, p2_);
}

std::wstring CycleSlipMaxima::CounterText(std::uint16_t counter) {
  return counter == kNoCounter ? std::wstring(L"--") : std::to_wstring(counter);
}

std::wstring CycleSlipMaxima::Text() const {
  std::wstring text = anyL1_ ? std::to_wstring(l1_) : std::wstring();
  if (anyP2_) {
    if (!text.empty()) text += L" / ";
    text += std::to_wstring(p2_);
  }
  return text;
}

}  // namespace SystemToolsScreens
