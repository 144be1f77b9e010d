// The double stereographic projection (Gauss conformal sphere, then stereographic from the
// origin) in its two formulations: the EPSG constants and the Dutch isometric-latitude form.
#include <cmath>
#include <memory>

#include "PelmorLib/PelmorObliqueStereographic70.h"
#include "PelmorLib/PelmorStereographicNetherlands.h"
#include "factory/ModelBuilders.h"
#include "factory/ModelTable.h"
#include "projections/ModelCopies.h"
#include "projections/ProjectionMath.h"

namespace SpacialReferencing {
namespace {

// Maps the ellipsoid conformally onto a sphere fitted at the origin, then projects that sphere
// stereographically; the inverses undo the two steps in reverse order and find the geodetic
// latitude by iteration. The constructors derive the sphere's radius, exponent and integration
// constant, on which both directions rely. The two classes describe the same sphere: one carries
// the constant as the factor c_ on w, the other as the term m_ added to its logarithm. The
// tolerance here is about 6 micrometres on the ground, the Dutch one about 0.1 mm.
constexpr double kEpsgLatitudeTolerance = 1e-12;
constexpr double kDutchLatitudeTolerance = 2e-11;
// About 1 mm on the Earth; at this distance or less the azimuth is not computed.
constexpr double kZeroDistance = 1.5e-10;  // rad on the sphere: the origin itself

// Ratio of longitude differences on the sphere to those on the ellipsoid. It is 1 for a sphere or
// a polar origin and largest at the equator, about 1.00336 for e2 = 0.00669438.
double sphereExponent(double phi0, double e2) {
  return std::sqrt(1.0 + e2 * std::pow(std::cos(phi0), 4) / (1.0 - e2));
}

// The geometric mean of the meridian and prime vertical radii, sqrt(rho nu), at the origin.
double sphereRadius(double a, double e2, double phi0) {
  const double s = std::sin(phi0);
  return a * std::sqrt(1.0 - e2) / (1.0 - e2 * s * s);
}

// Inverts w = (1 + sin) / (1 - sin): w = 1 gives 0 and w = 3 gives 0.5. An infinite w gives NaN,
// not 1.
double sineFromW(double w) { return (w - 1.0) / (w + 1.0); }

// base^exponent as the formulation writes every power.
double power(double base, double exponent) { return std::exp(exponent * std::log(base)); }

// ln((1 + x)/(1 - x)) / 2 on [0, 1); -1 elsewhere (the formulation is drawn for northern latitudes).
double halfLogRatio(double x) { return x >= 0.0 && x < 1.0 ? 0.5 * std::log((1.0 + x) / (1.0 - x)) : -1.0; }

// Needs a sine in [0, 1), the range in which halfLogRatio returns the logarithm. On a sphere (e =
// 0) a sine of 0.5 gives ln(3) / 2 = 0.5493.
double isometricLatitude(double sinPhi, double e) { return halfLogRatio(sinPhi) - e * halfLogRatio(e * sinPhi); }

}  // namespace

// ---- EPSG formulation ----

PelmorObliqueStereographic70::PelmorObliqueStereographic70(double latitudeOfOrigin, double longitudeOfOrigin,
                                                           double scaleFactor, double falseEasting,
                                                           double falseNorthing, double semiMajorAxis,
                                                           double flattening, double primeMeridian)
    : PelmorNaturalOrigin(latitudeOfOrigin, longitudeOfOrigin, scaleFactor, falseEasting, falseNorthing,
                          semiMajorAxis, flattening, primeMeridian) {
  Projection::eccentricities(f_, e2_, e_);
  R_ = sphereRadius(a_, e2_, phi0_);
  n_ = sphereExponent(phi0_, e2_);
  const double s0 = std::sin(phi0_);
  const double S1 = (1.0 + s0) / (1.0 - s0);
  const double S2 = (1.0 - e_ * s0) / (1.0 + e_ * s0);
  const double w1 = power(S1 * power(S2, e_), n_);
  const double sinChiPrime = sineFromW(w1);
  // Since (1 + sinChiPrime) / (1 - sinChiPrime) is w1, the product c_ w1 equals (n_ + s0) / (n_ -
  // s0), which makes sinChi0_ equal to s0 / n_. For an origin at 30 degrees with n_ = 1.001894
  // that is 0.49905. forward and inverse must use this same c_, or the origin would no longer map
  // to the false origin.
  c_ = (n_ + s0) * (1.0 - sinChiPrime) / ((n_ - s0) * (1.0 + sinChiPrime));
  sinChi0_ = sineFromW(c_ * w1);
  cosChi0_ = std::sqrt(1.0 - sinChi0_ * sinChi0_);
}

bool PelmorObliqueStereographic70::forward(double latitude, double longitude, double h, double& northing,
                                           double& easting, double& height) const {
  copyPoint(latitude, longitude, h, northing, easting, height);
  if (!Projection::bothNumbers(latitude, longitude)) return false;
  const double s = std::sin(latitude);
  const double Sa = (1.0 + s) / (1.0 - s);
  const double Sb = (1.0 - e_ * s) / (1.0 + e_ * s);
  // The same expression as w1 in the constructor, now with c_ applied, so the latitude of origin
  // yields sinChi0_ again.
  const double w = c_ * power(Sa * power(Sb, e_), n_);
  const double sinChi = sineFromW(w);
  const double cosChi = std::sqrt(1.0 - sinChi * sinChi);
  const double dL = n_ * (longitude - lambda0_);
  // One plus the cosine of the angular distance from the origin: 2 at the origin, falling towards
  // 0 at the opposite point of the sphere, where the projection has no finite image.
  const double B = 1.0 + sinChi * sinChi0_ + cosChi * cosChi0_ * std::cos(dL);
  const double twoRk = 2.0 * R_ * k0_;
  return Projection::acceptResult(fn_ + twoRk * (sinChi * cosChi0_ - cosChi * sinChi0_ * std::cos(dL)) / B,
                            fe_ + twoRk * cosChi * std::sin(dL) / B, northing, easting, height);
}

bool PelmorObliqueStereographic70::inverse(double northing, double easting, double h, double& latitude,
                                           double& longitude, double& height) const {
  copyPoint(northing, easting, h, latitude, longitude, height);
  if (!Projection::bothNumbers(northing, easting)) return false;
  // A polar origin: its constants are 0/0 (w1 is infinite), so cos chi0 is NaN rather than 0.
  if (!(cosChi0_ > 0.0)) return false;
  const double chi0 = std::atan2(sinChi0_, cosChi0_);
  const double twoRk = 2.0 * R_ * k0_;
  // g is the grid distance from the origin north to the image of the sphere's north pole, and hh
  // the distance south to that of its south pole. For chi0 = 0 both equal twoRk.
  const double g = twoRk * std::tan(kQuarterPi - 0.5 * chi0);
  const double hh = (k0_ / cosChi0_) * R_ * sinChi0_ * 4.0 + g;
  const double y = northing - fn_, x = easting - fe_;
  const double i = std::atan2(x, hh + y);
  // The angles at the two poles give the longitude difference as j + 2i. atan2 keeps the quadrant
  // when g - y is negative, for a point beyond the pole's image. At the false origin both angles
  // are 0, and lambda0_ and chi0 come back.
  const double j = std::atan2(x, g - y) - i;
  const double lambda = lambda0_ + (j + 2.0 * i) / n_;
  const double chi = chi0 + 2.0 * std::atan2(y - x * std::tan(0.5 * j), twoRk);
  const double sinChi = std::sin(chi);
  // Undoes w = c_ (...)^n_: c_ is divided out inside the logarithm, then n_ outside it. The half
  // turns the logarithm of the ratio into an isometric latitude.
  const double psi = 0.5 * std::log((1.0 + sinChi) / (c_ * (1.0 - sinChi))) / n_;
  const auto next = [this, psi](double phi) {
    const double es = e_ * std::sin(phi);
    const double psiI =
        std::log(std::pow((1.0 - es) / (1.0 + es), 0.5 * e_) * std::tan(0.5 * phi + kQuarterPi));
    // A Newton step: the difference in isometric latitude divided by its derivative, (1 - e2) /
    // ((1 - es^2) cos(phi)).
    return phi - (psiI - psi) * std::cos(phi) * (1.0 - es * es) / (1.0 - e2_);
  };
  // Starts from the latitude that has this isometric latitude on a sphere, which is already exact
  // when e_ is 0.
  double phi = 2.0 * std::atan(std::exp(psi)) - kHalfPi;
  if (!Projection::iterateLatitude(next, kEpsgLatitudeTolerance, kMaxIterations, phi)) {
    return Projection::fail(latitude, longitude, height);
  }
  return Projection::acceptResult(phi, lambda, latitude, longitude, height);
}

PelmorObliqueStereographic70* PelmorObliqueStereographic70::clone() const {
  return Projection::copyOf(*this);
}

PelmorObliqueStereographic70* PelmorObliqueStereographic70::create() const {
  return Projection::blankOf<PelmorObliqueStereographic70>();
}

// ---- Dutch formulation ----

PelmorStereographicNetherlands::PelmorStereographicNetherlands(double latitudeOfOrigin,
                                                               double longitudeOfOrigin, double scaleFactor,
                                                               double falseEasting, double falseNorthing,
                                                               double semiMajorAxis, double flattening,
                                                               double primeMeridian)
    : PelmorNaturalOrigin(latitudeOfOrigin, longitudeOfOrigin, scaleFactor, falseEasting, falseNorthing,
                          semiMajorAxis, flattening, primeMeridian) {
  Projection::eccentricities(f_, e2_, e_);
  const double s0 = std::sin(phi0_);
  // tan(b0) is tan(phi0) times sqrt(rho / nu), which is the same as sin(b0) = sin(phi0) / n_, the
  // sphere latitude the EPSG class reaches through c_.
  b0_ = std::atan(s0 * std::sqrt((1.0 - e2_) / (1.0 - e2_ * s0 * s0)) / std::cos(phi0_));
  cosB0_ = std::cos(b0_);
  sinB0_ = std::sin(b0_);
  R_ = sphereRadius(a_, e2_, phi0_);
  q0_ = isometricLatitude(s0, e_);
  n_ = sphereExponent(phi0_, e2_);
  w0_ = std::log(std::tan(0.5 * b0_ + kQuarterPi));
  // Chosen so that n_ q + m_ gives w0_ at q = q0_, which sends the latitude of origin to b0_. It
  // needs n_, q0_ and w0_ to be set already.
  m_ = w0_ - n_ * q0_;
}

bool PelmorStereographicNetherlands::forward(double latitude, double longitude, double h, double& northing,
                                             double& easting, double& height) const {
  copyPoint(latitude, longitude, h, northing, easting, height);
  if (!Projection::bothNumbers(latitude, longitude)) return false;
  const double q = isometricLatitude(std::sin(latitude), e_);
  const double b = 2.0 * std::atan(std::exp(n_ * q + m_)) - kHalfPi;
  const double dL = n_ * (longitude - lambda0_);
  const double cosB = std::cos(b), sinB = std::sin(b);
  const double sinHalfL = std::sin(0.5 * dL);
  const double sinHalfDb = std::sin(0.5 * (b - b0_));
  const double H = cosB0_ * sinHalfL * sinHalfL * cosB + sinHalfDb * sinHalfDb;  // sin^2(psi/2)
  const double cosPsi = (1.0 - H) - H;
  // 2 sin(psi/2) cos(psi/2): from the cosine, sqrt(1 - cos^2 psi) is exactly 0 within some 6.7 cm
  // of the origin (cos psi rounds to 1) and the point would be given the origin's coordinates;
  // out to about a metre it keeps only a few digits (1 % of the distance at 0.3 m).
  const double sinPsi = 2.0 * std::sqrt(H * (1.0 - H));
  // These defaults give r = 0 and so the false origin exactly, without dividing by a vanishing
  // sinPsi.
  double sinAlpha = 0.0, cosAlpha = 1.0, tanHalfPsi = 0.0;
  if (sinPsi > kZeroDistance) {
    // The azimuth from the origin by the sine and cosine rules of the spherical triangle with the
    // pole; both parts are needed to fix its quadrant.
    sinAlpha = std::sin(dL) * cosB / sinPsi;
    cosAlpha = (sinB - sinB0_ * cosPsi) / (cosB0_ * sinPsi);
    tanHalfPsi = std::sqrt(H / (1.0 - H));
  }
  // Stereographic radius 2 R k0 tan(psi/2): with R k0 = 6380000 m, psi = 0.01 gives about 63800.5
  // m.
  const double r = 2.0 * R_ * k0_ * tanHalfPsi;
  return Projection::acceptResult(fn_ + r * cosAlpha, fe_ + r * sinAlpha, northing, easting, height);
}

bool PelmorStereographicNetherlands::inverse(double northing, double easting, double h, double& latitude,
                                             double& longitude, double& height) const {
  copyPoint(northing, easting, h, latitude, longitude, height);
  if (!Projection::bothNumbers(northing, easting)) return false;
  const double y = northing - fn_, x = easting - fe_;
  const double rr = x * x + y * y;
  double r = 0.0, cosAlpha = 1.0, sinAlpha = 0.0;
  // The false origin has no direction, and dividing by r would give 0/0. The defaults then lead to
  // psi = 0 and sinB = sinB0_.
  if (rr > 0.0) {
    r = std::sqrt(rr);
    cosAlpha = y / r;
    sinAlpha = x / r;
  }
  const double psi = 2.0 * std::atan(r / (2.0 * k0_ * R_));
  const double sinPsi = std::sin(psi), cosPsi = std::cos(psi);
  const double sinB = cosB0_ * sinPsi * cosAlpha + cosPsi * sinB0_;
  const double cosB = std::cos(std::asin(sinB));
  const double dL = std::asin(sinPsi * sinAlpha / cosB);  // within a quarter turn of the meridian
  const double lambda = lambda0_ + dL / n_;
  // Reverses n_ q + m_ from forward: halfLogRatio of sinB is the isometric latitude on the sphere.
  const double q = (halfLogRatio(sinB) - m_) / n_;
  const auto next = [this, q](double phi) {
    const double es = e_ * std::sin(phi);
    // Fixed-point step that puts the last latitude into the small eccentricity term only. The
    // error shrinks by roughly e^2 cos^2(phi) a pass, so few passes are needed. From phi = 0 the
    // first pass gives the spherical latitude.
    return 2.0 * std::atan(std::exp(q + 0.5 * e_ * std::log((1.0 + es) / (1.0 - es)))) - kHalfPi;
  };
  // From 0, to the tolerance or for at most 100 steps; the latitude reached is the answer either
  // way (a NaN step leaves NaN).
  double phi = 0.0;
  for (int step = 0; step < kMaxIterations; ++step) {
    const double value = next(phi);
    // Compared before phi is overwritten. A NaN makes this comparison false, hence the separate
    // isnan test that ends the loop.
    const bool settled = std::fabs(value - phi) <= kDutchLatitudeTolerance;
    phi = value;
    if (settled || std::isnan(phi)) break;
  }
  return Projection::acceptResult(phi, lambda, latitude, longitude, height);
}

PelmorStereographicNetherlands* PelmorStereographicNetherlands::clone() const {
  return Projection::copyOf(*this);
}

PelmorStereographicNetherlands* PelmorStereographicNetherlands::create() const {
  return Projection::blankOf<PelmorStereographicNetherlands>();
}

// ---- script rows ----

namespace Scripts {
namespace {

// Both constructors share one list of eight parameters, with the scale factor third, and so one
// builder template.
const ModelRegistration kRows[] = {
    {"MPR_OBLIQUE_STEREOGRAPHIC_70", naturalOriginModel<PelmorObliqueStereographic70>},
    {"MPR_STEREOGRAPHIC_NETHERLANDS", naturalOriginModel<PelmorStereographicNetherlands>},
};

}  // namespace
}  // namespace Scripts
}  // namespace SpacialReferencing
