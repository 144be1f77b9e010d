// Hotine oblique Mercator: variant A (from the natural origin), variant B (from the projection
// centre) and the two-point form.
#include <cmath>
#include <memory>

#include "PelmorLib/PelmorHotineObliqueMercator.h"
#include "PelmorLib/PelmorObliqueMercator.h"
#include "PelmorLib/PelmorObliqueMercator2Points.h"
#include "factory/ModelTable.h"
#include "projections/ModelCopies.h"
#include "projections/ProjectionMath.h"

namespace SpacialReferencing {
namespace {

constexpr double kCentreCosine = 1.57e-7;
constexpr double kPoleTolerance = 1e-12;
constexpr double kTwoPointPoleTolerance = 1e-10;
constexpr double kEdgeTolerance = 1e-11;  // |U'| this close to 1 is a pole of the aposphere
constexpr double kLatitudeTolerance = 1e-11;

// The aposphere and the initial line, as the three classes share them.
struct Aposphere {
  double e, B, A, H, cosGamma0, sinGamma0, lambda0;
};

Aposphere aposphereOf(const ObliqueMercatorLine& l) {
  return {l.e, l.B, l.A, l.H, l.cosGamma0, l.sinGamma0, l.lambda0};
}

double parallelFactorD(double B, double e2, double phiC) {
  const double s = std::sin(phiC);
  return B * std::sqrt(1.0 - e2) / (std::cos(phiC) * std::sqrt(1.0 - e2 * s * s));
}

// The skew coordinates of the Hotine forward: Q, S, T, V, U and v, and the numerator and
// denominator whose angle is u (A/B times it). The longitude difference is reduced to -pi..pi
// first: B is not 1, so unreduced, a point just across the antimeridian from a line that crosses
// it would be turned by (B - 1) 2 pi on the aposphere. On the two-point line (0.4, 3.0)-(0.6,
// -3.0) the point (0.5, -3.1) would come back from its grid coordinates at (0.5025, -3.1088),
// 16 km north and 56 km west of itself.
struct Skew {
  double S, V, U, v, uNumerator, uDenominator;
};

Skew skewOf(const Aposphere& p, double phi, double lambda) {
  const double dLambda = NormalizeAngle(lambda - p.lambda0);
  const double Q = p.H / std::pow(Projection::conformalT(phi, p.e), p.B);
  const double S = 0.5 * (Q - 1.0 / Q);
  const double T = 0.5 * (Q + 1.0 / Q);
  const double V = std::sin(p.B * dLambda);
  const double U = (S * p.sinGamma0 - V * p.cosGamma0) / T;
  return {S, V, U, p.A / p.B * 0.5 * std::log((1.0 - U) / (1.0 + U)), S * p.cosGamma0 + V * p.sinGamma0,
          std::cos(p.B * dLambda)};
}

// The reverse of the forwards. quotientAngle: W by the arctangent of the quotient (variant B),
// otherwise by atan2. A latitude iteration unsettled after its cap is false.
bool fromSkew(const Aposphere& p, double u, double v, bool quotientAngle, double& phi, double& lambda) {
  const double Q = std::exp(-p.B * v / p.A);
  const double S = 0.5 * (Q - 1.0 / Q);
  const double T = 0.5 * (Q + 1.0 / Q);
  const double V = std::sin(p.B * u / p.A);
  const double U = (V * p.cosGamma0 + S * p.sinGamma0) / T;
  if (std::fabs(std::fabs(U) - 1.0) < kEdgeTolerance) {
    phi = std::copysign(kHalfPi, U);
  } else {
    const double t = std::pow(p.H / std::sqrt((1.0 + U) / (1.0 - U)), 1.0 / p.B);
    phi = kHalfPi - 2.0 * std::atan(t);
    if (std::fabs(phi) > kLatitudeTolerance && !Projection::latitudeFromT(t, p.e, kLatitudeTolerance, phi)) {
      return false;
    }
  }
  const double y = S * p.cosGamma0 - V * p.sinGamma0, x = std::cos(p.B * u / p.A);
  const double W = quotientAngle ? std::atan(y / x) : std::atan2(y, x);
  lambda = NormalizeAngle(p.lambda0 - W / p.B);
  return true;
}

// Grid offsets (dN, dE) on the skew axes; (c, s) are cos and sin of the grid's rotation.
void gridToSkew(double dN, double dE, double c, double s, double& u, double& v) {
  v = dE * c - dN * s;
  u = dN * c + dE * s;
}

// The forward result: skew (u, v) rotated onto the grid and moved to the grid origin (n0, e0).
bool acceptSkew(double u, double v, double c, double s, double n0, double e0, double& northing,
                double& easting, double& height) {
  return Projection::acceptResult(u * c - v * s + n0, v * c + u * s + e0, northing, easting, height);
}

// The inverse result from skew (u, v): a latitude that does not settle is a failure.
bool acceptFromSkew(const Aposphere& p, double u, double v, bool quotientAngle, double& latitude,
                    double& longitude, double& height) {
  double phi = 0.0, lambda = 0.0;
  if (!fromSkew(p, u, v, quotientAngle, phi, lambda)) return Projection::fail(latitude, longitude, height);
  return Projection::acceptResult(phi, lambda, latitude, longitude, height);
}

}  // namespace

// ---- variants A and B ----



ObliqueMercatorLine::ObliqueMercatorLine(double phiC, double lambdaC, double alphaC, double gammaC, double kC,
                                         double a, double f) {
  Projection::eccentricities(f, e2, e);
  cosPhiC = std::cos(phiC);
  sinPhiC = std::sin(phiC);
  rotationCos = std::cos(gammaC);
  rotationSin = std::sin(gammaC);
  B = std::sqrt(1.0 + e2 * std::pow(cosPhiC, 4) / (1.0 - e2));
  A = a * B * kC * std::sqrt(1.0 - e2) / (1.0 - e2 * sinPhiC * sinPhiC);
  t0 = Projection::conformalT(phiC, e);
  D = cosPhiC > kCentreCosine ? parallelFactorD(B, e2, phiC) : 0.0;
  const double D2 = D * D < 1.0 ? 1.0 : D * D;
  const double R = std::sqrt(D2 - 1.0);
  F = D + std::copysign(R, phiC);
  H = F * std::pow(t0, B);
  G = 0.5 * (F - 1.0 / F);
  sinGamma0 = D > 0.0 ? std::sin(alphaC) / D : 0.0;
  const double c2 = 1.0 - sinGamma0 * sinGamma0;
  cosGamma0 = c2 > 0.0 ? std::sqrt(c2) : c2;
  lambda0 = cosGamma0 != 0.0 ? lambdaC - std::asin(G * sinGamma0 / cosGamma0) / B : 0.0;
  uc = A * (lambdaC - lambda0);
  if (1.0 - std::fabs(std::sin(alphaC)) > 0.0) {
    uc = std::copysign(A / B * std::atan(R / std::cos(alphaC)), phiC);
  }
}

PelmorHotineObliqueMercator::PelmorHotineObliqueMercator(double latitudeOfCentre, double longitudeOfCentre,
                                                         double azimuthOfInitialLine,
                                                         double rectifiedToSkewAngle,
                                                         double scaleFactorOnInitialLine, double falseEasting,
                                                         double falseNorthing, double semiMajorAxis,
                                                         double flattening, double primeMeridian)
    : phiC_(latitudeOfCentre),
      lambdaC_(longitudeOfCentre),
      alphaC_(azimuthOfInitialLine),
      gammaC_(rectifiedToSkewAngle),
      kC_(scaleFactorOnInitialLine),
      e0_(falseEasting),
      n0_(falseNorthing),
      a_(semiMajorAxis),
      f_(flattening),
      primeMeridian_(primeMeridian),
      line_(phiC_, lambdaC_, alphaC_, gammaC_, kC_, a_, f_) {}

bool PelmorHotineObliqueMercator::forward(double latitude, double longitude, double h, double& northing,
                                          double& easting, double& height) const {
  copyPoint(latitude, longitude, h, northing, easting, height);
  if (!Projection::bothNumbers(latitude, longitude)) return false;
  const Aposphere p = aposphereOf(line_);
  const Skew k = skewOf(p, latitude, longitude);
  const double u = p.A / p.B * std::atan2(k.uNumerator, k.uDenominator);
  return acceptSkew(u, k.v, line_.rotationCos, line_.rotationSin, n0_, e0_, northing, easting, height);
}

bool PelmorHotineObliqueMercator::inverse(double northing, double easting, double h, double& latitude,
                                          double& longitude, double& height) const {
  copyPoint(northing, easting, h, latitude, longitude, height);
  if (!Projection::bothNumbers(northing, easting)) return false;
  double u, v;
  gridToSkew(northing - n0_, easting - e0_, line_.rotationCos, line_.rotationSin, u, v);
  return acceptFromSkew(aposphereOf(line_), u, v, false, latitude, longitude, height);
}

PelmorHotineObliqueMercator* PelmorHotineObliqueMercator::clone() const { return Projection::copyOf(*this); }

PelmorHotineObliqueMercator* PelmorHotineObliqueMercator::create() const {
  return Projection::blankOf<PelmorHotineObliqueMercator, 10>();
}

PelmorObliqueMercator::PelmorObliqueMercator(double latitudeOfCentre, double longitudeOfCentre,
                                             double azimuthOfInitialLine, double rectifiedToSkewAngle,
                                             double scaleFactorOnInitialLine, double eastingAtCentre,
                                             double northingAtCentre, double semiMajorAxis, double flattening,
                                             double primeMeridian)
    : phiC_(latitudeOfCentre),
      lambdaC_(longitudeOfCentre),
      alphaC_(azimuthOfInitialLine),
      gammaC_(rectifiedToSkewAngle),
      kC_(scaleFactorOnInitialLine),
      eC_(eastingAtCentre),
      nC_(northingAtCentre),
      a_(semiMajorAxis),
      f_(flattening),
      primeMeridian_(primeMeridian),
      line_(phiC_, lambdaC_, alphaC_, gammaC_, kC_, a_, f_) {}

bool PelmorObliqueMercator::forward(double latitude, double longitude, double h, double& northing,
                                    double& easting, double& height) const {
  copyPoint(latitude, longitude, h, northing, easting, height);
  if (std::fabs(latitude - std::copysign(kHalfPi, latitude)) < kPoleTolerance) return false;
  if (!Projection::bothNumbers(latitude, longitude)) return false;
  const Aposphere p = aposphereOf(line_);
  const Skew k = skewOf(p, latitude, longitude);
  const double u =
      p.A / p.B * std::atan(k.uNumerator / k.uDenominator) - std::copysign(std::fabs(line_.uc), phiC_);
  return acceptSkew(u, k.v, line_.rotationCos, line_.rotationSin, nC_, eC_, northing, easting, height);
}

bool PelmorObliqueMercator::inverse(double northing, double easting, double h, double& latitude,
                                    double& longitude, double& height) const {
  copyPoint(northing, easting, h, latitude, longitude, height);
  if (!Projection::bothNumbers(northing, easting)) return false;
  double u, v;
  gridToSkew(northing - nC_, easting - eC_, line_.rotationCos, line_.rotationSin, u, v);
  u += std::copysign(std::fabs(line_.uc), phiC_);
  return acceptFromSkew(aposphereOf(line_), u, v, true, latitude, longitude, height);
}

PelmorObliqueMercator* PelmorObliqueMercator::clone() const { return Projection::copyOf(*this); }

PelmorObliqueMercator* PelmorObliqueMercator::create() const {
  return Projection::blankOf<PelmorObliqueMercator, 10>();
}

// ---- two points ----

PelmorObliqueMercator2Points::PelmorObliqueMercator2Points(
    double latitudeOfCentre, double latitudeOfFirstPoint, double longitudeOfFirstPoint,
    double latitudeOfSecondPoint, double longitudeOfSecondPoint, double scaleFactorOnInitialLine,
    double eastingAtCentre, double northingAtCentre, double semiMajorAxis, double flattening,
    double primeMeridian)
    : phiC_(latitudeOfCentre),
      phi1_(latitudeOfFirstPoint),
      lambda1_(longitudeOfFirstPoint),
      phi2_(latitudeOfSecondPoint),
      lambda2_(longitudeOfSecondPoint),
      kC_(scaleFactorOnInitialLine),
      eC_(eastingAtCentre),
      nC_(northingAtCentre),
      a_(semiMajorAxis),
      f_(flattening),
      primeMeridian_(primeMeridian) {
  Projection::eccentricities(f_, e2_, e_);
  const double sinPhiC = std::sin(phiC_);
  B_ = std::sqrt(1.0 + e2_ * std::pow(std::cos(phiC_), 4) / (1.0 - e2_));
  A_ = a_ * B_ * kC_ * std::sqrt(1.0 - e2_) / (1.0 - e2_ * sinPhiC * sinPhiC);
  const double t0 = Projection::conformalT(phiC_, e_);
  const double t1 = Projection::conformalT(phi1_, e_);
  const double t2 = Projection::conformalT(phi2_, e_);
  const double D = std::cos(phiC_) != 0.0 ? parallelFactorD(B_, e2_, phiC_) : 0.0;
  const double D2 = D * D < 1.0 ? 1.0 : D * D;
  E_ = (D + std::copysign(std::sqrt(D2 - 1.0), phiC_)) * std::pow(t0, B_);
  const double Ht = std::pow(t1, B_);
  const double Lt = std::pow(t2, B_);
  const double F = E_ / Ht;
  const double G = 0.5 * (F - 1.0 / F);
  const double J = (E_ * E_ - Lt * Ht) / (E_ * E_ + Lt * Ht);
  const double P = (Lt - Ht) / (Lt + Ht);
  if (std::fabs(lambda1_ - lambda2_) > kPi) lambda2_ += std::copysign(kTwoPi, lambda1_ - lambda2_);
  lambda0_ = 0.5 * (lambda1_ + lambda2_) - std::atan(J * std::tan(0.5 * B_ * (lambda1_ - lambda2_)) / P) / B_;
  const double gamma0 = std::atan(std::sin(B_ * NormalizeAngle(lambda1_ - lambda0_)) / G);
  cosGamma0_ = std::cos(gamma0);
  sinGamma0_ = std::sin(gamma0);
  sinAlpha_ = D * sinGamma0_;
  cosAlpha_ = std::sqrt(1.0 - sinAlpha_ * sinAlpha_);
}

bool PelmorObliqueMercator2Points::forward(double latitude, double longitude, double h, double& northing,
                                           double& easting, double& height) const {
  copyPoint(latitude, longitude, h, northing, easting, height);
  if (!Projection::bothNumbers(latitude, longitude)) return false;
  const Aposphere p{e_, B_, A_, E_, cosGamma0_, sinGamma0_, lambda0_};
  const bool pole = !(std::fabs(latitude - std::copysign(kHalfPi, latitude)) > kTwoPointPoleTolerance);
  double S = 0.0, V = 0.0, v;
  if (!pole) {
    const Skew k = skewOf(p, latitude, longitude);
    S = k.S;
    V = k.V;
    v = std::fabs(std::fabs(k.U) - 1.0) > kEdgeTolerance ? k.v : 0.0;
  } else {
    double sHalf = 0.0, cHalf = 1.0;
    if (1.0 - cosGamma0_ != 0.0) {
      sHalf = std::sqrt(0.5 * (1.0 - cosGamma0_));
      cHalf = sinGamma0_ / (2.0 * sHalf);
    }
    const double signedS = std::copysign(sHalf, latitude);
    v = A_ / B_ * std::log((cHalf - signedS) / (cHalf + signedS));
  }
  // u by the arctangent of the quotient, with the longitude difference reduced inside the cosine.
  // At a pole u is A phi / B, the limit of the points around it: the quotient's 0 there would put
  // the pole some 10 000 km (A pi / 2B) from points 6 cm from it. Near a quarter turn from the
  // natural origin's meridian the quotient stays finite (B is not 1), and a special value
  // A B (lambda - lambda0) there would lie some 16 km from points a millimetre away.
  const double dLambda = NormalizeAngle(longitude - lambda0_);
  const double u =
      pole ? A_ * latitude / B_ : A_ / B_ * std::atan((S * cosGamma0_ + V * sinGamma0_) / std::cos(B_ * dLambda));
  return acceptSkew(u, v, cosAlpha_, sinAlpha_, nC_, eC_, northing, easting, height);
}

bool PelmorObliqueMercator2Points::inverse(double northing, double easting, double h, double& latitude,
                                           double& longitude, double& height) const {
  copyPoint(northing, easting, h, latitude, longitude, height);
  if (!Projection::bothNumbers(northing, easting)) return false;
  double u, v;
  gridToSkew(northing - nC_, easting - eC_, cosAlpha_, sinAlpha_, u, v);
  return acceptFromSkew({e_, B_, A_, E_, cosGamma0_, sinGamma0_, lambda0_}, u, v, false, latitude, longitude,
                        height);
}

PelmorObliqueMercator2Points* PelmorObliqueMercator2Points::clone() const {
  return Projection::copyOf(*this);
}

PelmorObliqueMercator2Points* PelmorObliqueMercator2Points::create() const {
  return Projection::blankOf<PelmorObliqueMercator2Points, 11>();
}

// ---- script rows ----

namespace Scripts {
namespace {

template <typename Hotine>
std::unique_ptr<PelmorBase> hotine(const ModelParameters& p, const char* eastingName,
                                   const char* northingName) {
  const auto el = p.ellipsoid();
  return std::make_unique<Hotine>(
      p.number("PAR_LATITUDE_OF_PROJECTION_CENTRE"), p.number("PAR_LONGITUDE_OF_PROJECTION_CENTRE"),
      p.number("PAR_AZIMUTH_OF_INITIAL_LINE"), p.number("PAR_ANGLE_FROM_RECTIFIED_TO_SKEW_GRID"),
      p.number("PAR_SCALE_FACTOR_ON_INITIAL_LINE"), p.number(eastingName), p.number(northingName),
      el.semiMajorAxis, el.flattening, el.primeMeridian);
}

std::unique_ptr<PelmorBase> variantA(const ModelParameters& p) {
  return hotine<PelmorHotineObliqueMercator>(p, "PAR_FALSE_EASTING", "PAR_FALSE_NORTHING");
}

std::unique_ptr<PelmorBase> variantB(const ModelParameters& p) {
  return hotine<PelmorObliqueMercator>(p, "PAR_EASTING_AT_PROJECTION_CENTRE",
                                       "PAR_NORTHING_AT_PROJECTION_CENTRE");
}

std::unique_ptr<PelmorBase> twoPoints(const ModelParameters& p) {
  const auto el = p.ellipsoid();
  return std::make_unique<PelmorObliqueMercator2Points>(
      p.number("PAR_LATITUDE_OF_PROJECTION_CENTRE"), p.number("PAR_LATITUDE_OF_FIRST_POINT"),
      p.number("PAR_LONGITUDE_OF_FIRST_POINT"), p.number("PAR_LATITUDE_OF_SECOND_POINT"),
      p.number("PAR_LONGITUDE_OF_SECOND_POINT"), p.number("PAR_SCALE_FACTOR_ON_INITIAL_LINE"),
      p.number("PAR_EASTING_AT_PROJECTION_CENTRE"), p.number("PAR_NORTHING_AT_PROJECTION_CENTRE"),
      el.semiMajorAxis, el.flattening, el.primeMeridian);
}

const ModelRegistration kRows[] = {
    {"MPR_HOTINE_OBLIQUE_MERCATOR", variantA},
    {"MPR_OBLIQUE_MERCATOR", variantB},
    {"MPR_OBLIQUE_MERCATOR_2_POINTS", twoPoints},
};

}  // namespace
}  // namespace Scripts
}  // namespace SpacialReferencing
