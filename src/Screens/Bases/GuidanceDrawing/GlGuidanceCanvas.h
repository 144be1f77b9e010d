#pragma once
// The field drawing's canvas over GL ES 1.1: each primitive drawn at once from the caller's
// vertices in the current model-view transformation (the field view sets it up).

#include "Guidance/GuidanceCanvas.h"

namespace Guidance {

class GlGuidanceCanvas : public IGuidanceCanvas {
 public:
  void SetColour(const Rgba& colour) override;
  void SetLineWidth(float width) override;
  void Draw(Primitive primitive, const float* vertices, std::size_t count, std::size_t strideBytes) override;
};

}  // namespace Guidance
