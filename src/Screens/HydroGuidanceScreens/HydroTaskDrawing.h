#pragma once
// The task of the hydro state drawn from its prebuilt strips, in ten layers, each in its colour:
// borders, communication lines, guide strips, tracks, the recorded path ring, snake links, snake
// tracks, special points and the measurement. Thin mode sends lines through every second vertex
// and single points. Nothing is computed here but which strips to send.

#include <cstddef>

#include "Guidance/Hydro/GuidanceState.h"

namespace HydroGuidance {

enum class TaskPrimitive { Points, LineStrip, TriangleStrip, TriangleFan };

class ITaskCanvas {
 public:
  virtual ~ITaskCanvas() = default;
  virtual void SetColour(const Colour& colour) = 0;
  virtual void SetLineWidth(float width) = 0;
  virtual void SetPointSize(float size) = 0;
  // count vertices of two floats, strideBytes apart.
  virtual void Draw(TaskPrimitive primitive, const Vertex2* first, std::size_t count, std::size_t strideBytes) = 0;
};

// The canvas over GL ES 1.1 in the current matrices.
class GlTaskCanvas : public ITaskCanvas {
 public:
  void SetColour(const Colour& colour) override;
  void SetLineWidth(float width) override;
  void SetPointSize(float size) override;
  void Draw(TaskPrimitive primitive, const Vertex2* first, std::size_t count, std::size_t strideBytes) override;
};

void DrawTask(const GuidanceState& state, bool thin, ITaskCanvas& canvas);
// The hydro session's task through OpenGL, in the projection the view has set up.
void DrawTask(bool thin);

}  // namespace HydroGuidance
