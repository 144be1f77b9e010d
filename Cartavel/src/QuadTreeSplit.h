#pragma once
// How the point index splits a cell: the one-position test that stops splitting and the quadrant
// a position goes to. The tree's nodes and the cells made inside a leaf share them, so both split
// every position alike.

#include "Cartavel/ValueTypes.h"
#include "Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace Cartavel {
namespace QuadTreeSplit {

// Extents below this are one position: an absolute floor for small coordinates, and a few ulps
// of the coordinates' magnitude for large ones (a northing of 5e6 has ulps near 1e-9, so two
// points a few ulps apart would otherwise split until the cells underflow).
inline double SplitTolerance(const TMarshalRect<double>& r) {
  const double magnitude = std::max({std::fabs(r.left), std::fabs(r.top), std::fabs(r.right), std::fabs(r.bottom)});
  return std::max(1e-14, 8.0 * std::numeric_limits<double>::epsilon() * magnitude);
}

inline bool OnePosition(const TMarshalRect<double>& extent) {
  if (!extent.IsValid()) return false;
  const double tolerance = SplitTolerance(extent);
  return extent.right - extent.left <= tolerance && extent.bottom - extent.top <= tolerance;
}

inline bool CellUnset(const TMarshalRect<double>& r) {
  return !r.IsValid() || (r.left == r.right && r.top == r.bottom);
}

inline bool CellContains(const TMarshalRect<double>& r, PointD p) {
  return r.left <= p.x && p.x <= r.right && r.top <= p.y && p.y <= r.bottom;
}

// Column i, row j of a cell's halves: each side depends on the column or the row alone, and the
// inner sides meet at the split lines.
inline TMarshalRect<double> QuadrantOf(const TMarshalRect<double>& cell, int i, int j) {
  const double halfW = (cell.right - cell.left) / 2.0;
  const double halfH = (cell.bottom - cell.top) / 2.0;
  const double left = cell.left + i * halfW;
  const double top = cell.top + j * halfH;
  return {left, top, left + halfW, top + halfH};
}

// The child of a split cell that takes a position, the children given by their cells in their
// order: the quadrant the split's first cell points to when its cell holds the position, else the
// first child whose cell holds it (or is unset), else the nearest one (rounding can leave a
// position just outside every quadrant).
template <class CellOf>
std::size_t ChildFor(const TMarshalRect<double>& cell, PointD p, std::size_t count, CellOf cellOf) {
  if (count == 4) {
    const TMarshalRect<double> first = QuadrantOf(cell, 0, 0);
    const std::size_t k = (p.x <= first.right ? 0 : 1) + (p.y <= first.bottom ? 0 : 2);
    if (CellContains(cellOf(k), p)) return k;
  }
  for (std::size_t k = 0; k < count; ++k) {
    const TMarshalRect<double>& c = cellOf(k);
    if (CellUnset(c) || CellContains(c, p)) return k;
  }
  std::size_t nearest = 0;
  double best = DistanceToRect(cellOf(0), p);
  for (std::size_t k = 1; k < count; ++k) {
    const double d = DistanceToRect(cellOf(k), p);
    if (d < best) {
      best = d;
      nearest = k;
    }
  }
  return nearest;
}

}  // namespace QuadTreeSplit
}  // namespace Cartavel
