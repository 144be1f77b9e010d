/*
 * Projects latitude and longitude in radians to northing and easting with an oblique Mercator that
 * passes through a sphere, and back. The constructor derives the constants that tie the ellipsoid
 * to the sphere, and forward and inverse only read them. forward goes from ellipsoid to sphere to
 * rotated sphere to plane; inverse undoes these steps in reverse and ends in an iteration, since
 * the latitude sits on both sides of its last equation.
 */
#include "PelmorLib/PelmorSwissMapGrid.h"

#include <cmath>

#include "core/IterationLimits.h"
#include "core/Nan.h"
#include "core/NumericFunctions.h"

namespace SpacialReferencing {
namespace {

constexpr double kLatitudeTolerance = 1e-14;

// Past a quarter turn the tangent turns negative and the logarithm is NaN: a latitude of 2 gives
// tan(1.785) < 0, which forward then reports as a failure.
double lnTanQuarterPiPlusHalf(double angle) { return std::log(std::tan(kQuarterPi + 0.5 * angle)); }

}  // namespace

PelmorSwissMapGrid::PelmorSwissMapGrid(double latitudeOfProjectionCentre, double longitudeOfProjectionCentre,
                                       double northingAtProjectionCentre, double eastingAtProjectionCentre,
                                       double semiMajorAxis, double flattening, double primeMeridianLongitude)
    : phi0_(latitudeOfProjectionCentre),
      lambda0_(longitudeOfProjectionCentre),
      n0_(northingAtProjectionCentre),
      e0_(eastingAtProjectionCentre),
      a_(semiMajorAxis),
      f_(flattening),
      primeMeridian_(primeMeridianLongitude) {
  e2_ = f_ * (2.0 - f_);
  e_ = std::sqrt(e2_);
  const double sinPhi0 = std::sin(phi0_);
  const double cosPhi0 = std::cos(phi0_);
  radius_ = a_ * std::sqrt(1.0 - e2_) / (1.0 - e2_ * sinPhi0 * sinPhi0);
  alpha_ = std::sqrt(1.0 + e2_ * std::pow(cosPhi0, 4) / (1.0 - e2_));
  // For a flattening from 0 up to but not including 1, alpha_ is at least 1, so this quotient
  // stays within the range of asin.
  sinB0_ = sinPhi0 / alpha_;
  const double b0 = std::asin(sinB0_);
  cosB0_ = std::cos(b0);
  psi0_ = isometricLatitude(phi0_);
  b0_ = b0;
  tanB0_ = std::tan(kQuarterPi + 0.5 * b0);
  // k_ makes the two centres coincide. At phi0_, S = alpha_ * psi0_ + k_ = ln(tanB0_), so b = b0,
  // l = 0 and bBar = 0, and forward yields n0_ and e0_.
  k_ = std::log(tanB0_) - alpha_ * psi0_;
}

// ln tan(pi/4 + phi/2) - e ln tan(pi/4 + asin(e sin phi)/2): the isometric latitude.
double PelmorSwissMapGrid::isometricLatitude(double latitude) const {
  return lnTanQuarterPiPlusHalf(latitude) - e_ * lnTanQuarterPiPlusHalf(std::asin(e_ * std::sin(latitude)));
}

bool PelmorSwissMapGrid::forward(double latitude, double longitude, double h, double& northing,
                                 double& easting, double& height) const {
  // Nothing on the success path writes height again, so this copy is what carries h through.
  // Non-finite input returns with these copies, while a failed calculation returns NaN.
  copyPoint(latitude, longitude, h, northing, easting, height);
  if (!finite2(latitude, longitude)) return false;
  // Ellipsoid to sphere.
  const double S = alpha_ * isometricLatitude(latitude) + k_;
  const double b = 2.0 * (std::atan(std::exp(S)) - kQuarterPi);
  const double l = alpha_ * (longitude - lambda0_);
  // Rotation to the pseudo-equatorial system.
  const double cosB = std::cos(b);
  const double sinB = std::sin(b);
  const double cosL = std::cos(l);
  const double bBar = std::asin(cosB0_ * sinB - sinB0_ * cosB * cosL);
  // atan2 keeps the quadrant, so points more than a quarter turn from the centre get the right
  // sign and size.
  const double lBar = std::atan2(std::sin(l) * cosB, sinB0_ * sinB + cosB0_ * cosB * cosL);
  // Mercator on the sphere.
  const double n = radius_ * lnTanQuarterPiPlusHalf(bBar) + n0_;
  const double e = radius_ * lBar + e0_;
  if (!finite2(n, e)) {
    setNaN(northing, easting, height);
    return false;
  }
  northing = n;
  easting = e;
  return true;
}

bool PelmorSwissMapGrid::inverse(double northing, double easting, double h, double& latitude,
                                 double& longitude, double& height) const {
  copyPoint(northing, easting, h, latitude, longitude, height);
  if (!finite2(northing, easting)) return false;
  const double bBar = 2.0 * (std::atan(std::exp((northing - n0_) / radius_)) - kQuarterPi);
  const double lBar = (easting - e0_) / radius_;
  const double sinBBar = std::sin(bBar);
  const double cosBBar = std::cos(bBar);
  const double cosLBar = std::cos(lBar);
  const double b = std::asin(cosB0_ * sinBBar + sinB0_ * cosBBar * cosLBar);
  const double l = std::atan2(std::sin(lBar) * cosBBar, cosB0_ * cosBBar * cosLBar - sinB0_ * sinBBar);
  const double lambda = lambda0_ + l / alpha_;
  // Solves forward's S = alpha_ * psi + k_ for psi, the isometric latitude that the loop turns
  // into phi.
  const double C = (lnTanQuarterPiPlusHalf(b) - k_) / alpha_;
  double phi = phi0_;
  for (int step = 0; step < kMaxIterations; ++step) {
    // Fixed-point step: the small e_ term is taken from the previous phi, so for an Earth-like
    // flattening each round shrinks the error strongly.
    const double next =
        2.0 * std::atan(std::exp(C + e_ * lnTanQuarterPiPlusHalf(std::asin(e_ * std::sin(phi))))) - kHalfPi;
    if (!std::isfinite(next)) break;
    if (std::fabs(next - phi) <= kLatitudeTolerance) {
      // lambda is not part of the iteration, so it is checked here; a break leads to the shared
      // NaN exit below, as does running out of steps.
      if (!finite2(next, lambda)) break;
      latitude = next;
      longitude = lambda;
      return true;
    }
    phi = next;
  }
  setNaN(latitude, longitude, height);
  return false;
}

PelmorSwissMapGrid* PelmorSwissMapGrid::clone() const { return new PelmorSwissMapGrid(*this); }

// With a zero axis radius_ is 0, so inverse on this object divides by zero and fails.
PelmorSwissMapGrid* PelmorSwissMapGrid::create() const { return new PelmorSwissMapGrid(0, 0, 0, 0, 0, 0, 0); }

}  // namespace SpacialReferencing
