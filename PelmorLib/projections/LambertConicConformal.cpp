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

// r = aF t^n as aF exp(-n psi): one logarithm and one exponential in place of a tangent and two
// powers. The apex pole gives exactly 0, the other pole infinity (a failure).
double coneRadius(double phi, double e, double n, double aF) {
  const double psi = isometricLatitude(std::sin(phi), std::cos(phi), e);
  return aF * std::exp(-n * psi);
}

bool nearPole(double phi, double tolerance) { return std::fabs(std::fabs(phi) - kHalfPi) < tolerance; }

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
  toGeodetic_ = conformalLatitudeSeries(f_);
  tangentCone(phi0_, e2_, e_, a_, k0_, m0_, t0_, n_, F_, r0_);
}

bool PelmorLambertConicConformal1sp::forward(double latitude, double longitude, double h, double& northing,
                                             double& easting, double& height) const {
  copyPoint(latitude, longitude, h, northing, easting, height);
  if (!finite2(latitude, longitude)) return false;
  const double r = coneRadius(latitude, e_, n_, a_ * k0_ * F_);
  double sinTheta, cosTheta;
  sinCos(n_ * (longitude - lambda0_), sinTheta, cosTheta);
  return accept(fn_ + r0_ - r * cosTheta, fe_ + r * sinTheta, northing, easting, height);
}

bool PelmorLambertConicConformal1sp::inverse(double northing, double easting, double h, double& latitude,
                                             double& longitude, double& height) const {
  copyPoint(northing, easting, h, latitude, longitude, height);
  if (!finite2(northing, easting)) return false;
  const double dE = easting - fe_;
  const double d = r0_ - (northing - fn_);
  const double r = std::copysign(std::hypot(dE, d), n_);
  double lambda = coneAngle(dE, d, n_) / n_ + lambda0_;
  const double t = std::pow(r / (a_ * k0_ * F_), 1.0 / n_);
  double phi;
  if (!latitudeFromT(toGeodetic_, t, e_, kOneParallelTolerance, phi)) return fail(latitude, longitude, height);
  if (nearPole(phi, kPoleTolerance)) lambda = lambda0_;
  return accept(phi, lambda, latitude, longitude, height);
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
  if (!finite2(latitude, longitude)) return false;
  const double r = coneRadius(latitude, e_, n_, a_ * k0_ * F_);
  double sinTheta, cosTheta;
  sinCos(n_ * (longitude - lambda0_), sinTheta, cosTheta);
  return accept(fn_ + r0_ - r * cosTheta, fw_ - r * sinTheta, northing, westing, height);
}

bool PelmorLambertConicConformalWestOrientated::inverse(double northing, double westing, double h,
                                                        double& latitude, double& longitude,
                                                        double& height) const {
  copyPoint(northing, westing, h, latitude, longitude, height);
  if (!finite2(northing, westing)) return false;
  const double d = r0_ - (northing - fn_);
  const double w = fw_ - westing;
  const double r = std::copysign(std::hypot(w, d), n_);
  const double t = std::pow(r / (a_ * k0_ * F_), 1.0 / n_);
  const double lambda = coneAngle(w, d, n_) / n_ + lambda0_;
  // A fixed number of steps: each shrinks the error by about e^2, so 20 are far more than enough.
  double phi;
  latitudeFromT(t, e_, 0.0, kWestOrientatedSteps, phi);
  return accept(phi, lambda, latitude, longitude, height);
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
  toGeodetic_ = conformalLatitudeSeries(f_);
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
  if (!finite2(latitude, longitude)) return false;
  const double r = coneRadius(latitude, e_, n_, a_ * F_);
  double sinTheta, cosTheta;
  sinCos(n_ * (longitude - lambdaF_), sinTheta, cosTheta);
  return accept(nF_ + rF_ - r * cosTheta, eF_ + r * sinTheta, northing, easting, height);
}

bool PelmorLambertConicConformal2sp::inverse(double northing, double easting, double h, double& latitude,
                                             double& longitude, double& height) const {
  copyPoint(northing, easting, h, latitude, longitude, height);
  if (!finite2(northing, easting)) return false;
  const double dE = easting - eF_;
  const double x = rF_ - (northing - nF_);
  const double r = std::copysign(std::hypot(x, dE), n_);
  const double t = std::pow(r / a_ / F_, 1.0 / n_);
  double phi;
  if (!latitudeFromT(toGeodetic_, t, e_, kTwoParallelTolerance, phi)) return fail(latitude, longitude, height);
  if (nearPole(phi, kPoleTolerance)) return accept(phi, lambdaF_, latitude, longitude, height);
  const bool awayFromApex = std::fabs(x) >= kApexDistance || std::fabs(dE) >= kApexDistance;
  const double theta = awayFromApex ? coneAngle(dE, x, n_) : 0.0;
  return accept(phi, NormalizeAngle(theta / n_ + lambdaF_), latitude, longitude, height);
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
  if (!finite2(latitude, longitude)) return false;
  const double s = std::sin(latitude);
  if (std::fabs(std::fabs(s) - 1.0) < 1e-12) return false;
  const double r = F_ * a_ * std::pow(conformalT(s), n_);
  const double theta = (longitude - lambdaF_) * n_;
  return accept(nF_ + rF_ - r * std::cos(theta), eF_ + r * std::sin(theta), northing, easting, height);
}

bool PelmorLambertConicConformal2spBelgium::inverse(double northing, double easting, double h,
                                                    double& latitude, double& longitude,
                                                    double& height) const {
  copyPoint(northing, easting, h, latitude, longitude, height);
  if (!finite2(northing, easting)) return false;
  const double x = rF_ - (northing - nF_);
  const double dE = easting - eF_;
  const double r = std::copysign(std::hypot(dE, x), n_);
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
  return accept(phi, lambda, latitude, longitude, height);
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
