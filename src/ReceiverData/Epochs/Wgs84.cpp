/*
 * Converts positions between geodetic and earth-centred form without keeping state between calls.
 * The forward direction is left to the coordinate library. The inverse settles the range and the
 * polar axis first, because the general case divides by the distance from that axis, then iterates
 * on the tangent of the latitude and takes the height from the result.
 */
#include "ReceiverData/Epochs/Wgs84.h"

#include <cmath>

#include "Coordinates/CoGoPrimitives.h"

namespace WQRM {
namespace Wgs84 {
namespace {

constexpr double kMaxDistanceSquared = 5e13;
// In square metres: a point within 0.1 mm of the axis counts as lying on it.
constexpr double kPolarAxisSquared = 1e-8;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kTolerance = 1e-12;
constexpr int kMaxEvaluations = 13;

}  // namespace

bool GeodeticToEcef(double latitude, double longitude, double height, double& x, double& y, double& z) {
  // The coordinate library holds the same conversion with the same constants and limits.
  return CoGo::GeodeticToEcef(latitude, longitude, height, x, y, z) != 0;
}

bool EcefToGeodetic(double x, double y, double z, double& latitude, double& longitude, double& height) {
  latitude = x;
  longitude = y;
  height = z;
  // Written as a negated comparison so that a NaN coordinate is refused too.
  if (!(x * x + y * y + z * z <= kMaxDistanceSquared)) return false;
  const double axial = x * x + y * y;
  if (axial < kPolarAxisSquared) {
    longitude = 0.0;
    if (z == 0.0) {
      latitude = 0.0;
      height = -kSemiMajorAxis;
      return true;
    }
    // At a pole the height is measured from the polar radius, a * sqrt(1 - e2), about 6356752.314
    // m.
    height = std::fabs(z) - kSemiMajorAxis * std::sqrt(kOneMinusE2);
    latitude = z > 0 ? kHalfPi : -kHalfPi;
    return true;
  }
  longitude = std::atan2(y, x);
  // The distance from the axis; x = 3, y = 4 gives 3 * 0.6 + 4 * 0.8 = 5.
  const double p = x * std::cos(longitude) + y * std::sin(longitude);
  const double k = kSemiMajorAxis * kEccentricitySquared / (std::sqrt(kOneMinusE2) * p);
  // t is the value the last evaluation started from; the height is taken at it.
  double t = z / p;
  double next = t;
  for (int i = 0; i < kMaxEvaluations; ++i) {
    if (i > 0) t = next;
    // This is tan(phi) = (z + e2 * N * sin(phi)) / p, with N the prime vertical radius, written in
    // t alone.
    next = z / p + k * t / std::sqrt(t * t + kInverseOneMinusE2);
    if (std::fabs(next - t) <= kTolerance) break;
  }
  latitude = std::atan(next);
  // The squared cosine of the latitude, so 1 - c2 below is the squared sine.
  const double c2 = 1.0 / (t * t + 1.0);
  if (c2 == 0.0) return false;
  height = p / std::sqrt(c2) - kSemiMajorAxis / std::sqrt(1.0 - (1.0 - c2) * kEccentricitySquared);
  return true;
}

void LocalToEcef(double latitude, double longitude, double east, double north, double up, double& x,
                 double& y, double& z) {
  const double sinPhi = std::sin(latitude);
  const double cosPhi = std::cos(latitude);
  const double sinLambda = std::sin(longitude);
  const double cosLambda = std::cos(longitude);
  // The part pointing away from the axis, which the longitude then turns into x and y. At latitude
  // 0 and longitude 0, up becomes x, east y and north z.
  const double meridian = up * cosPhi - north * sinPhi;
  x = meridian * cosLambda - east * sinLambda;
  y = meridian * sinLambda + east * cosLambda;
  z = up * sinPhi + north * cosPhi;
}

}  // namespace Wgs84
}  // namespace WQRM
