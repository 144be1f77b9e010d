/*
 * Finds the top-left corner for a line's name from what the line reports about itself on the
 * screen. The layouts hold no state, so the library's single instances serve all lines.
 */
#include "CompositeNameLayouts.h"

#include "CoordSystems.h"
#include "Geometry.h"
#include "Library.h"

#include <cmath>

namespace Cartavel {

PointF CompositeNameLayoutNone::GetNamePosition(INameLayoutLine&) const { ThrowInvalidOperation(); }

// A vertex shared by two visible segments counts twice. Segments (0, 0)-(100, 0) and (100,
// 0)-(100, 50) sum to x 300 and y 50 over 4 points, so the anchor is (75, 12.5), and a 20 by 10
// label starts at (65, 7.5). A single vertex has no segment and gives NaN.
PointF CompositeNameLayoutCenter::GetNamePosition(INameLayoutLine& line) const {
  const std::size_t count = line.GetLayoutVertexCount();
  if (count == 0) return {kNaNf, kNaNf};
  const TMarshalRect<float> viewport = line.GetLayoutViewport();
  PointF p = line.GetLayoutVertexScreenPosition(0);
  float sumX = 0.0f, sumY = 0.0f;
  int points = 0;
  for (std::size_t j = 1; j < count; ++j) {
    const PointF q = line.GetLayoutVertexScreenPosition(j);
    const TMarshalRect<float> visible = ClipSegment(TMarshalRect<float>::FromPoints(p, q), viewport);
    if (visible.IsValid()) {
      sumX += visible.left + visible.right;
      sumY += visible.top + visible.bottom;
      points += 2;
    }
    // Moves on even when the segment was out of view, since the next one starts at this vertex.
    p = q;
  }
  if (points == 0) return {kNaNf, kNaNf};
  const double anchorX = static_cast<double>(sumX / static_cast<float>(points));
  const double anchorY = static_cast<double>(sumY / static_cast<float>(points));
  const PointF size = line.MeasureLayoutLabel();
  return {static_cast<float>(anchorX - static_cast<double>(size.x) * 0.5),
          static_cast<float>(anchorY - static_cast<double>(size.y) * 0.5)};
}

PointF CompositeNameLayoutTop::GetNamePosition(INameLayoutLine& line) const {
  const TMarshalRect<float> r = line.GetLayoutScreenBoundRect();
  const PointF size = line.MeasureLayoutLabel();
  return {(r.left + r.right) * 0.5f - size.x * 0.5f, r.top - size.y};
}

const CompositeNameLayoutBase* GetCompositeNameLayoutNone() { return Library::Singletons().layoutNone; }
const CompositeNameLayoutBase* GetCompositeNameLayoutCenter() { return Library::Singletons().layoutCenter; }
const CompositeNameLayoutBase* GetCompositeNameLayoutTop() { return Library::Singletons().layoutTop; }

}  // namespace Cartavel
