/*
 * Locates the body inside a receiver frame and derives heading, pitch and roll from the floats in
 * it. GetMessageBody supplies the pointer that the other functions read at fixed offsets. They
 * receive no length, so the caller must first make sure that the body reaches the last float used:
 * 8 bytes for the velocity, 20 for the rotation.
 */
#include "ReceiverData/Messages/MessageBody.h"

#include <cmath>
#include <cstring>

namespace WQRM {
namespace {

constexpr int kFrameHeaderLength = 5;  // two id characters and three length characters
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kMinimumHeadingSpeed = 0.13;

// Arcsine of a value outside -1 to 1 is NaN; it is turned into 0 here so that it does not reach
// the caller.
double Degrees(double radians) {
  const double degrees = radians * kDegreesPerRadian;
  return std::isnan(degrees) ? 0.0 : degrees;
}

// atan2 yields -180 to 180 degrees, so one added turn is enough: -90 becomes 270.
double NormalisedHeading(double degrees) { return degrees < 0.0 ? degrees + 360.0 : degrees; }

}  // namespace

const char* GetMessageBody(const char* frame, int& length) {
  if (!frame) return nullptr;
  // Takes off the header and the checksum byte: a frame of 38 bytes has a body of 32.
  length -= kFrameHeaderLength + 1;
  return frame + kFrameHeaderLength;
}

float ReadBodyFloat(const char* body, int offset) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(body + offset);
  // Built byte by byte, so neither alignment nor the host's byte order matters: 00 00 80 3F gives
  // 0x3F800000, which is 1.0.
  const std::uint32_t bits =
      static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
      static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
  float value = 0.0f;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

bool HeadingFromVelocity(const char* body, AttitudeTriple& out) {
  if (!body) return false;
  const float x = ReadBodyFloat(body, 0);
  const float y = ReadBodyFloat(body, 4);
  // In the precision of the board's own floats, so that a speed at the threshold is judged as the
  // board's other readers judge it.
  const float speed = std::sqrt(x * x + y * y);
  // Written as a negation so that a NaN speed also lands here; "speed < limit" would let it
  // through.
  if (!(speed >= kMinimumHeadingSpeed)) {
    out = AttitudeTriple{};
    return false;
  }
  // Only heading is written on success; pitch and roll keep what the caller had in them.
  out.heading = NormalisedHeading(std::atan2(static_cast<double>(y), static_cast<double>(x)) * kDegreesPerRadian);
  return true;
}

bool AttitudeFromRotation(const char* body, AttitudeTriple& out) {
  if (!body) return false;
  const double r1 = ReadBodyFloat(body, 4);
  const double r2 = ReadBodyFloat(body, 8);
  const float r3 = ReadBodyFloat(body, 12);
  const double r4 = ReadBodyFloat(body, 16);
  // With r3 = 0.5 the pitch is -30 degrees and this is 0.75; r4 = 0.433 divided by its root 0.866
  // is 0.5, a roll of about 30. If r3 is 1 or beyond, the root is zero or NaN, the arcsine fails
  // and roll becomes 0.
  const float cosineSquared = 1.0f - r3 * r3;  // single precision, as the board's floats
  out.pitch = Degrees(-std::asin(static_cast<double>(r3)));
  out.roll = Degrees(std::asin(r4 / std::sqrt(static_cast<double>(cosineSquared))));
  out.heading = NormalisedHeading(Degrees(std::atan2(r2, r1)));
  return true;
}

}  // namespace WQRM
