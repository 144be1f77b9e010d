#pragma once
// Reading the body of a receiver frame (two id characters, three length characters, the body and
// its checksum byte), and the heading and attitude that the "VG" and "MR" bodies give.
// Body values are little-endian and need not be aligned.

#include <cstdint>

namespace WQRM {

// Degrees; heading from 0 up to but not including 360.
struct AttitudeTriple {
  double pitch = 0.0;
  double roll = 0.0;
  double heading = 0.0;
};

// The body of a frame whose length (in: the frame length) becomes the body length without the
// checksum byte (length - 6). A null frame answers null and leaves the length alone.
const char* GetMessageBody(const char* frame, int& length);

// The little-endian 32-bit float at byte offset of a body.
float ReadBodyFloat(const char* body, int offset);

// Heading of the horizontal velocity (first two floats of the "VG" body, x then y). Below
// 0.13 m/s the heading is meaningless: pitch, roll and heading become 0 and the answer is false.
// A null body answers false and leaves out alone.
bool HeadingFromVelocity(const char* body, AttitudeTriple& out);

// Pitch, roll and heading from the rotation values of the "MR" body (floats at bytes 4, 8, 12 and
// 16). A value that cannot be computed becomes 0. A null body answers false.
bool AttitudeFromRotation(const char* body, AttitudeTriple& out);

}  // namespace WQRM
