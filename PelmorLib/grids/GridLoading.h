#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace SpacialReferencing::Grids {

// Node count along an axis from its span and spacing: trunc(span / step + 1.5). False unless
// the count is at least minimum and at most 2^24, so a crafted header can neither give a
// negative count nor overflow the 64-bit size of a node block.
constexpr double kMaximumNodes = 16777216.0;

inline bool countNodes(double span, double step, int minimum, int& count) {
  const double value = span / step + 1.5;
  if (!(value >= minimum) || !(value < kMaximumNodes + 1.0)) return false;
  count = static_cast<int>(value);
  return count >= minimum;
}

inline bool allFinite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

// Bytes taken by rows x columns nodes of nodeSize bytes, in 64-bit arithmetic.
inline std::uint64_t blockSize(int rows, int columns, int nodeSize) {
  return static_cast<std::uint64_t>(rows) * static_cast<std::uint64_t>(columns) *
         static_cast<std::uint64_t>(nodeSize);
}

}  // namespace SpacialReferencing::Grids
