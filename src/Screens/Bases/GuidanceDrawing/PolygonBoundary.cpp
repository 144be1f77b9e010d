/*
 * Projects a polygon's corners into a local frame and sums its sides; no corners give an empty
 * result and leave the frame untouched.
 */
#include "Screens/Bases/GuidanceDrawing/PolygonBoundary.h"

#include <cmath>

namespace Guidance {

PolygonBoundary ProjectPolygon(const std::vector<Geo::Ecef>& corners, LocalFrame& frame) {
  PolygonBoundary result;
  if (corners.empty()) return result;
  // Must precede the projections, which are relative to this origin.
  frame.SetOrigin(corners.front());
  std::vector<traj::Vector2> plane;
  for (const Geo::Ecef& corner : corners) plane.push_back(frame.ProjectEcef(corner));
  for (std::size_t i = 0; i < plane.size(); ++i) {
    // The modulo joins the last corner to the first: a 100 x 50 m rectangle sums to 300 m, a
    // single corner to 0.
    const traj::Vector2& next = plane[(i + 1) % plane.size()];
    result.perimeter += std::hypot(next.x - plane[i].x, next.y - plane[i].y);
    result.points.push_back({static_cast<float>(plane[i].x), static_cast<float>(plane[i].y)});
  }
  return result;
}

}  // namespace Guidance
