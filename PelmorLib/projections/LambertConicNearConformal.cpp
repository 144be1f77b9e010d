/*
 * Converts between geographic and grid coordinates on a cone whose radius follows a cubic series
 * in the meridian arc. The constructor derives the cone constant, the origin's radii and the arc
 * coefficients once, and both conversions only read them. forward turns latitude into an arc, the
 * arc into a scaled cubic distance and that into a cone radius, which it swings by the cone angle.
 * inverse runs the chain backwards, solving first the cubic and then the arc by iteration. Angles
 * are in radians.
 */
#include "PelmorLib/PelmorLambertConicNearConformal.h"

#include <cmath>
#include <memory>

#include "factory/ModelBuilders.h"
#include "factory/ModelTable.h"
#include "projections/ModelCopies.h"
#include "projections/ProjectionMath.h"

namespace SpacialReferencing {
namespace {

constexpr int kCubicNewtonSteps = 4;
constexpr int kArcFixedPointSteps = 4;

// sin(2k phi) and cos(2k phi) for k = 1..4 by repeated angle addition.
struct MultipleAngles {
  // Index k holds the angle 2(k+1) phi: s[0] is sin 2phi and s[3] is sin 8phi.
  double s[4], c[4];
  explicit MultipleAngles(double phi) {
    c[0] = std::cos(2.0 * phi);
    s[0] = std::sin(2.0 * phi);
    double cosB = c[0], sinB = s[0];
    for (int k = 1; k < 4; ++k) {
      addAngle(c[0], s[0], cosB, sinB);
      c[k] = cosB;
      s[k] = sinB;
    }
  }
};

}  // namespace

PelmorLambertConicNearConformal::PelmorLambertConicNearConformal(double latitudeOfOrigin,
                                                                 double longitudeOfOrigin, double scaleFactor,
                                                                 double falseEasting, double falseNorthing,
                                                                 double semiMajorAxis, double flattening,
                                                                 double primeMeridian)
    : PelmorNaturalOrigin(latitudeOfOrigin, longitudeOfOrigin, scaleFactor, falseEasting, falseNorthing,
                          semiMajorAxis, flattening, primeMeridian) {
  Projection::eccentricities(f_, e2_, e_);
  const double sinPhi0 = std::sin(phi0_);
  const double w = 1.0 - e2_ * sinPhi0 * sinPhi0;
  n_ = sinPhi0;
  nu0_ = a_ / std::sqrt(w);
  rho0_ = (1.0 - e2_) * nu0_ / w;
  A_ = 1.0 / (6.0 * rho0_ * nu0_);
  // The third flattening, the small quantity in which the arc series is expanded: f = 1/298 gives
  // 1/595, about 0.00168.
  eta_ = f_ / (2.0 - f_);
  eta2_ = eta_ * eta_;
  const double eta3 = eta2_ * eta_, eta4 = eta2_ * eta2_, eta5 = eta4 * eta_;
  arcA_ = a_ * (1.0 - eta_ + 1.25 * (eta2_ - eta3) + (81.0 / 64.0) * (eta4 - eta5));
  arcB_ = 1.5 * a_ * eta_ * ((1.0 - eta_) + eta2_ * (0.875 * (1.0 - eta_) + (55.0 / 64.0) * eta2_));
  arcC_ = (15.0 / 16.0) * a_ * (eta2_ - eta3 + 0.75 * (eta4 - eta5));
  arcD_ = (35.0 / 48.0) * a_ * eta2_ * (eta_ - eta2_ * (1.0 - (11.0 / 16.0) * eta_));
  arcE_ = (315.0 / 512.0) * a_ * eta4 * (1.0 - eta_);
  // The method is drawn for northern cones: an origin on or south of the equator has no radius.
  r0_ = phi0_ > 0.0 ? k0_ * nu0_ / std::tan(phi0_) : -1.0;
  // Has to follow the coefficients above, because arc() reads arcA_ to arcE_.
  s0_ = arc(phi0_);
}

// Meridian distance from the equator; every term is odd in phi, so it is 0 on the equator and
// negative south of it.
double PelmorLambertConicNearConformal::arc(double phi) const {
  const MultipleAngles m(phi);
  return arcA_ * phi - arcB_ * m.s[0] + arcC_ * m.s[1] - arcD_ * m.s[2] + arcE_ * m.s[3];
}

bool PelmorLambertConicNearConformal::forward(double latitude, double longitude, double h, double& northing,
                                              double& easting, double& height) const {
  // The outputs receive the input point first, so a refused NaN leaves that point in them and
  // height keeps h.
  copyPoint(latitude, longitude, h, northing, easting, height);
  if (!Projection::bothNumbers(latitude, longitude)) return false;
  const double M = arc(latitude) - s0_;
  const double Mk = k0_ * (1.0 + A_ * M * M) * M;
  const double r = r0_ - Mk;
  const double theta = (longitude - lambda0_) * n_;
  const double halfSin = std::sin(0.5 * theta);
  // 2 r sin^2(theta/2) is r (1 - cos theta) without the cancellation of subtracting nearly equal
  // numbers at small theta. At the origin M and theta are 0, which gives exactly fn_ and fe_.
  return Projection::acceptResult(fn_ + 2.0 * r * halfSin * halfSin + Mk, fe_ + r * std::sin(theta), northing,
                            easting, height);
}

bool PelmorLambertConicNearConformal::inverse(double northing, double easting, double h, double& latitude,
                                              double& longitude, double& height) const {
  copyPoint(northing, easting, h, latitude, longitude, height);
  if (!Projection::bothNumbers(northing, easting)) return false;
  const double d = r0_ - (northing - fn_);
  const double dE = easting - fe_;
  const double theta = std::atan(dE / d);  // the cone angle within a quarter turn of the meridian
  const double r = std::copysign(std::hypot(dE, d), phi0_);
  const double Mk = r0_ - r;
  // k0 (M + A M^3) = M' by Newton's method; the cubic term is tiny, four steps reach rounding.
  double M = Mk;
  for (int step = 0; step < kCubicNewtonSteps; ++step) {
    M += (Mk - k0_ * (1.0 + A_ * M * M) * M) / (k0_ * (1.0 + 3.0 * A_ * M * M));
  }
  const double S = M + s0_;
  double phi = phi0_ + M / arcA_;
  // Each step rearranges arc(phi) = S for phi and shrinks the error by about 2 arcB_ / arcA_,
  // roughly 3 eta_. For f = 1/298 that is 0.005, so four steps reduce it more than a billion
  // times.
  for (int step = 0; step < kArcFixedPointSteps; ++step) {
    const MultipleAngles m(phi);
    phi = (S + arcB_ * m.s[0] - arcC_ * m.s[1] + arcD_ * m.s[2] - arcE_ * m.s[3]) / arcA_;
  }
  const MultipleAngles m(phi);
  const double s = arc(phi);
  // ds is the derivative of arc(): the factors 2, 4, 6 and 8 come from the angles of its sines. It
  // serves one closing Newton step on what the fixed point left over.
  const double ds =
      arcA_ - 2.0 * arcB_ * m.c[0] + 4.0 * arcC_ * m.c[1] - 6.0 * arcD_ * m.c[2] + 8.0 * arcE_ * m.c[3];
  phi += (S - s) / ds;
  return Projection::acceptResult(phi, NormalizeAngle(theta / n_ + lambda0_), latitude, longitude, height);
}

PelmorLambertConicNearConformal* PelmorLambertConicNearConformal::clone() const {
  return Projection::copyOf(*this);
}

PelmorLambertConicNearConformal* PelmorLambertConicNearConformal::create() const {
  return Projection::blankOf<PelmorLambertConicNearConformal>();
}

namespace Scripts {
namespace {

const ModelRegistration kRows[] = {
    {"MPR_LAMBERT_CONIC_NEAR_CONFORMAL", naturalOriginModel<PelmorLambertConicNearConformal>}};

}  // namespace
}  // namespace Scripts
}  // namespace SpacialReferencing
