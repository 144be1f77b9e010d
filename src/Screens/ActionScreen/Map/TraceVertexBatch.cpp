/*
 * Turns trace points into coloured squares: AddPointMarker shifts a point by the area's origin,
 * drops it if it lies outside, takes the look of its kind and appends vertices to the line or the
 * triangle array. Flush draws both arrays without emptying them, so a new frame has to begin with
 * Clear.
 */
#include "Screens/ActionScreen/Map/TraceVertexBatch.h"

#include <cmath>

#include "Utils/OpenGL/OglHelpers.h"

namespace ActionScreen {

MarkerLook MarkerLookOfKind(int kind) {
  switch (kind) {
    case 1: return {0, 0, 0, 255, false, 1};
    case 2: return {255, 255, 0, 255, false, 1};
    case 3: return {255, 0, 0, 255, false, 1};
    case 4: return {0, 255, 0, 255, false, 1};
    case 5: return {255, 0, 0, 255, true, 10};
    case kTrajectoryPointKind: return {0, 0, 0, 255, true, 2};
    case kNewestPointKind: return {255, 0, 0, 255, false, 3};
    default: return {0, 0, 0, 0, false, 1};
  }
}

void TraceVertexBatch::Clear() {
  lines_.clear();
  triangles_.clear();
}

void TraceVertexBatch::AddPointMarker(double mapX, double mapY, int kind, const MapAreaGeometry& area) {
  const float x = static_cast<float>(mapX) + area.absX;
  const float y = static_cast<float>(mapY) + area.absY;
  // Written as a negated "inside" test so that a NaN coordinate, which fails every comparison, is
  // dropped too.
  if (!(area.absX < x && x < area.absX + area.width && area.absY < y && y < area.absY + area.height)) return;
  const MarkerLook look = MarkerLookOfKind(kind);
  // Rounds the corners to whole pixels: x = 100.3 with half size 1 gives floor(99.8) = 99 and
  // floor(101.8) = 101.
  const float x1 = std::floor(x - look.halfSize + 0.5f), y1 = std::floor(y - look.halfSize + 0.5f);
  const float x2 = std::floor(x + look.halfSize + 0.5f), y2 = std::floor(y + look.halfSize + 0.5f);
  auto vertex = [&](float vx, float vy) { return ColoredVertex2D{vx, vy, look.r, look.g, look.b, look.a}; };
  if (look.outline) {
    lines_.insert(lines_.end(), {vertex(x1, y1), vertex(x1, y2), vertex(x1, y2), vertex(x2, y2), vertex(x2, y2),
                                 vertex(x2, y1), vertex(x2, y1), vertex(x1, y1)});
  } else {
    triangles_.insert(triangles_.end(),
                      {vertex(x1, y1), vertex(x1, y2), vertex(x2, y2), vertex(x2, y1), vertex(x2, y2), vertex(x1, y1)});
  }
}

void TraceVertexBatch::Flush() const {
  if (!lines_.empty()) Ogl::DrawColoredLines(lines_.data(), static_cast<int>(lines_.size()));
  if (!triangles_.empty()) Ogl::DrawColoredTriangles(triangles_.data(), static_cast<int>(triangles_.size()));
}

}  // namespace ActionScreen
