/*
 * Builds perspective and viewing matrices in column-major order and multiplies them onto GL's
 * current matrix, with the vector functions supplying the camera axes.
 */
#include "Utils/OpenGL/GluMatrices.h"

#include <GLES/gl.h>

#include <cmath>

#include "Utils/OpenGL/CheckGLError.h"

void GluNormalize(float v[3]) {
  const float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  if (length == 0.0f) return;
  v[0] /= length;
  v[1] /= length;
  v[2] /= length;
}

void GluCross(const float a[3], const float b[3], float out[3]) {
  // The results go through locals, so out may be the same array as a or b.
  const float x = a[1] * b[2] - a[2] * b[1];
  const float y = a[2] * b[0] - a[0] * b[2];
  const float z = a[0] * b[1] - a[1] * b[0];
  out[0] = x;
  out[1] = y;
  out[2] = z;
}

void GluPerspective(float fovyDegrees, float aspect, float zNear, float zFar) {
  // The factor is pi/360, giving half the angle in radians: 90 degrees becomes 0.785 and a
  // cotangent of 1.
  const float radians = fovyDegrees * 0.0087266462f;
  const float deltaZ = zFar - zNear;
  const float sine = static_cast<float>(std::sin(static_cast<double>(radians)));
  // Degenerate input leaves the current matrix unchanged.
  if (deltaZ == 0.0f || sine == 0.0f || aspect == 0.0f) return;
  const float cotangent = static_cast<float>(std::cos(static_cast<double>(radians))) / sine;
  float m[16] = {};
  m[0] = cotangent / aspect;
  m[5] = cotangent;
  m[10] = -(zFar + zNear) / deltaZ;
  m[11] = -1.0f;
  m[14] = -2.0f * zNear * zFar / deltaZ;
  glMultMatrixf(m);
  CheckGLError();
}

void GluLookAt(float eyeX, float eyeY, float eyeZ, float centerX, float centerY, float centerZ, float upX, float upY,
               float upZ) {
  float forward[3] = {centerX - eyeX, centerY - eyeY, centerZ - eyeZ};
  const float up[3] = {upX, upY, upZ};
  GluNormalize(forward);
  float side[3];
  GluCross(forward, up, side);
  GluNormalize(side);
  float upDash[3];
  GluCross(side, forward, upDash);
  float m[16] = {};
  // The axes fill the rows. An up vector parallel to the view direction would make side zero and
  // flatten the scene.
  m[0] = side[0];
  m[4] = side[1];
  m[8] = side[2];
  m[1] = upDash[0];
  m[5] = upDash[1];
  m[9] = upDash[2];
  m[2] = -forward[0];
  m[6] = -forward[1];
  m[10] = -forward[2];
  m[15] = 1.0f;
  glMultMatrixf(m);
  CheckGLError();
  // Multiplied last, so points are moved before they are rotated.
  glTranslatef(-eyeX, -eyeY, -eyeZ);
  CheckGLError();
}
