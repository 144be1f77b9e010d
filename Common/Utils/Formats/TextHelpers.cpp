/*
 * Trims text, writes hexadecimal digits and compares real numbers with a relative tolerance.
 */
#include "Utils/Formats/TextHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Util {

void Trim(std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  const auto last = text.find_last_not_of(" \t");
  if (first == std::string::npos || last == std::string::npos) {
    text.clear();
    return;
  }
  text = text.substr(first, last - first + 1);
}

std::string ToUpperHex(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(value));
  return text;
}

// The tolerance scales with the larger value: near 1000 it is about 2.2e-10, while 0 and 1e-300
// count as different. NaN is handled first because every ordered comparison with it is false.
bool AreNearlyEqual(const double& a, const double& b) {
  constexpr double kTolerance = 2.220446049250313e-13;
  const bool aNan = std::isnan(a);
  const bool bNan = std::isnan(b);
  if (aNan || bNan) return aNan && bNan;
  return std::fabs(a - b) <= std::max(std::fabs(a), std::fabs(b)) * kTolerance;
}

}  // namespace Util
