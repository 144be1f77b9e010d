// Cassini-Soldner and its hyperbolic variant.
#include <cmath>
#include <memory>

#include "PelmorLib/PelmorCassiniSoldner.h"
#include "PelmorLib/PelmorHyperbolicCassiniSoldner.h"
#include "factory/ModelBuilders.h"
#include "factory/ModelTable.h"
#include "projections/ModelCopies.h"
#include "projections/ProjectionMath.h"

namespace SpacialReferencing {
namespace {

// Projects latitude and longitude to the grid with a meridian arc plus short power series, and
// goes back through the footpoint latitude. The constructors store the ellipsoid constants and the
// origin's arc M0; forwardTerms then serves both forward methods and inverseFromFootpoint both
// inverses. The hyperbolic class keeps the plain easting and only bends the arc term by a cubic
// correction, which its inverse takes out before seeking the footpoint. A cosine up to 1.57e-7
// counts as the pole, about 1 m from it on the Earth; only the plain class asks for that test.
constexpr double kPoleCosine = 1.57e-7;
constexpr double kHyperbolicLatitudeStep = 3.1713814537612584e-06;  // 1 / 315320 rad per metre

// Metres of meridian arc per radian of rectifying latitude, so that mu = M / divisor. With a =
// 6378137 and e2 = 0.00669438 it is about 6367449.15 m, and a quarter meridian of 10001965.73 m
// gives mu = pi/2.
double rectifyingDivisor(double a, double e2) {
  const double e4 = e2 * e2;
  return a * (1.0 - e2 / 4.0 - 3.0 * e4 / 64.0 - 5.0 * e4 * e2 / 256.0);
}

struct ForwardTerms {
  double arcTerm;  // M - M0 + nu tan(phi) A^2 (1/2 + (5 - T + 6C) A^2/24)
  double easting;  // nu A (1 - T A^2 (1/6 + (8 - T + 8C) A^2/120))
};

// Series in A, the longitude difference scaled by cos(phi). The difference is used as given, not
// reduced to half a turn, so lambda and lambda0 must be on the same branch. On the central
// meridian A is 0, which leaves M - M0 and an easting of 0.
ForwardTerms forwardTerms(double a, double e2, double M0, double lambda0, double phi, double lambda,
                          bool guardPoles) {
  const double s = std::sin(phi);
  const double c = std::cos(phi);
  const double nu = a / std::sqrt(1.0 - e2 * s * s);
  // With the guard on, a cosine at or below the limit gives a tangent of 0 instead of a huge
  // quotient. T is then 0 too, and the terms shrink to M - M0 and nu A.
  const double tanPhi = (!guardPoles || c > kPoleCosine) ? s / c : 0.0;
  const double T = tanPhi * tanPhi;
  const double C = e2 * c * c / (1.0 - e2);
  const double A = (lambda - lambda0) * c;
  const double A2 = A * A;
  return {meridianArc(a, e2, phi) - M0 + nu * tanPhi * A2 * (0.5 + (5.0 - T + 6.0 * C) * A2 / 24.0),
          nu * A * (1.0 - T * A2 * (1.0 / 6.0 + (8.0 - T + 8.0 * C) * A2 / 120.0))};
}

// The footpoint series in e1 to e1^4, the sines of 4, 6 and 8 mu by adding 2 mu to 2 mu in turn.
double footpointByAngleAddition(double e1, double mu) {
  const double c2 = std::cos(2.0 * mu), s2 = std::sin(2.0 * mu);
  double c = c2, s = s2;
  // addAngle moves c and s on by 2 mu at each call, so these three calls must stay in this order:
  // the same arguments yield the sines of 4, 6 and 8 mu in turn.
  const double s4 = addAngle(c2, s2, c, s);
  const double s6 = addAngle(c2, s2, c, s);
  const double s8 = addAngle(c2, s2, c, s);
  const double e1_2 = e1 * e1, e1_3 = e1_2 * e1, e1_4 = e1_3 * e1;
  return mu + (3.0 * e1 / 2.0 - 27.0 * e1_3 / 32.0) * s2 + (21.0 * e1_2 / 16.0 - 55.0 * e1_4 / 32.0) * s4 +
         (151.0 * e1_3 / 96.0) * s6 + (1097.0 * e1_4 / 512.0) * s8;
}

// Latitude and longitude from the footpoint of the meridian distance M1 and the easting offset.
bool inverseFromFootpoint(double a, double e2, double e1, double lambda0, double M1, double dE,
                          bool guardPoles, double& latitude, double& longitude) {
  // The footpoint is the latitude on the central meridian whose arc from the equator is M1. The
  // steps below correct it for the distance D off that meridian.
  const double phi1 = footpointByAngleAddition(e1, M1 / rectifyingDivisor(a, e2));
  const double s1 = std::sin(phi1);
  const double c1 = std::cos(phi1);
  const bool atPole = guardPoles && std::fabs(c1) <= kPoleCosine;
  const double tanPhi1 = atPole ? 0.0 : s1 / c1;
  const double T1 = tanPhi1 * tanPhi1;
  const double w = 1.0 - e2 * s1 * s1;
  const double nu1 = a / std::sqrt(w);
  const double D = dE / nu1;
  const double D2 = D * D;
  // The factor w / (1 - e2) is nu1 / rho1, the ratio of the two radii of curvature at the
  // footpoint. With dE = 0 the latitude is the footpoint itself.
  latitude = phi1 - tanPhi1 * D2 * (0.5 - (1.0 + 3.0 * T1) * D2 / 24.0) * w / (1.0 - e2);
  // A guarded pole has no definite longitude: 0 is returned, not lambda0, and the division by c1
  // is avoided.
  longitude = atPole ? 0.0 : lambda0 + D * (1.0 - T1 * D2 * (1.0 - (1.0 + 3.0 * T1) * D2 / 5.0) / 3.0) / c1;
  return true;
}

// The constants both classes keep: e^2, e1 of the footpoint series, e and the meridian arc M0.
void originConstants(double a, double f, double phi0, double& e2, double& e1, double& e, double& M0) {
  // This call must come first, because e2 feeds both the root and the meridian arc. For f =
  // 1/298.257 the root is 1 - f and e1 = f / (2 - f), about 0.001679; a sphere gives e1 = 0, and
  // the footpoint is then mu unchanged.
  Projection::eccentricities(f, e2, e);
  const double root = std::sqrt(1.0 - e2);
  e1 = (1.0 - root) / (1.0 + root);
  M0 = meridianArc(a, e2, phi0);
}

}  // namespace

// ---- plain ----

PelmorCassiniSoldner::PelmorCassiniSoldner(double latitudeOfOrigin, double longitudeOfOrigin,
                                           double falseEasting, double falseNorthing, double semiMajorAxis,
                                           double flattening, double primeMeridian)
    : PelmorUnscaledOrigin(latitudeOfOrigin, longitudeOfOrigin, falseEasting, falseNorthing, semiMajorAxis,
                           flattening, primeMeridian) {
  originConstants(a_, f_, phi0_, e2_, e1_, e_, M0_);
}

bool PelmorCassiniSoldner::forward(double latitude, double longitude, double h, double& northing,
                                   double& easting, double& height) const {
  // The outputs are filled before the check, so a rejected point does not leave them unset. The
  // inputs arrive by value, so a caller may pass the same variables for input and output.
  copyPoint(latitude, longitude, h, northing, easting, height);
  if (!Projection::bothNumbers(latitude, longitude)) return false;
  const ForwardTerms t = forwardTerms(a_, e2_, M0_, lambda0_, latitude, longitude, true);
  return Projection::acceptResult(fn_ + t.arcTerm, fe_ + t.easting, northing, easting, height);
}

bool PelmorCassiniSoldner::inverse(double northing, double easting, double h, double& latitude,
                                   double& longitude, double& height) const {
  copyPoint(northing, easting, h, latitude, longitude, height);
  if (!Projection::bothNumbers(northing, easting)) return false;
  double phi, lambda;
  inverseFromFootpoint(a_, e2_, e1_, lambda0_, M0_ + (northing - fn_), easting - fe_, true, phi, lambda);
  return Projection::acceptResult(phi, lambda, latitude, longitude, height);
}

PelmorCassiniSoldner* PelmorCassiniSoldner::clone() const { return Projection::copyOf(*this); }

PelmorCassiniSoldner* PelmorCassiniSoldner::create() const {
  return Projection::blankOf<PelmorCassiniSoldner>();
}

// ---- hyperbolic ----

PelmorHyperbolicCassiniSoldner::PelmorHyperbolicCassiniSoldner(double latitudeOfOrigin,
                                                               double longitudeOfOrigin, double falseEasting,
                                                               double falseNorthing, double semiMajorAxis,
                                                               double flattening, double primeMeridian)
    : PelmorUnscaledOrigin(latitudeOfOrigin, longitudeOfOrigin, falseEasting, falseNorthing, semiMajorAxis,
                           flattening, primeMeridian) {
  originConstants(a_, f_, phi0_, e2_, e1_, e_, M0_);
}

bool PelmorHyperbolicCassiniSoldner::forward(double latitude, double longitude, double h, double& northing,
                                             double& easting, double& height) const {
  copyPoint(latitude, longitude, h, northing, easting, height);
  if (!Projection::bothNumbers(latitude, longitude)) return false;
  const ForwardTerms t = forwardTerms(a_, e2_, M0_, lambda0_, latitude, longitude, false);
  const double s = std::sin(latitude);
  const double w = 1.0 - e2_ * s * s;
  const double nu2 = a_ * a_ / w;
  const double S = t.arcTerm;
  // Subtracts S^3 / (6 rho nu), with rho nu written as nu^2 (1 - e2) / w at the point's own
  // latitude. For S = 100000 m this is about 4.1 m; the cube keeps the sign of S, so the
  // correction works alike on both sides of the origin.
  return Projection::acceptResult(fn_ + S - S * S * S * w / (6.0 * nu2 * (1.0 - e2_)), fe_ + t.easting, northing,
                            easting, height);
}

bool PelmorHyperbolicCassiniSoldner::inverse(double northing, double easting, double h, double& latitude,
                                             double& longitude, double& height) const {
  copyPoint(northing, easting, h, latitude, longitude, height);
  if (!Projection::bothNumbers(northing, easting)) return false;
  const double dN = northing - fn_;
  // The guessed latitude enters only the radii rho and nu of the cubic term; the latitude returned
  // comes from the footpoint.
  const double phiGuess = phi0_ + dN * kHyperbolicLatitudeStep;
  const double s = std::sin(phiGuess);
  const double w = 1.0 - e2_ * s * s;
  const double nu = a_ / std::sqrt(w);
  const double rho = (1.0 - e2_) * nu / w;
  const double qGuess = dN * dN * dN / (6.0 * rho * nu);
  const double sum = dN + qGuess;
  // Solves S = dN + S^3 / (6 rho nu) in two passes, the first with dN in place of S. For dN =
  // 100000 m the first pass gives about 4.1 m and the second changes it by about 0.5 mm.
  const double q = sum * sum * sum / (6.0 * rho * nu);
  double phi, lambda;
  inverseFromFootpoint(a_, e2_, e1_, lambda0_, M0_ + dN + q, easting - fe_, false, phi, lambda);
  return Projection::acceptResult(phi, lambda, latitude, longitude, height);
}

PelmorHyperbolicCassiniSoldner* PelmorHyperbolicCassiniSoldner::clone() const {
  return Projection::copyOf(*this);
}

PelmorHyperbolicCassiniSoldner* PelmorHyperbolicCassiniSoldner::create() const {
  return Projection::blankOf<PelmorHyperbolicCassiniSoldner>();
}

// ---- script rows ----

namespace Scripts {
namespace {

// Both constructors take the same seven parameters in the same order, so one builder template
// serves both rows.
const ModelRegistration kRows[] = {
    {"MPR_CASSINI_SOLDNER", unscaledOriginModel<PelmorCassiniSoldner>},
    {"MPR_HYPERBOLIC_CASSINI_SOLDNER", unscaledOriginModel<PelmorHyperbolicCassiniSoldner>},
};

}  // namespace
}  // namespace Scripts
}  // namespace SpacialReferencing
