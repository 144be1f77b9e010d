#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "PelmorLib/PelmorBase.h"
#include "TestSupport.h"

// Runs a projection class and the matching PROJ definition over the same grid of points and
// reports the largest differences, in metres on the ground.
namespace PelmorTest {

struct Ellipsoid {
  double a, f;
};

constexpr Ellipsoid kWgs84{6378137.0, 1 / 298.257223563};
constexpr Ellipsoid kGrs80{6378137.0, 1 / 298.257222101};
constexpr Ellipsoid kClarke1866{6378206.4, 1 / 294.9786982};
constexpr Ellipsoid kBessel{6377397.155, 1 / 299.1528128};
constexpr Ellipsoid kAiry{6377563.396, 1 / 299.3249646};
constexpr Ellipsoid kClarke1880Ign{6378249.2, 1 / 293.4660213};
constexpr Ellipsoid kEverest1967{6377298.556, 1 / 300.8017};
constexpr Ellipsoid kInternational{6378388.0, 1 / 297.0};

inline double dms(double d, double m = 0, double s = 0) {
  const double sign = (d < 0 || (d == 0 && (m < 0 || s < 0))) ? -1.0 : 1.0;
  return sign * (std::fabs(d) + std::fabs(m) / 60 + std::fabs(s) / 3600) * kDeg;
}

// How the class's two grid outputs follow from PROJ's (x, y).
enum class Axes { NorthEast, NorthWest, SouthWest };

inline void fromProj(Axes axes, double x, double y, double& out1, double& out2) {
  switch (axes) {
    case Axes::NorthEast:
      out1 = y, out2 = x;
      return;
    case Axes::NorthWest:
      out1 = y, out2 = -x;
      return;
    case Axes::SouthWest:
      out1 = y, out2 = x;
      return;  // "+czech" and "+axis=wsu": x westing, y southing
  }
}

inline void toProj(Axes axes, double out1, double out2, double& x, double& y) {
  switch (axes) {
    case Axes::NorthEast:
      x = out2, y = out1;
      return;
    case Axes::NorthWest:
      x = -out2, y = out1;
      return;
    case Axes::SouthWest:
      x = out2, y = out1;
      return;
  }
}

struct Area {
  double south, north, west, east;  // degrees
  int steps = 12;
};

struct Differences {
  double forward = 0;  // metres between the grid coordinates
  double inverse = 0;  // metres on the ground between the geographic results
  int points = 0;
  int failures = 0;  // points where one side failed and the other did not
};

// forward: both sides project each point of the area. inverse: both sides invert the grid
// coordinates that PROJ gave, and the two positions are compared on the ground. A false easting
// shift between the two sides (westing axes defined from another origin) goes in xOffset.
inline Differences compareWithProj(const SpacialReferencing::PelmorBase& ours, const char* definition,
                                   const Area& area, Axes axes = Axes::NorthEast, double a = 6378137.0,
                                   double xOffset = 0.0) {
  const ProjOperation proj(definition);
  Differences d;
  for (int i = 0; i <= area.steps; ++i) {
    for (int j = 0; j <= area.steps; ++j) {
      const double lat = (area.south + (area.north - area.south) * i / area.steps) * kDeg;
      const double lon = (area.west + (area.east - area.west) * j / area.steps) * kDeg;
      const PJ_COORD p = proj.forward(lon, lat, 0);
      double o1, o2, h;
      const bool ok = ours.forward(lat, lon, 0, o1, o2, h);
      const bool projOk = std::isfinite(p.xy.x) && std::isfinite(p.xy.y);
      if (ok != projOk) {
        ++d.failures;
        continue;
      }
      if (!ok) continue;
      double p1 = 0, p2 = 0;
      fromProj(axes, p.xy.x + xOffset, p.xy.y, p1, p2);
      d.forward = std::max(d.forward, std::hypot(o1 - p1, o2 - p2));

      const PJ_COORD g = proj.inverse(p.xy.x, p.xy.y, 0);
      double lat2, lon2;
      if (!ours.inverse(p1, p2, 0, lat2, lon2, h)) {
        ++d.failures;
        continue;
      }
      const double dLat = lat2 - g.lp.phi;
      const double dLon = std::remainder(lon2 - g.lp.lam, 2 * kPi);
      d.inverse = std::max(d.inverse, a * std::hypot(dLat, dLon * std::cos(g.lp.phi)));
      ++d.points;
    }
  }
  return d;
}

inline std::string describe(const Differences& d) {
  return "forward " + std::to_string(d.forward * 1000) + " mm, inverse " + std::to_string(d.inverse * 1000) +
         " mm over " + std::to_string(d.points) + " points, " + std::to_string(d.failures) +
         " mismatched failures";
}

}  // namespace PelmorTest
