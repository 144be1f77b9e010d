#pragma once
// The ground disc with its square grid under both guidance views, in local metres. It follows the
// vehicle and is rebuilt only when the view zooms by more than a grid step or the vehicle nears
// the rim. Drawn with GL ES 1.1 vertex arrays in the view's current transformation.

#include <array>
#include <cstdint>
#include <vector>

#include "Guidance/GuidanceCanvas.h"

namespace Guidance {

// The grid spacing in metres at start. Only the hydro view sets another (the one of its scale);
// the two views share the one grid, so the field view draws whatever step it left.
constexpr int32_t kFieldGridStep = 3;

struct GridState {
  int32_t step = kFieldGridStep;
  float radius = 50.0f;
  std::array<float, 2> centre{0, 0};
  bool dirty = false;
  std::vector<std::array<float, 2>> vertices;
  std::vector<uint16_t> rightIndices;
  std::vector<uint16_t> leftIndices;
  // "Stng/Guidance/Colors/Field" and "Stng/Guidance/Colors/Grid", loaded by the views.
  Rgba groundColour{0.4f, 0.6f, 0.3f, 1.0f};
  Rgba lineColour{0.3f, 0.45f, 0.2f, 1.0f};
};

GridState& Grid();

// The smallest whole number not below value, truncated towards zero to a multiple of the step.
float SnapToGrid(float value);
void SetGridStep(const int32_t* step);
// view size in metres; the disc is 2.2 times it, at least 400 m.
void UpdateGrid(float east, float north, float viewSize);
// Radii whose grid would not fit 16-bit indices are reduced to the largest one that does.
void BuildGrid(float east, float north, float radius);
// Draws with the line width the view left set.
void DrawGrid(bool withLines);

}  // namespace Guidance
