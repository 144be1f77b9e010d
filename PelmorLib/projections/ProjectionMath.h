#pragma once

#include <cmath>

#include "core/IterationLimits.h"
#include "core/Nan.h"
#include "core/NumericFunctions.h"

// Helpers shared by the map projections: the conformal functions of the ellipsoid, the capped
// latitude iterations and the rule that a result which is not finite is a failure.
namespace SpacialReferencing::Projection {

inline double eccentricitySquared(double f) { return (2.0 - f) * f; }

// tan(pi/4 - phi/2) from the half angle: exact 0 at the north pole and defined on the equator.
inline double tanQuarterPiMinusHalf(double phi) {
  const double c = std::cos(0.5 * phi);
  const double s = std::sin(0.5 * phi);
  return (c - s) / (c + s);
}

// t(phi) of the Lambert and Mercator family: tan(pi/4 - phi/2) / ((1 - e sin)/(1 + e sin))^(e/2).
inline double conformalT(double phi, double e) {
  const double es = e * std::sin(phi);
  return std::tan(kQuarterPi - 0.5 * phi) / std::pow((1.0 - es) / (1.0 + es), 0.5 * e);
}

// Solves t(phi) = t for phi by the fixed point phi <- pi/2 - 2 atan(t ((1 - e sin)/(1 + e sin))^(e/2))
// from pi/2 - 2 atan(t). At least one step runs; the iteration ends when a step changes phi by no
// more than the tolerance. False when it does not settle within the cap or leaves the numbers.
inline bool latitudeFromT(double t, double e, double tolerance, int maxSteps, double& phi) {
  phi = kHalfPi - 2.0 * std::atan(t);
  const double halfE = 0.5 * e;
  for (int step = 0; step < maxSteps; ++step) {
    const double es = e * std::sin(phi);
    const double next = kHalfPi - 2.0 * std::atan(t * std::pow((1.0 - es) / (1.0 + es), halfE));
    if (std::isnan(next)) return false;
    const bool settled = std::fabs(next - phi) <= tolerance;
    phi = next;
    if (settled) return true;
  }
  return false;
}

inline bool latitudeFromT(double t, double e, double tolerance, double& phi) {
  return latitudeFromT(t, e, tolerance, kMaxIterations, phi);
}

// Writes a computed horizontal pair; a pair that is not finite is a failure with NaN in all three
// outputs (the height is in y3 already).
inline bool accept(double v1, double v2, double& y1, double& y2, double& y3) {
  if (!finite2(v1, v2)) {
    setNaN(y1, y2, y3);
    return false;
  }
  y1 = v1;
  y2 = v2;
  return true;
}

// A computation that did not converge: NaN in all three outputs.
inline bool fail(double& y1, double& y2, double& y3) {
  setNaN(y1, y2, y3);
  return false;
}

}  // namespace SpacialReferencing::Projection
