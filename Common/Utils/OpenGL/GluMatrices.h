#pragma once
// The two GLU matrix operations OpenGL ES lacks, in single precision, multiplied onto the current
// matrix of the current matrix mode (the caller selects and prepares it). GUI thread only.

void GluPerspective(float fovyDegrees, float aspect, float zNear, float zFar);
void GluLookAt(float eyeX, float eyeY, float eyeZ, float centerX, float centerY, float centerZ, float upX, float upY,
               float upZ);
// Scales to length 1 in place; a zero vector stays as it is.
void GluNormalize(float v[3]);
void GluCross(const float a[3], const float b[3], float out[3]);
