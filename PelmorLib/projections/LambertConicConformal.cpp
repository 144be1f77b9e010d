// The Lambert conic conformal projections: one parallel, west orientated, two parallels and the
// Belgian formulation of the two-parallel cone.
#include <cmath>
#include <memory>

#include "PelmorLib/PelmorLambertConicConformal1sp.h"
#include "PelmorLib/PelmorLambertConicConformal2sp.h"
#include "PelmorLib/PelmorLambertConicConformal2spBelgium.h"
#include "PelmorLib/PelmorLambertConicConformalWestOrientated.h"
#include "factory/ModelBuilders.h"
#include "factory/ModelTable.h"
#include "projections/ModelCopies.h"
#include "projections/ProjectionMath.h"

namespace SpacialReferencing {
namespace {

using namespace Projection;

constexpr double kOneParallelTolerance = 1e-11;
constexpr double kTwoParallelTolerance = 1e-12;
constexpr double kPoleTolerance = 1e-11;
constexpr double kApexDistance = 0.001;  // metres: closer to the apex the direction is 0
constexpr int kWestOrientatedSteps = 20;
constexpr int kBelgiumMaxSteps = 20;
constexpr double kBelgiumPoleTolerance = 1e-9;

double parallelRatio(double phi, double e2) {
  const double s = std::sin(phi);
  return std::cos(phi) / std::sqrt(1.0 - e2 * s * s);
}

// Direction of a grid point seen from the apex, for either sign of the cone constant.
double coneAngle(double dx, double dy, double n) {
  return n < 0.0 ? std::atan2(-dx, -dy) : std::atan2(dx, dy);
}

// m0, t0, the cone constant n = sin(phi0), F and r0 of the cone touching the parallel phi0 at scale k0.
void tangentCone(double phi0, double e2, double e, double a, double k0, double& m0, double& t0, double& n,
                 double& F, double& r0) {
  m0 = parallelRatio(phi0, e2);
  t0 = conformalT(phi0, e);
  n = std::sin(phi0);
  F = m0 / (n * std::pow(t0, n));
  r0 = a * k0 * F * std::pow(t0, n);
}

bool nearPole(double phi, double tolerance) { return std::fabs(std::fabs(phi) - kHalfPi) < tolerance; }

// The pole away from the apex (the south pole of a northern cone) lies at infinity on the cone.
// Its t, from tan(pi/2) in double precision, is about 1.6e16 and its radius a huge finite number
// (some 4e11 m on the Jamaica cone) that the program's conversions would show and store as the
// pole's grid coordinates: it is given as infinite, which fails.
bool farPole(double phi, double n) { return std::fabs(std::sin(phi)) == 1.0 && phi * n < 0.0; }

// r = aF t^n of the forwards; the apex pole (t = 0) gives exactly 0.
double coneRadius(double phi, double e, double n, double aF) {
  if (farPole(phi, n)) return HUGE_VAL;
  const double t = conformalT(phi, e);
  return t != 0.0 ? aF * std::pow(t, n) : 0.0;
}

// phi <- pi/2 - 2 atan(t ((1 - e sin)/(1 + e sin))^(e/2)) from pi/2 - 2 atan t, at least one step
// and until a step changes phi by no more than the tolerance; a NaN step ends it with NaN. The
// step cap: on an ellipsoid of flattening 0.9999 (a script's value is not checked) a latitude
// near the sphere's equator is still unsettled after ten million steps, and the caller's thread
// would hang. False after the cap.
bool latitudeByIteration(double t, double e, double tolerance, double& phi) {
  phi = kHalfPi - 2.0 * std::atan(t);
  for (int step = 0; step < kMaxIterations; ++step) {
    const double es = e * std::sin(phi);
    const double value = kHalfPi - 2.0 * std::atan(t * std::pow((1.0 - es) / (1.0 + es), 0.5 * e));
    const double change = std::fabs(value - phi);
    phi = value;
    if (!(change > tolerance)) return true;
  }
  return false;
}

}  // namespace

// ---- one standard parallel ----

PelmorLambertConicConformal1sp::PelmorLambertConicConformal1sp(double latitudeOfOrigin,
                                                               double longitudeOfOrigin, double scaleFactor,
                                                               double falseEasting, double falseNorthing,
                                                               double semiMajorAxis, double flattening,
                                                               double primeMeridian)
    : PelmorNaturalOrigin(latitudeOfOrigin, longitudeOfOrigin, scaleFactor, falseEasting, falseNorthing,
                          semiMajorAxis, flattening, primeMeridian) {
  eccentricities(f_, e2_, e_);
  tangentCone(phi0_, e2_, e_, a_, k0_, m0_, t0_, n_, F_, r0_);
}

bool PelmorLambertConicConformal1sp::forward(double latitude, double longitude, double h, double& northing,
                                             double& easting, double& height) const {
  copyPoint(latitude, longitude, h, northing, easting, height);
  if (!Projection::bothNumbers(latitude, longitude)) return false;
  const double r = coneRadius(latitude, e_, n_, a_ * k0_ * F_);
  const double theta = n_ * (longitude - lambda0_);
  return acceptResult(fn_ + r0_ - r * std::cos(theta), fe_ + r * std::sin(theta), northing, easting, height);
}

bool PelmorLambertConicConformal1sp::inverse(double northing, double easting, double h, double& latitude,
                                             double& longitude, double& height) const {
  copyPoint(northing, easting, h, latitude, longitude, height);
  if (!Projection::bothNumbers(northing, easting)) return false;
  const double dE = easting - fe_;
  const double d = r0_ - (northing - fn_);
  const double r = std::copysign(std::sqrt(dE * dE + d * d), n_);
  // A southern cone (n < 0) takes the direction from the mirrored axes, so that its inverse gives
  // the longitude its forward was given.
  const double theta = n_ < 0.0 ? coneAngle(dE, d, n_) : (d != 0.0 ? std::atan2(dE, d) : 0.0);
  double lambda = theta / n_ + lambda0_;
  // The apex of a southern cone is the south pole: there t' is infinite (latitude -pi/2), where 0
  // would give the north pole.
  const double t = (r != 0.0 || n_ < 0.0) ? std::pow(r / (a_ * k0_ * F_), 1.0 / n_) : 0.0;
  double phi;
  if (!latitudeByIteration(t, e_, kOneParallelTolerance, phi)) return fail(latitude, longitude, height);
  if (std::fabs(phi - kHalfPi) < kPoleTolerance) lambda = lambda0_;  // the north pole only
  return acceptResult(phi, lambda, latitude, longitude, height);
}

PelmorLambertConicConformal1sp* PelmorLambertConicConformal1sp::clone() const {
  return Projection::copyOf(*this);
}

PelmorLambertConicConformal1sp* PelmorLambertConicConformal1sp::create() const {
  return Projection::blankOf<PelmorLambertConicConformal1sp>();
}

// ---- west orientated ----

PelmorLambertConicConformalWestOrientated::PelmorLambertConicConformalWestOrientated(
    double latitudeOfOrigin, double longitudeOfOrigin, double scaleFactor, double falseWesting,
    double falseNorthing, double semiMajorAxis, double flattening, double primeMeridian)
    : phi0_(latitudeOfOrigin),
      lambda0_(longitudeOfOrigin),
      k0_(scaleFactor),
      fw_(falseWesting),
      fn_(falseNorthing),
      a_(semiMajorAxis),
      f_(flattening),
      primeMeridian_(primeMeridian) {
  eccentricities(f_, e2_, e_);
  sinPhi0_ = std::sin(phi0_);
  tangentCone(phi0_, e2_, e_, a_, k0_, m0_, t0_, n_, F_, r0_);
}

bool PelmorLambertConicConformalWestOrientated::forward(double latitude, double longitude, double h,
                                                        double& northing, double& westing,
                                                        double& height) const {
  copyPoint(latitude, longitude, h, northing, westing, height);
  if (!Projection::bothNumbers(latitude, longitude)) return false;
  const double r = farPole(latitude, n_) ? HUGE_VAL : a_ * k0_ * F_ * std::pow(conformalT(latitude, e_), n_);
  const double theta = n_ * (longitude - lambda0_);
  return acceptResult(fn_ + r0_ - r * std::cos(theta), fw_ - r * std::sin(theta), northing, westing, height);
}

bool PelmorLambertConicConformalWestOrientated::inverse(double northing, double westing, double h,
                                                        double& latitude, double& longitude,
                                                        double& height) const {
  copyPoint(northing, westing, h, latitude, longitude, height);
  if (!Projection::bothNumbers(northing, westing)) return false;
  const double d = r0_ - (northing - fn_);
  const double w = fw_ - westing;
  const double root = std::sqrt(w * w + d * d);
  const double r = n_ >= 0.0 ? root : -root;
  double theta = 0.0;
  if (n_ < 0.0) {
    theta = coneAngle(w, d, n_);  // mirrored axes: the inverse gives the forward's longitude
  } else if (d != 0.0) {
    theta = std::atan(w / d) + (d < 0.0 ? kPi : 0.0);
  }
  const double t = std::pow(r / (a_ * k0_ * F_), 1.0 / n_);
  const double lambda = theta / n_ + lambda0_;
  // A fixed number of steps and no tolerance: each shrinks the error by about e^2.
  double phi = kHalfPi - 2.0 * std::atan(t);
  for (int step = 0; step < kWestOrientatedSteps; ++step) {
    const double es = e_ * std::sin(phi);
    phi = kHalfPi - 2.0 * std::atan(t * std::pow((1.0 - es) / (1.0 + es), 0.5 * e_));
  }
  return acceptResult(phi, lambda, latitude, longitude, height);
}

PelmorLambertConicConformalWestOrientated* PelmorLambertConicConformalWestOrientated::clone() const {
  return Projection::copyOf(*this);
}

PelmorLambertConicConformalWestOrientated* PelmorLambertConicConformalWestOrientated::create() const {
  return Projection::blankOf<PelmorLambertConicConformalWestOrientated, 8>();
}

// ---- two standard parallels ----

PelmorLambertConicConformal2sp::PelmorLambertConicConformal2sp(
    double latitudeOfFalseOrigin, double longitudeOfFalseOrigin, double firstStandardParallel,
    double secondStandardParallel, double eastingAtFalseOrigin, double northingAtFalseOrigin,
    double semiMajorAxis, double flattening, double primeMeridian)
    : phiF_(latitudeOfFalseOrigin),
      lambdaF_(longitudeOfFalseOrigin),
      phi1_(firstStandardParallel),
      phi2_(secondStandardParallel),
      eF_(eastingAtFalseOrigin),
      nF_(northingAtFalseOrigin),
      a_(semiMajorAxis),
      f_(flattening),
      primeMeridian_(primeMeridian) {
  eccentricities(f_, e2_, e_);
  m1_ = parallelRatio(phi1_, e2_);
  m2_ = parallelRatio(phi2_, e2_);
  t1_ = Projection::conformalT(phi1_, e_);
  t2_ = Projection::conformalT(phi2_, e_);
  tF_ = Projection::conformalT(phiF_, e_);
  n_ = (std::log(m1_) - std::log(m2_)) / (std::log(t1_) - std::log(t2_));
  F_ = m1_ / (n_ * std::pow(t1_, n_));
  rF_ = a_ * F_ * std::pow(tF_, n_);
}

bool PelmorLambertConicConformal2sp::forward(double latitude, double longitude, double h, double& northing,
                                             double& easting, double& height) const {
  copyPoint(latitude, longitude, h, northing, easting, height);
  if (!Projection::bothNumbers(latitude, longitude)) return false;
  const double r = farPole(latitude, n_) ? HUGE_VAL : a_ * F_ * std::pow(conformalT(latitude, e_), n_);
  const double theta = n_ * (longitude - lambdaF_);
  return acceptResult(nF_ + rF_ - r * std::cos(theta), eF_ + r * std::sin(theta), northing, easting, height);
}

bool PelmorLambertConicConformal2sp::inverse(double northing, double easting, double h, double& latitude,
                                             double& longitude, double& height) const {
  copyPoint(northing, easting, h, latitude, longitude, height);
  if (!Projection::bothNumbers(northing, easting)) return false;
  const double dE = easting - eF_;
  const double x = rF_ - (northing - nF_);
  const double r = std::copysign(std::sqrt(x * x + dE * dE), n_);
  const double t = std::pow(1.0 / a_ / F_ * r, 1.0 / n_);
  double phi;
  if (!latitudeByIteration(t, e_, kTwoParallelTolerance, phi)) return fail(latitude, longitude, height);
  if (nearPole(phi, kPoleTolerance)) return acceptResult(phi, lambdaF_, latitude, longitude, height);
  const bool awayFromApex = std::fabs(x) >= kApexDistance || std::fabs(dE) >= kApexDistance;
  const double theta = awayFromApex ? coneAngle(dE, x, n_) : 0.0;
  return acceptResult(phi, NormalizeAngle(theta / n_ + lambdaF_), latitude, longitude, height);
}

PelmorLambertConicConformal2sp* PelmorLambertConicConformal2sp::clone() const {
  return Projection::copyOf(*this);
}

PelmorLambertConicConformal2sp* PelmorLambertConicConformal2sp::create() const {
  return Projection::blankOf<PelmorLambertConicConformal2sp, 9>();
}

// ---- two standard parallels, Belgian formulation ----

PelmorLambertConicConformal2spBelgium::PelmorLambertConicConformal2spBelgium(
    double latitudeOfFalseOrigin, double longitudeOfFalseOrigin, double firstStandardParallel,
    double secondStandardParallel, double eastingAtFalseOrigin, double northingAtFalseOrigin,
    double semiMajorAxis, double flattening, double primeMeridian)
    : phiF_(latitudeOfFalseOrigin),
      lambdaF_(longitudeOfFalseOrigin),
      phi1_(firstStandardParallel),
      phi2_(secondStandardParallel),
      eF_(eastingAtFalseOrigin),
      nF_(northingAtFalseOrigin),
      a_(semiMajorAxis),
      f_(flattening),
      primeMeridian_(primeMeridian) {
  eccentricities(f_, e2_, e_);
  m1_ = parallelRatio(phi1_, e2_);
  m2_ = parallelRatio(phi2_, e2_);
  const double t1 = conformalT(std::sin(phi1_));
  const double t2 = conformalT(std::sin(phi2_));
  const double tF = conformalT(std::sin(phiF_));
  n_ = std::log(m1_ / m2_) / std::log(t1 / t2);
  F_ = m1_ / (n_ * std::pow(t1, n_));
  rF_ = F_ * std::pow(tF, n_) * a_;
}

// t from sin(phi): sqrt of ((1 - s)/(1 + s)) ((1 + e s)/(1 - e s))^e, 0 once that falls below 1e-15.
double PelmorLambertConicConformal2spBelgium::conformalT(double s) const {
  const double v = e_ * s;
  const double X = (1.0 - s) / (1.0 + s) * std::exp(e_ * std::log((1.0 + v) / (1.0 - v)));
  return X > 1e-15 ? std::sqrt(X) : 0.0;
}

bool PelmorLambertConicConformal2spBelgium::forward(double latitude, double longitude, double h,
                                                    double& northing, double& easting, double& height) const {
  copyPoint(latitude, longitude, h, northing, easting, height);
  if (!Projection::bothNumbers(latitude, longitude)) return false;
  const double s = std::sin(latitude);
  if (std::fabs(std::fabs(s) - 1.0) < 1e-12) return false;
  const double r = F_ * a_ * std::pow(conformalT(s), n_);
  const double theta = (longitude - lambdaF_) * n_;
  return acceptResult(nF_ + rF_ - r * std::cos(theta), eF_ + r * std::sin(theta), northing, easting, height);
}

bool PelmorLambertConicConformal2spBelgium::inverse(double northing, double easting, double h,
                                                    double& latitude, double& longitude,
                                                    double& height) const {
  copyPoint(northing, easting, h, latitude, longitude, height);
  if (!Projection::bothNumbers(northing, easting)) return false;
  const double x = rF_ - (northing - nF_);
  const double dE = easting - eF_;
  const double r = std::copysign(std::sqrt(dE * dE + x * x), n_);
  const double theta = coneAngle(dE, x, n_);
  const double t = std::exp(std::log(r / a_ / F_) / n_);
  const auto next = [this, t](double p) {
    const double es = e_ * std::sin(p);
    return kHalfPi - 2.0 * std::atan(std::exp(0.5 * e_ * std::log((1.0 - es) / (1.0 + es))) * t);
  };
  double phi = kHalfPi - 2.0 * std::atan(t);
  // The first test is on |phi| itself: on the equator the conformal and the geodetic latitude
  // coincide and no step runs. The formulation ends after its step cap with the latitude it has
  // reached; a NaN step ends it too and fails below.
  double change = std::fabs(phi);
  for (int step = 0; change > kTwoParallelTolerance && step < kBelgiumMaxSteps; ++step) {
    const double value = next(phi);
    change = std::fabs(value - phi);
    phi = value;
  }
  const double lambda = nearPole(phi, kBelgiumPoleTolerance) ? lambdaF_ : theta / n_ + lambdaF_;
  return acceptResult(phi, lambda, latitude, longitude, height);
}

PelmorLambertConicConformal2spBelgium* PelmorLambertConicConformal2spBelgium::clone() const {
  return Projection::copyOf(*this);
}

PelmorLambertConicConformal2spBelgium* PelmorLambertConicConformal2spBelgium::create() const {
  return Projection::blankOf<PelmorLambertConicConformal2spBelgium, 9>();
}

// ---- script rows ----

namespace Scripts {
namespace {

using Model = std::unique_ptr<PelmorBase>;

template <typename TwoParallels>
Model twoParallels(const ModelParameters& p) {
  const auto el = p.ellipsoid();
  return std::make_unique<TwoParallels>(
      p.number("PAR_LATITUDE_OF_FALSE_ORIGIN"), p.number("PAR_LONGITUDE_OF_FALSE_ORIGIN"),
      p.number("PAR_LATITUDE_OF_1ST_STANDARD_PARALLEL"), p.number("PAR_LATITUDE_OF_2ND_STANDARD_PARALLEL"),
      p.number("PAR_EASTING_AT_FALSE_ORIGIN"), p.number("PAR_NORTHING_AT_FALSE_ORIGIN"), el.semiMajorAxis,
      el.flattening, el.primeMeridian);
}

const ModelRegistration kRows[] = {
    {"MPR_LAMBERT_CONIC_CONFORMAL_1SP", naturalOriginModel<PelmorLambertConicConformal1sp>},
    {"MPR_LAMBERT_CONIC_CONFORMAL_WEST_ORIENTATED",
     naturalOriginModel<PelmorLambertConicConformalWestOrientated>},
    {"MPR_LAMBERT_CONIC_CONFORMAL_2SP", twoParallels<PelmorLambertConicConformal2sp>},
    {"MPR_LAMBERT_CONIC_CONFORMAL_2SP_BELGIUM", twoParallels<PelmorLambertConicConformal2spBelgium>},
};

}  // namespace
}  // namespace Scripts
}  // namespace SpacialReferencing
