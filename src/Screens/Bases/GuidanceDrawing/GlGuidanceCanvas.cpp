/*
 * Maps the canvas interface onto GL ES 1.1 client-side vertex arrays. Colour and line width are GL
 * state, so they must be set before the Draw they are meant for, and Draw leaves the vertex array
 * enabled.
 */
#include "Screens/Bases/GuidanceDrawing/GlGuidanceCanvas.h"

#include <GLES/gl.h>

#include "Utils/OpenGL/CheckGLError.h"

namespace Guidance {

namespace {
GLenum ModeOf(Primitive primitive) {
  switch (primitive) {
    case Primitive::TriangleStrip: return GL_TRIANGLE_STRIP;
    case Primitive::LineStrip: return GL_LINE_STRIP;
    case Primitive::Lines: return GL_LINES;
    case Primitive::Triangles: return GL_TRIANGLES;
  }
  return GL_LINES;
}
}  // namespace

void GlGuidanceCanvas::SetColour(const Rgba& colour) {
  // A translucent colour (the covered area) needs blending; an opaque one does not mind it.
  if (colour.a < 1.0f) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
  glColor4f(colour.r, colour.g, colour.b, colour.a);
  CheckGLError();
}

void GlGuidanceCanvas::SetLineWidth(float width) {
  // GL rejects a width of 0 or less and would keep the previous one.
  glLineWidth(width > 0 ? width : 1.0f);
  CheckGLError();
}

void GlGuidanceCanvas::Draw(Primitive primitive, const float* vertices, std::size_t count, std::size_t strideBytes) {
  if (count == 0 || !vertices) return;
  glEnableClientState(GL_VERTEX_ARRAY);
  CheckGLError();
  // Two floats take 8 bytes, so a stride of 8 means tightly packed positions, which GL also writes
  // as 0.
  glVertexPointer(2, GL_FLOAT, static_cast<GLsizei>(strideBytes == 8 ? 0 : strideBytes), vertices);
  CheckGLError();
  glDrawArrays(ModeOf(primitive), 0, static_cast<GLsizei>(count));
  CheckGLError();
}

}  // namespace Guidance
