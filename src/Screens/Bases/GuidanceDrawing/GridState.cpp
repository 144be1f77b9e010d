/*
 * Keeps one shared disc whose vertices serve twice: through two index lists as triangle strips for
 * the ground, and in storage order as line pairs for the grid. UpdateGrid goes before DrawGrid,
 * which draws nothing while there are no vertices, and it calls BuildGrid when the present disc no
 * longer fits the view or the position.
 */
#include "Screens/Bases/GuidanceDrawing/GridState.h"

#include <GLES/gl.h>

#include <algorithm>
#include <cmath>

#include "Utils/OpenGL/CheckGLError.h"

namespace Guidance {

namespace {
// 4 + 8 per grid step must stay addressable by 16-bit indices.
constexpr int32_t kMaxGridSteps = (65536 - 4) / 8;
}  // namespace

GridState& Grid() {
  static GridState grid;
  return grid;
}

// With a step of 3, 7.2 rounds up to 8 and drops to 6, while -7.2 becomes -7 and then -6. Centres
// thus fall on multiples of the step, so the lines keep their place on the ground when the disc
// moves.
float SnapToGrid(float value) {
  const int32_t step = Grid().step;
  const auto a = static_cast<int32_t>(std::ceil(value));
  if (step <= 0) return static_cast<float>(a);
  return static_cast<float>(a - a % step);
}

void SetGridStep(const int32_t* step) {
  GridState& grid = Grid();
  grid.dirty = *step != grid.step;
  grid.step = *step;
}

void UpdateGrid(float east, float north, float viewSize) {
  GridState& grid = Grid();
  const float d = std::max(viewSize * 2.2f, 400.0f);
  if (!grid.vertices.empty() && std::fabs(grid.radius - d) <= static_cast<float>(grid.step)) {
    const float dx = east - grid.centre[0], dy = north - grid.centre[1];
    // At the least radius of 400 m keep is 200 m: the disc gets a new centre once the vehicle is
    // more than 200 m from the old one.
    const float keep = grid.radius - d * 0.5f;
    if (!grid.dirty && dx * dx + dy * dy <= keep * keep) return;
    BuildGrid(east, north, d);
    grid.dirty = false;
    return;
  }
  BuildGrid(east, north, d);
}

void BuildGrid(float east, float north, float radius) {
  GridState& grid = Grid();
  grid.vertices.clear();
  grid.rightIndices.clear();
  grid.leftIndices.clear();
  grid.radius = std::floor(radius + 0.5f);
  // kMaxGridSteps is 8191; at that limit the loop below runs 8190 times and the highest index is 4
  // + 8 * 8190 - 1 = 65523.
  if (grid.step > 0 && grid.radius / static_cast<float>(grid.step) > static_cast<float>(kMaxGridSteps)) {
    grid.radius = static_cast<float>(grid.step) * static_cast<float>(kMaxGridSteps);
  }
  grid.centre = {SnapToGrid(east), SnapToGrid(north)};
  const float r = grid.radius, cx = grid.centre[0], cy = grid.centre[1];
  grid.vertices.push_back({cx, cy + r});
  grid.vertices.push_back({cx, cy - r});
  grid.rightIndices = {0, 1};
  // Starting bottom first gives the left strip's triangles the same winding as the right strip's.
  grid.leftIndices = {1, 0};
  grid.vertices.push_back({cx + r, cy});
  grid.vertices.push_back({cx - r, cy});
  // A step of 0 or less would keep k below r for ever, so such a grid ends with its two axes.
  if (grid.step <= 0) return;
  uint16_t n = 4;
  for (int32_t i = 1;; ++i) {
    const float k = static_cast<float>(grid.step) * static_cast<float>(i);
    if (!(k < r)) break;
    // Half the chord at distance k from the centre: about 28.3 m for r = 400 and k = 399.
    const float f = std::sqrt(r * r - k * k);
    grid.vertices.push_back({cx + k, cy + f});
    grid.vertices.push_back({cx + k, cy - f});
    grid.rightIndices.push_back(n);
    grid.rightIndices.push_back(static_cast<uint16_t>(n + 1));
    grid.vertices.push_back({cx - k, cy - f});
    grid.vertices.push_back({cx - k, cy + f});
    grid.leftIndices.push_back(static_cast<uint16_t>(n + 2));
    grid.leftIndices.push_back(static_cast<uint16_t>(n + 3));
    // The east-west chords serve as lines alone. Neither strip indexes them, but n still has to
    // step over them.
    grid.vertices.push_back({cx + f, cy + k});
    grid.vertices.push_back({cx - f, cy + k});
    grid.vertices.push_back({cx + f, cy - k});
    grid.vertices.push_back({cx - f, cy - k});
    n = static_cast<uint16_t>(n + 8);
  }
}

void DrawGrid(bool withLines) {
  const GridState& grid = Grid();
  if (grid.vertices.empty()) return;
  const Rgba& g = grid.groundColour;
  glColor4f(g.r, g.g, g.b, g.a);
  CheckGLError();
  glEnableClientState(GL_VERTEX_ARRAY);
  CheckGLError();
  glVertexPointer(2, GL_FLOAT, 0, grid.vertices.data());
  CheckGLError();
  glDrawElements(GL_TRIANGLE_STRIP, static_cast<GLsizei>(grid.rightIndices.size()), GL_UNSIGNED_SHORT,
                 grid.rightIndices.data());
  CheckGLError();
  glDrawElements(GL_TRIANGLE_STRIP, static_cast<GLsizei>(grid.leftIndices.size()), GL_UNSIGNED_SHORT,
                 grid.leftIndices.data());
  CheckGLError();
  if (withLines) {
    const Rgba& l = grid.lineColour;
    glColor4f(l.r, l.g, l.b, l.a);
    CheckGLError();
    // Every two neighbouring vertices are the ends of one chord, so the array needs no indices
    // here. Drawn after the ground, the lines lie on top.
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(grid.vertices.size()));
    CheckGLError();
  }
}

}  // namespace Guidance
