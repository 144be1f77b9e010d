/*
 * Tests and combines rectangles by comparing their edges. Construction does not order the edges,
 * so Intersects, Union and Intersection check for emptiness themselves.
 */
#pragma once
// Axis-aligned rectangle in absolute screen coordinates: left/top inclusive, right/bottom
// exclusive. An empty rectangle (no area) is the neutral element of Union.

#include <algorithm>

#include "GuiKit/Core/KitTypes.h"

struct CGUIRect {
  eC_Value x1 = 0, y1 = 0, x2 = 0, y2 = 0;

  CGUIRect() = default;
  CGUIRect(eC_Value left, eC_Value top, eC_Value right, eC_Value bottom)
      : x1(left), y1(top), x2(right), y2(bottom) {}

  eC_Value GetWidth() const { return x2 - x1; }
  eC_Value GetHeight() const { return y2 - y1; }
  // Negated comparisons make a NaN edge count as empty, as inverted edges do.
  bool IsEmpty() const { return !(x2 > x1) || !(y2 > y1); }
  bool Contains(eC_Value x, eC_Value y) const { return x >= x1 && x < x2 && y >= y1 && y < y2; }

  bool Intersects(const CGUIRect& o) const {
    // Strict comparisons: spans 0..10 and 10..20 touch but do not intersect.
    return !IsEmpty() && !o.IsEmpty() && o.x1 < x2 && x1 < o.x2 && o.y1 < y2 && y1 < o.y2;
  }
  CGUIRect Union(const CGUIRect& o) const {
    if (IsEmpty()) return o;
    if (o.IsEmpty()) return *this;
    return {std::min(x1, o.x1), std::min(y1, o.y1), std::max(x2, o.x2), std::max(y2, o.y2)};
  }
  CGUIRect Intersection(const CGUIRect& o) const {
    CGUIRect r{std::max(x1, o.x1), std::max(y1, o.y1), std::min(x2, o.x2), std::min(y2, o.y2)};
    // Spans 0..10 and 20..30 give x1 = 20, x2 = 10; such crossed edges become the all-zero
    // rectangle.
    return r.IsEmpty() ? CGUIRect{} : r;
  }
  bool operator==(const CGUIRect& o) const { return x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2; }
  bool operator!=(const CGUIRect& o) const { return !(*this == o); }
};
