#pragma once
// A map polygon turned into a field boundary: its corners in the field frame and the length
// round it, which decides whether it may become the boundary.

#include <array>
#include <vector>

#include "Guidance/LocalFrame.h"

namespace Guidance {

struct PolygonBoundary {
  std::vector<std::array<float, 2>> points;  // east, north
  double perimeter = 0;                      // metres, the closing side included
};

// Corners as latitude and longitude in degrees and a height. An unset frame gets its origin at the
// first corner, so the outline is never projected into a frame that does not exist. A repeated
// closing corner is dropped; corners that are not finite numbers are left out.
PolygonBoundary ProjectPolygon(const std::vector<std::array<double, 3>>& latLonHeight,
                               LocalFrame& frame = LocalFrame::Instance());

}  // namespace Guidance
