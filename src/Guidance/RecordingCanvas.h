#pragma once
// A canvas that keeps every draw call with the colour and line width in force, vertices unpacked.

#include <vector>

#include "Guidance/GuidanceCanvas.h"

namespace Guidance {

struct DrawCall {
  Primitive primitive = Primitive::Triangles;
  Rgba colour;
  float lineWidth = 1;
  std::vector<StripPoint> vertices;
};

class RecordingCanvas : public IGuidanceCanvas {
 public:
  void SetColour(const Rgba& colour) override { colour_ = colour; }
  void SetLineWidth(float width) override { lineWidth_ = width; }
  void Draw(Primitive primitive, const float* vertices, std::size_t count, std::size_t strideBytes) override;

  const std::vector<DrawCall>& Calls() const { return calls_; }
  void Clear() { calls_.clear(); }

 private:
  Rgba colour_;
  float lineWidth_ = 1;
  std::vector<DrawCall> calls_;
};

}  // namespace Guidance
