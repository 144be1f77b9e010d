#pragma once
// A map polygon turned into a field boundary: its corners in the field frame and the length
// round it, which decides whether it may become the boundary.

#include <array>
#include <vector>

#include "Guidance/Geo.h"
#include "Guidance/LocalFrame.h"

namespace Guidance {

struct PolygonBoundary {
  std::vector<std::array<float, 2>> points;  // east, north, one for every corner given
  double perimeter = 0;                      // metres, the closing side included
};

// Earth-centred corners in the polygon's order. The first corner becomes the frame's origin,
// replacing any earlier one; every corner is projected into that frame.
PolygonBoundary ProjectPolygon(const std::vector<Geo::Ecef>& corners, LocalFrame& frame);

}  // namespace Guidance
