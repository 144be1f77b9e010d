/*
 * Converts between Earth-centred Cartesian coordinates and latitude, longitude and height on one
 * ellipsoid, with angles in radians. The forward direction goes from Cartesian to geodetic by
 * solving a quartic in closed form, without iteration; the inverse evaluates the direct formulas.
 * Longitudes count from the object's own prime meridian, which forward subtracts and inverse adds.
 */
#include "PelmorLib/PelmorGeodetic.h"

#include <cmath>

#include "core/Nan.h"
#include "core/NumericFunctions.h"

namespace SpacialReferencing {
namespace {

constexpr double kWgs84A = 6378137.0;
constexpr double kWgs84F = 0.0033528106647474805;
constexpr double kFourThirds = 4.0 / 3.0;
constexpr double kOneThird = 1.0 / 3.0;

}  // namespace

PelmorGeodetic::PelmorGeodetic(double semiMajorAxis, double flattening, double primeMeridianLongitude)
    : a_(semiMajorAxis),
      b_(semiMajorAxis * (1.0 - flattening)),
      f_(flattening),
      primeMeridian_(primeMeridianLongitude),
      e2_(2.0 * flattening - flattening * flattening) {}

bool PelmorGeodetic::forward(double x, double y, double z, double& latitude, double& longitude,
                             double& height) const {
  const double p = std::sqrt(x * x + y * y);
  // Giving b the sign of z lets one solution serve both hemispheres; the latitude takes its sign
  // from b.
  const double b = TransferSign(b_, z);
  // On the polar axis the divisions by p below are impossible and the longitude is undefined, so
  // it is set to 0.
  if (p == 0.0) {
    latitude = z >= 0.0 ? kHalfPi : -kHalfPi;
    longitude = 0.0;
    height = std::fabs(z) - b_;
    return true;
  }
  const double E = ((z + b) * b / a_ - a_) / p;
  const double F = ((z - b) * b / a_ + a_) / p;
  const double P = (E * F + 1.0) * kFourThirds;
  const double Q = (E * E - F * F) * 2.0;
  const double D = P * P * P + Q * Q;
  double v;
  if (D >= 0.0) {
    const double s = std::sqrt(D) + Q;
    const double c = TransferSign(std::exp(std::log(std::fabs(s)) * kOneThird), s);
    const double v0 = P / c - c;
    // v0 solves v^3 + 3Pv + 2Q = 0; putting it through the equation once more recovers digits lost
    // in the subtraction.
    v = -(v0 * v0 * v0 + 2.0 * Q) / (3.0 * P);
  } else {
    // D below 0 implies P below 0, so the root is real.
    const double root = std::sqrt(-P);
    v = 2.0 * root * std::cos(std::acos(Q / (P * root)) * kOneThird);
  }
  const double G = (std::sqrt(E * E + v) + E) * 0.5;
  const double t = std::sqrt(G * G + (F - v * G) / (2.0 * G - E)) - G;
  latitude = std::atan((1.0 - t * t) * a_ / (2.0 * b * t));
  height = (p - a_ * t) * std::cos(latitude) + (z - b) * std::sin(latitude);
  // The subtraction can leave the range: -179 degrees less a meridian of 2 gives -181, brought
  // back to 179.
  longitude = NormalizeAngle(std::atan2(y, x) - primeMeridian_);
  return true;
}

bool PelmorGeodetic::inverse(double latitude, double longitude, double height, double& x, double& y,
                             double& z) const {
  const double lambda = longitude + primeMeridian_;
  const double sinPhi = std::sin(latitude);
  const double cosPhi = std::cos(latitude);
  const double n = a_ / std::sqrt(1.0 - e2_ * sinPhi * sinPhi);
  x = (n + height) * cosPhi * std::cos(lambda);
  y = (n + height) * cosPhi * std::sin(lambda);
  z = ((1.0 - e2_) * n + height) * sinPhi;
  return true;
}

PelmorGeodetic* PelmorGeodetic::clone() const { return new PelmorGeodetic(*this); }

// Uses the WGS 84 ellipsoid and Greenwich, not this object's parameters; clone() keeps them.
PelmorGeodetic* PelmorGeodetic::create() const { return new PelmorGeodetic(kWgs84A, kWgs84F, 0.0); }

}  // namespace SpacialReferencing
