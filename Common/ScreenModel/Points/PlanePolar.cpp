/*
 * Converts an offset between north/east/up and horizontal distance, azimuth and vertical angle, in
 * degrees clockwise from north. The functions keep no state; only the plane-to-polar direction
 * lets the caller choose whether NaN results survive.
 */
#include "ScreenModel/Points/PlanePolar.h"

#include <cmath>

namespace SCREEN_MODEL {

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kZero = 2.220446049250313e-16;

// NaN fails this comparison and so does not count as zero.
bool IsZero(double value) { return std::fabs(value) < kZero; }
double NumberOrZero(double value) { return std::isnan(value) ? 0.0 : value; }

}  // namespace

PolarOffset PlaneToPolar(const PlaneOffset& plane, NonNumbers nonNumbers) {
  const double n = plane.north;
  const double e = plane.east;
  const double h = plane.up;
  PolarOffset polar;
  // Without a horizontal part there is no direction, so only the vertical angle is set: straight
  // up, straight down or 0.
  if (IsZero(n) && IsZero(e)) {
    polar.vertical = IsZero(h) ? 0.0 : (h > 0 ? 90.0 : -90.0);
  } else if (IsZero(n)) {
    polar.distance = std::fabs(e);
    polar.azimuth = e > 0 ? 90.0 : 270.0;
    polar.vertical = std::atan(h / polar.distance) * kDegreesPerRadian;
  } else if (IsZero(e)) {
    polar.distance = std::fabs(n);
    polar.azimuth = n > 0 ? 0.0 : 180.0;
    polar.vertical = std::atan(h / polar.distance) * kDegreesPerRadian;
  } else {
    polar.distance = std::sqrt(e * e + n * n);
    // atan covers only -90 to 90, so the signs pick the quadrant: north -1, east 1 gives -45 + 180
    // = 135; north 1, east -1 gives -45 + 360 = 315.
    double azimuth = std::atan(e / n) * kDegreesPerRadian;
    if (n < 0)
      azimuth += 180.0;
    else if (e < 0)
      azimuth += 360.0;
    polar.azimuth = azimuth;
    polar.vertical = std::atan(h / polar.distance) * kDegreesPerRadian;
  }
  if (nonNumbers == NonNumbers::Keep) return polar;
  polar.distance = NumberOrZero(polar.distance);
  polar.azimuth = NumberOrZero(polar.azimuth);
  polar.vertical = NumberOrZero(polar.vertical);
  return polar;
}

PlaneOffset PolarToPlane(const PolarOffset& polar) {
  const double a = polar.azimuth * kRadiansPerDegree;
  const double v = polar.vertical * kRadiansPerDegree;
  PlaneOffset plane;
  plane.east = NumberOrZero(std::sin(a) * polar.distance);
  plane.north = NumberOrZero(std::cos(a) * polar.distance);
  // Distance is horizontal, hence the tangent: distance 10 at vertical 45 gives up 10.
  plane.up = NumberOrZero(std::tan(v) * polar.distance);
  return plane;
}

}  // namespace SCREEN_MODEL
