/*
 * Holds one shared rose and draws it turned by the given angle. DrawCompass builds the geometry if
 * none exists, then sends the disc and both needles through DrawPoints, which relies on the vertex
 * array state being enabled beforehand.
 */
#include "Screens/Bases/GuidanceDrawing/CompassRose.h"

#include <GLES/gl.h>

#include <cmath>

#include "Utils/OpenGL/CheckGLError.h"

namespace HydroGuidance {

namespace {
void DrawPoints(GLenum mode, const std::array<float, 2>* points, std::size_t count, float r, float g, float b) {
  glColor4f(r, g, b, 1);
  CheckGLError();
  glVertexPointer(2, GL_FLOAT, 0, points);
  CheckGLError();
  glDrawArrays(mode, 0, static_cast<GLsizei>(count));
  CheckGLError();
}
}  // namespace

CompassRose& Compass() {
  static CompassRose rose;
  return rose;
}

void BuildCompassRose(float r) {
  CompassRose& rose = Compass();
  rose.disc.clear();
  rose.disc.push_back({0, 0});
  const float step = -0.31415927f;
  for (int i = 0; i <= 20; ++i) {
    // Twenty steps of 18 degrees; index 20 wraps to 0, so the rim ends exactly where it began.
    const float a = step * static_cast<float>(i % 20);
    rose.disc.push_back({r * std::cos(a), r * std::sin(a)});
  }
  // With a radius of 10 the needles are 5 wide at the base and reach 9, inside the rim.
  rose.southNeedle = {{{-0.25f * r, 0}, {0, -0.9f * r}, {0.25f * r, 0}}};
  rose.northNeedle = {{{-0.25f * r, 0}, {0.25f * r, 0}, {0, 0.9f * r}}};
  rose.built = true;
}

void DrawCompass(const float* angle, float radius) {
  CompassRose& rose = Compass();
  // Once built, the radius passed here has no effect; another size needs a call to
  // BuildCompassRose.
  if (!rose.built) BuildCompassRose(radius);
  glPushMatrix();
  CheckGLError();
  // glRotatef takes degrees, so an angle of 1.5708 turns the rose by about 90. The pointer must
  // not be null.
  glRotatef(*angle * 57.295776f, 0, 0, 1);
  CheckGLError();
  glEnableClientState(GL_VERTEX_ARRAY);
  CheckGLError();
  DrawPoints(GL_TRIANGLE_FAN, rose.disc.data(), rose.disc.size(), 1, 1, 1);
  DrawPoints(GL_TRIANGLES, rose.southNeedle.data(), 3, 0, 0, 1);
  DrawPoints(GL_TRIANGLES, rose.northNeedle.data(), 3, 1, 0, 0);
  glPopMatrix();
  CheckGLError();
}

}  // namespace HydroGuidance
