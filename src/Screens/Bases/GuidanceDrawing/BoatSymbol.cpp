/*
 * Keeps one shared vessel symbol and draws it with OpenGL ES. BuildBoatSymbol fills both outlines
 * and has to run before DrawBoatSymbol, which picks the vessel or the disc by the heading's
 * validity and uses the transform the caller has set.
 */
#include "Screens/Bases/GuidanceDrawing/BoatSymbol.h"

#include <GLES/gl.h>

#include <cmath>

#include "Utils/OpenGL/CheckGLError.h"

namespace HydroGuidance {

BoatSymbol& Boat() {
  static BoatSymbol boat;
  return boat;
}

void BuildBoatSymbol(bool diamond) {
  BoatSymbol& boat = Boat();
  boat.circle.clear();
  boat.circle.push_back({0, 0});
  // A tenth of a turn clockwise per rim point, ten of them, then the first one again.
  const float step = -0.62831855f;
  for (int i = 0; i <= 10; ++i) {
    // The modulo gives the last rim point exactly the first one's angle, so the fan closes without
    // a rounding gap: the centre and eleven rim points make twelve.
    const float a = step * static_cast<float>(i % 10);
    boat.circle.push_back({std::cos(a), std::sin(a)});
  }
  const float length = 3.0f, width = 1.5f;
  if (diamond) {
    // The strip's two triangles share the edge at y = -2.1, between x = -0.75 and 0.75; the far
    // tip lies at y = -3.
    boat.shape = {{0, 0}, {-width * 0.5f, -length * 0.7f}, {width * 0.5f, -length * 0.7f}, {0, -length}};
  } else {
    boat.shape = {{0, 0}, {-width * 0.5f, -length}, {width * 0.5f, -length}};
  }
}

void DrawBoatSymbol(bool headingValid) {
  const BoatSymbol& boat = Boat();
  const auto& points = headingValid ? boat.shape : boat.circle;
  // Nothing is drawn before the first build.
  if (points.empty()) return;
  glPushMatrix();
  CheckGLError();
  glColor4f(boat.colour.r, boat.colour.g, boat.colour.b, boat.colour.a);
  CheckGLError();
  glEnableClientState(GL_VERTEX_ARRAY);
  CheckGLError();
  glVertexPointer(2, GL_FLOAT, 0, points.data());
  CheckGLError();
  glDrawArrays(headingValid ? GL_TRIANGLE_STRIP : GL_TRIANGLE_FAN, 0, static_cast<GLsizei>(points.size()));
  CheckGLError();
  glPopMatrix();
  CheckGLError();
}

}  // namespace HydroGuidance
