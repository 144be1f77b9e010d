#pragma once
// The squares of a trace, batched into two interleaved coloured vertex arrays (outlines as line
// segments, filled squares as triangles) so that a frame of up to the point limit costs two GL
// calls. The arrays keep their capacity between frames.

#include <cstdint>
#include <vector>

#include "Screens/ActionScreen/Map/MapGeometry.h"

namespace ActionScreen {

struct ColoredVertex2D {
  float x, y;
  std::uint8_t r, g, b, a;
};

// Marker kinds the overlays set themselves, beside the solution types 1..5 of the epochs.
constexpr int kTrajectoryPointKind = 6;
constexpr int kNewestPointKind = 7;

struct MarkerLook {
  std::uint8_t r, g, b, a;
  bool outline;
  float halfSize;
};

// The look of a point of the kind; an unknown kind is a fully transparent 1 px square.
MarkerLook MarkerLookOfKind(int kind);

class TraceVertexBatch {
 public:
  void Clear();
  // Adds the square of a point at map-area pixel (x, y); a point not strictly inside the area
  // adds nothing.
  void AddPointMarker(double x, double y, int kind, const MapAreaGeometry& area);
  // Lines first, triangles over them, between Begin2D and End2D of the given stack.
  void Flush() const;

  const std::vector<ColoredVertex2D>& Lines() const { return lines_; }
  const std::vector<ColoredVertex2D>& Triangles() const { return triangles_; }

 private:
  std::vector<ColoredVertex2D> lines_;
  std::vector<ColoredVertex2D> triangles_;
};

}  // namespace ActionScreen
