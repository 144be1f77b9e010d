/*
 * Scatters points over a cone in local east, north and height, then converts each to earth-centred
 * coordinates. The generator starts from a fixed seed, so a smaller n yields the first points of a
 * larger one.
 */
#include "Screens/SurfaceScreens/SurfaceSamplePile.h"

#include <cmath>

namespace {

void GeodeticToEcef(double lat, double lon, double h, double* out) {
  const double a = 6378137.0, f = 1.0 / 298.257223563, e2 = f * (2 - f);
  const double n = a / std::sqrt(1 - e2 * std::sin(lat) * std::sin(lat));
  out[0] = (n + h) * std::cos(lat) * std::cos(lon);
  out[1] = (n + h) * std::cos(lat) * std::sin(lon);
  out[2] = (n * (1 - e2) + h) * std::sin(lat);
}

}  // namespace

std::vector<double> MakeSurfaceSamplePile(int n) {
  const double kDeg = 3.14159265358979323846 / 180.0;
  const double lat0 = 47.0 * kDeg, lon0 = 15.0 * kDeg, metre = 1.0 / 6378137.0;
  std::vector<double> xyz;
  unsigned state = 12345u;
  auto next = [&state] {
    state = state * 1103515245u + 12345u;
    return static_cast<double>((state >> 8) & 0xFFFF) / 65535.0;
  };
  for (int i = 0; i < n; ++i) {
    const double angle = next() * 2 * 3.14159265358979323846;
    // The root spreads points evenly over the disc's area: a draw of 0.25 gives r = 5, where the
    // cone is 3 m high.
    const double r = 10.0 * std::sqrt(next());
    const double top = 6.0 * (1.0 - r / 10.0);
    const double h = i % 2 == 0 ? top : top * next();
    const double east = r * std::cos(angle), north = r * std::sin(angle);
    double p[3];
    // Metres become radians; longitude is divided by the cosine because parallels shrink away from
    // the equator.
    GeodeticToEcef(lat0 + north * metre, lon0 + east * metre / std::cos(lat0), 400.0 + h, p);
    xyz.insert(xyz.end(), p, p + 3);
  }
  return xyz;
}
