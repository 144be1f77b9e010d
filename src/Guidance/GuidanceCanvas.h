#pragma once
// What the tractor field step draws on: a colour, a line width and flat primitives in local
// east/north metres. The field view implements it over its graphics context; tests and the tool
// use the recording back end.

#include <array>
#include <cstddef>
#include <vector>

namespace Guidance {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;
  bool operator==(const Rgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

using StripPoint = std::array<float, 2>;
// Left and right of each sample point in turn: a band as a triangle strip, a thin line through
// every second vertex.
using Strip = std::vector<StripPoint>;

enum class Primitive { TriangleStrip, LineStrip, Lines, Triangles };

class IGuidanceCanvas {
 public:
  virtual ~IGuidanceCanvas() = default;
  virtual void SetColour(const Rgba& colour) = 0;
  virtual void SetLineWidth(float width) = 0;
  // count vertices of two floats each, strideBytes apart (8 for packed points).
  virtual void Draw(Primitive primitive, const float* vertices, std::size_t count, std::size_t strideBytes) = 0;
};

}  // namespace Guidance
