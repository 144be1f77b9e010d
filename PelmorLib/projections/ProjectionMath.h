#pragma once

#include <cmath>

#include "core/IterationLimits.h"
#include "core/Nan.h"
#include "core/NumericFunctions.h"

// Helpers shared by the map projections: the conformal functions of the ellipsoid, the capped
// latitude iterations and the rule for results that are not finite.
namespace SpacialReferencing::Projection {

inline double eccentricitySquared(double f) { return (2.0 - f) * f; }

// e^2 and e of the ellipsoid of flattening f, the first constants every projection keeps.
inline void eccentricities(double f, double& e2, double& e) {
  e2 = eccentricitySquared(f);
  e = std::sqrt(e2);
}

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

// Runs phi <- next(phi) from the phi given until a step changes it by no more than the tolerance.
// At least one step runs. A step that gives NaN ends it with NaN (no comparison holds for it),
// which is returned with success. False when it does not settle within maxSteps: on an ellipsoid
// of flattening 0.9999 (a script's value is not checked) a latitude near the sphere's equator is
// still unsettled after ten million steps, and without a cap the caller's thread would hang.
template <typename Step>
bool iterateLatitude(Step next, double tolerance, int maxSteps, double& phi) {
  for (int step = 0; step < maxSteps; ++step) {
    const double value = next(phi);
    const bool moving = std::fabs(value - phi) > tolerance;
    phi = value;
    if (!moving) return true;
  }
  return false;
}

// Solves t(phi) = t for phi by the fixed point phi <- pi/2 - 2 atan(t ((1 - e sin)/(1 + e sin))^(e/2))
// from pi/2 - 2 atan(t), as iterateLatitude runs it.
inline bool latitudeFromT(double t, double e, double tolerance, int maxSteps, double& phi) {
  phi = kHalfPi - 2.0 * std::atan(t);
  const double halfE = 0.5 * e;
  const auto next = [t, e, halfE](double p) {
    const double es = e * std::sin(p);
    return kHalfPi - 2.0 * std::atan(t * std::pow((1.0 - es) / (1.0 + es), halfE));
  };
  return iterateLatitude(next, tolerance, maxSteps, phi);
}

inline bool latitudeFromT(double t, double e, double tolerance, double& phi) {
  return latitudeFromT(t, e, tolerance, kMaxIterations, phi);
}

// Writes a computed horizontal pair. NaN results are written and succeed, as the formulas give
// them: the program's conversions (CS::CoordinateSystem) take a NaN output for a failure. An
// infinite result fails and leaves the outputs as they were (the inputs): those conversions test
// for NaN only, and would show or store an infinite northing as a coordinate.
inline bool acceptResult(double v1, double v2, double& y1, double& y2, double& /*y3*/) {
  if (std::isinf(v1) || std::isinf(v2)) return false;
  y1 = v1;
  y2 = v2;
  return true;
}

// Neither of the two horizontal inputs is NaN: the only inputs a projection refuses up front.
inline bool bothNumbers(double x1, double x2) { return !std::isnan(x1) && !std::isnan(x2); }

// A computation that did not converge: NaN in all three outputs.
inline bool fail(double& y1, double& y2, double& y3) {
  setNaN(y1, y2, y3);
  return false;
}

}  // namespace SpacialReferencing::Projection
