#include "Screens/SystemToolsScreens/CycleSlipMaxima.h"

#include <algorithm>

namespace SystemToolsScreens {

void CycleSlipMaxima::Raise(std::uint16_t l1, std::uint16_t p2) {
  l1_ = any_ ? std::max(l1_, l1) : l1;
  p2_ = any_ ? std::max(p2_, p2) : p2;
  any_ = true;
}

std::wstring CycleSlipMaxima::Text() const {
  if (!any_) return std::wstring();
  return std::to_wstring(l1_) + L" / " + std::to_wstring(p2_);
}

}  // namespace SystemToolsScreens
