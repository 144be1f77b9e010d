#include "Screens/Bases/GuidanceDrawing/PolygonBoundary.h"

#include <cmath>

#include "Guidance/Geo.h"

namespace Guidance {

PolygonBoundary ProjectPolygon(const std::vector<std::array<double, 3>>& latLonHeight, LocalFrame& frame) {
  std::vector<traj::Vector2> corners;
  for (const auto& c : latLonHeight) {
    if (!std::isfinite(c[0]) || !std::isfinite(c[1]) || !std::isfinite(c[2]) || std::fabs(c[0]) > 90) continue;
    const Geo::Ecef ecef = Geo::GeodeticToEcef(
        Geo::LonLatHeight{c[1] * Geo::kRadiansPerDegree, c[0] * Geo::kRadiansPerDegree, c[2]});
    if (!frame.IsSet()) frame.SetOrigin(ecef);
    corners.push_back(frame.ProjectEcef(ecef));
  }
  if (corners.size() > 1 && std::hypot(corners.front().x - corners.back().x, corners.front().y - corners.back().y) < 1e-6)
    corners.pop_back();

  PolygonBoundary result;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const traj::Vector2& next = corners[(i + 1) % corners.size()];
    result.perimeter += std::hypot(next.x - corners[i].x, next.y - corners[i].y);
    result.points.push_back({static_cast<float>(corners[i].x), static_cast<float>(corners[i].y)});
  }
  return result;
}

}  // namespace Guidance
