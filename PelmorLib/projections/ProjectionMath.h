#pragma once

#include <cmath>
#include <cstddef>

#include "PelmorLib/ConformalLatitudeSeries.h"
#include "core/IterationLimits.h"
#include "core/Nan.h"
#include "core/NumericFunctions.h"
#include "projections/ElementaryFunctions.h"

// Helpers shared by the map projections: the conformal functions of the ellipsoid, the capped
// latitude iterations and the rule that a result which is not finite is a failure.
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

// e atanh(e x) for |x| <= 1. For e up to 0.1 by its series, (e x)^2 to the 7th power (the
// remainder below 1e-17 relative), summed by Estrin's scheme: pairs of terms first, so that few
// steps wait on each other. Beyond, by the library.
inline double eAtanhE(double e, double x) {
  if (!(e <= 0.1)) return e * std::atanh(e * x);
  const double u = e * x, w = u * u, w2 = w * w, w4 = w2 * w2;
  const double p = (1.0 + w * (1.0 / 3)) + w2 * (1.0 / 5 + w * (1.0 / 7)) +
                   w4 * ((1.0 / 9 + w * (1.0 / 11)) + w2 * (1.0 / 13 + w * (1.0 / 15)));
  return e * u * p;
}

// The isometric latitude psi = atanh(sin phi) - e atanh(e sin phi) from sin and cos of phi; the
// t(phi) of conformalT is exp(-psi). atanh(sin phi) is ln((1 + |sin|)/cos) with the sign of sin,
// which keeps 1 + sin clear of cancellation south of the equator. The poles give infinities of
// their sign, a cosine below 0 (|phi| beyond pi/2) NaN.
inline double isometricLatitude(double sinPhi, double cosPhi, double e) {
  if (std::fabs(sinPhi) == 1.0) return std::copysign(HUGE_VAL, sinPhi);
  return std::copysign(std::log((1.0 + std::fabs(sinPhi)) / cosPhi), sinPhi) - eAtanhE(e, sinPhi);
}

// Runs phi <- next(phi) from the phi given until a step changes it by no more than the tolerance.
// At least one step runs. False when it does not settle within maxSteps, or when a step gives NaN
// (phi then keeps the last number it had).
template <typename Step>
bool iterateLatitude(Step next, double tolerance, int maxSteps, double& phi) {
  for (int step = 0; step < maxSteps; ++step) {
    const double value = next(phi);
    if (std::isnan(value)) return false;
    const bool settled = std::fabs(value - phi) <= tolerance;
    phi = value;
    if (settled) return true;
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

// c[0] + c[1] x + c[2] x^2 + ... by Horner's rule.
template <std::size_t N>
double polynomial(const double (&c)[N], double x) {
  double v = 0.0;
  for (std::size_t i = N; i-- > 0;) v = v * x + c[i];
  return v;
}

// sum c_j sin(2j x) for j = 1..6 from sin 2x and cos 2x (Clenshaw's recurrence).
inline double sineSum(const double (&c)[6], double sin2x, double cos2x) {
  const double a = 2.0 * cos2x;
  double y1 = c[5], y2 = 0.0;
  for (int k = 4; k >= 0; --k) {
    const double y = a * y1 + (c[k] - y2);  // the constant joins y_{k+2} off the dependent chain
    y2 = y1;
    y1 = y;
  }
  return y1 * sin2x;
}

// The series of the geodetic latitude in the conformal one for the ellipsoid of flattening f.
// Beyond n = 0.01 (f about 0.02, ten times the earth's) its n^7 remainder would pass 1e-14 rad.
ConformalLatitudeSeries conformalLatitudeSeries(double f);

// phi from the conformal latitude chi, given sin 2chi and cos 2chi as well.
inline double geodeticFromConformal(const ConformalLatitudeSeries& s, double chi, double sin2chi, double cos2chi) {
  return chi + sineSum(s.d, sin2chi, cos2chi);
}

// latitudeFromT in closed form where the series is usable: chi = pi/2 - 2 atan t, and phi from chi;
// otherwise the iteration to the tolerance.
inline bool latitudeFromT(const ConformalLatitudeSeries& s, double t, double e, double tolerance, double& phi) {
  if (!s.usable || !(t >= 0.0) || std::isinf(t)) return latitudeFromT(t, e, tolerance, phi);
  // With t = tan(pi/4 - chi/2): sin chi = (1 - t^2)/(1 + t^2), cos chi = 2t/(1 + t^2).
  const double t2 = t * t;
  const double q = 1.0 / (1.0 + t2);
  const double sinChi = (1.0 - t2) * q, cosChi = 2.0 * t * q;
  const double chi = std::atan2(sinChi, cosChi);
  phi = geodeticFromConformal(s, chi, 2.0 * sinChi * cosChi, (cosChi - sinChi) * (cosChi + sinChi));
  return !std::isnan(phi);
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
