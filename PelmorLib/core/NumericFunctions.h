#pragma once

#include <string>

namespace SpacialReferencing {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kQuarterPi = 0.7853981633974483;

// |a| with the sign of b; a NaN or -0.0 b counts as not below 0.
double TransferSign(double a, double b);

// The same direction in -pi..pi; +-pi stay as they are.
double NormalizeAngle(double angle);

// (x + iy) *= (p + iq) in place; returns the new y.
double ComplexMultiply(double p, double q, double& x, double& y);

// Length of the meridian from the equator to latitude phi on the ellipsoid (a, e2), by the
// series to e^6 (Snyder, "Map Projections: A Working Manual", eq. 3-21).
double MeridianArc(double a, double e2, double phi);

// Latitude whose rectifying latitude is mu, e1 = (1 - sqrt(1 - e2)) / (1 + sqrt(1 - e2))
// (Snyder eq. 3-26).
double FootpointLatitude(double e1, double mu);

// Value at t of the polynomial of degree n through the samples y[0..n]: the coefficient of t^k is
// row k of the (n+1)x(n+1) row-major matrix M times y. The first NaN sample is returned as is.
double PolynomialInterpolate(const double* y, const double* M, double t, int n);

// Bicubic surface over the central cell of a 4x4 window f (row-major, f[4r + c]); mono[i + 4j]
// holds x^i y^j of the point, x along a row from column 1 to 2, y from row 1 to 2. Reproduces
// quadratics exactly. A NaN sample gives a NaN result.
double BicubicPatch(const double mono[16], const double f[16]);

// printf into a string of any length, up to its first zero character; a null format gives the
// empty string, and a formatting error the text written before it.
std::string FormatString(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The same operations under the names the map projections use.
inline double normalizeAngle(double angle) { return NormalizeAngle(angle); }
inline double addAngle(double cosA, double sinA, double& cosB, double& sinB) {
  return ComplexMultiply(cosA, sinA, cosB, sinB);
}
inline double meridianArc(double a, double e2, double phi) { return MeridianArc(a, e2, phi); }
inline double footpointLatitude(double e1, double mu) { return FootpointLatitude(e1, mu); }

}  // namespace SpacialReferencing
