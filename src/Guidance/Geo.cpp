/*
 * Converts positions between earth-centred coordinates and WGS-84 longitude, latitude and height,
 * each way in closed form without iteration.
 */
#include "Guidance/Geo.h"

#include <cmath>

namespace Geo {

LatLonHeight EcefToGeodetic(const Ecef& p) {
  using namespace Wgs84;
  const double lambda = std::atan2(p.y, p.x);
  const double dp = std::sqrt(p.x * p.x + p.y * p.y);
  const double theta = std::atan2(p.z * kA, dp * kB);
  const double st = std::sin(theta);
  const double ct = std::cos(theta);
  const double phi = std::atan2(p.z + kEPrime2B * st * st * st, dp - kE2A * ct * ct * ct);
  const double sp = std::sin(phi);
  const double n = kA / std::sqrt(1 - kE2 * sp * sp);
  // zn equals (n + height) * sin(phi) and dp equals (n + height) * cos(phi), so their root is n +
  // height; unlike dividing dp by cos(phi), this also works at the poles.
  const double zn = p.z + n * kE2 * sp;
  return {phi, lambda, std::sqrt(zn * zn + dp * dp) - n};
}

Ecef GeodeticToEcef(const LonLatHeight& g) {
  using namespace Wgs84;
  const double sp = std::sin(g.latitude);
  const double n = kA / std::sqrt(1 - kE2 * sp * sp);
  return {(n + g.height) * std::cos(g.latitude) * std::cos(g.longitude),
          (n + g.height) * std::cos(g.latitude) * std::sin(g.longitude), (n * kOneMinusE2 + g.height) * sp};
}

}  // namespace Geo
