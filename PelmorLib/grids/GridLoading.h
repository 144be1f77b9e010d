#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace SpacialReferencing::Grids {

// Node count along an axis from its span and spacing: trunc(span / step + 1.5). False unless
// the count is at least minimum and within an int (the truncation of anything beyond, of an
// infinity or of NaN has no value); the node block is then held to the file's length.
inline bool countNodes(double span, double step, int minimum, int& count) {
  const double value = span / step + 1.5;
  if (!(value >= minimum) || !(value < 2147483648.0)) return false;
  count = static_cast<int>(value);
  return count >= minimum;
}

// Node count along an axis of a grid whose file length is held to its header exactly:
// trunc(span / step + 1.5), at least minimum and within an int. The exact length comparison
// (exactBlockSize) bounds the grid by its file, so no cap on the count is needed.
inline bool countNodesInInt(double span, double step, int minimum, int& count) {
  const double value = span / step + 1.5;
  if (!(value > -1.0) || !(value < 2147483648.0)) return false;
  count = static_cast<int>(value);
  return count >= minimum;
}

inline bool allFinite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

// Bytes taken by rows x columns nodes of nodeSize bytes, in 64-bit arithmetic; a product that
// does not fit (or a negative factor) gives the largest value, which no file's length matches, so
// a wrapped size can never pass for a short file's.
inline std::uint64_t blockSize(int rows, int columns, int nodeSize) {
  std::uint64_t nodes = 0, bytes = 0;
  if (rows < 0 || columns < 0 || nodeSize < 0 ||
      __builtin_mul_overflow(static_cast<std::uint64_t>(rows), static_cast<std::uint64_t>(columns), &nodes) ||
      __builtin_mul_overflow(nodes, static_cast<std::uint64_t>(nodeSize), &bytes))
    return UINT64_MAX;
  return bytes;
}

// The same, false when the size does not fit 64 bits: counts of up to 2^31 a side could wrap
// the product round to a small length that a short file would match.
inline bool exactBlockSize(int rows, int columns, int nodeSize, std::uint64_t& bytes) {
  if (rows < 0 || columns < 0 || nodeSize < 0) return false;
  std::uint64_t nodes = 0;
  return !__builtin_mul_overflow(static_cast<std::uint64_t>(rows), static_cast<std::uint64_t>(columns), &nodes) &&
         !__builtin_mul_overflow(nodes, static_cast<std::uint64_t>(nodeSize), &bytes);
}

}  // namespace SpacialReferencing::Grids
