// Lambert azimuthal equal-area on the ellipsoid and on the sphere.
#include <cmath>
#include <memory>

#include "PelmorLib/PelmorLambertAzimuthalEqualArea.h"
#include "PelmorLib/PelmorLambertAzimuthalEqualAreaSpherical.h"
#include "factory/ModelBuilders.h"
#include "factory/ModelTable.h"
#include "projections/ModelCopies.h"
#include "projections/ProjectionMath.h"

namespace SpacialReferencing {
namespace {

// Converts latitude and longitude in radians to an area-preserving plane and back, once for the
// ellipsoid and once for the sphere, and lists both models for scripts. The ellipsoidal
// constructor derives its constants from the origin and the flattening, and forward and inverse
// only read them. On the ellipsoid, latitude travels through q, which stands for the area up to a
// parallel: forward computes q and projects it, inverse recovers q from the plane and hands it to
// latitudeFromQ. The spherical class needs no q and works on the latitude itself. Both classes
// switch to separate formulas when the origin is a pole.
constexpr double kPolarOriginForward = 1e-11;  // strictly below
constexpr double kPolarOrigin = 1e-10;         // inverse: not above
constexpr double kEquatorialOrigin = 1e-11;
constexpr double kOriginRadius = 1e-4;  // metres (scaled plane) from the origin: the origin
constexpr double kPoleQ = 1e-10;        // q this close to +-qP is the pole
constexpr double kLatitudeTolerance = 1e-11;
constexpr double kPoleCosine = 1e-5;  // within ~60 m of a pole q cannot resolve 1e-11 rad
constexpr double kSphericalPolar = 1e-11;
constexpr double kSphericalOrigin = 1e-11;

// q(phi); on a sphere (e = 0) the formula is 0/0, and NaN comes out.
double authalicQ(double sinPhi, double e, double e2) {
  return (1.0 - e2) * (sinPhi / (1.0 - e2 * sinPhi * sinPhi) -
                       (1.0 / (2.0 * e)) * std::log((1.0 - e * sinPhi) / (1.0 + e * sinPhi)));
}

// The latitude whose q is qq: from asin(qq / 2), Newton steps while a step changes it by more
// than 1e-11 (no step when the start is within 1e-11 of 0). Near a pole q no longer resolves
// 1e-11 rad and the steps need not settle: there q at or beyond qP is the pole, a step that is
// no number ends at the pole, and after the cap a latitude within some 60 m of a pole is
// accepted; anything else unsettled is a failure.
bool latitudeFromQ(double qq, double qP, double e, double e2, double& phi) {
  // Below this test |qq| is less than qP, which is at most 2, so the asin argument stays within
  // its range. A NaN qq passes this test and the next one, makes the first step NaN and so returns
  // false.
  if (std::fabs(qq) >= qP) {
    phi = std::copysign(kHalfPi, qq);
    return true;
  }
  phi = std::asin(0.5 * qq);
  if (std::fabs(phi) <= kLatitudeTolerance) return true;
  for (int step = 0; step < kMaxIterations; ++step) {
    const double s = std::sin(phi), c = std::cos(phi);
    const double w = 1.0 - e2 * s * s;
    // The step is (qq - q(phi)) divided by the slope of q, 2 (1 - e2) cos(phi) / w^2, with the
    // factor 1 - e2 cancelled into the bracket. The slope goes to 0 with cos(phi), so rounding in
    // the bracket is magnified near a pole.
    const double change =
        w * w / (2.0 * c) * (qq / (1.0 - e2) - s / w + (1.0 / (2.0 * e)) * std::log((1.0 - e * s) / (1.0 + e * s)));
    if (!std::isfinite(change)) return std::fabs(c) < kPoleCosine;
    phi += change;
    if (!(std::fabs(change) > kLatitudeTolerance)) return true;
  }
  return std::fabs(std::cos(phi)) < kPoleCosine;
}

// Selects the pole in the origin's own hemisphere, so one formula with sigma serves north and
// south. A zero latitude counts by its sign bit, which changes nothing because an equatorial
// origin takes no polar branch.
double originSign(double phi0) { return std::signbit(phi0) ? -1.0 : 1.0; }

bool finishInverse(bool converged, double phi, double lambda, double& y1, double& y2, double& y3) {
  if (!converged) return Projection::fail(y1, y2, y3);
  return Projection::acceptResult(phi, lambda, y1, y2, y3);
}

}  // namespace

// ---- ellipsoid ----

PelmorLambertAzimuthalEqualArea::PelmorLambertAzimuthalEqualArea(double latitudeOfOrigin,
                                                                 double longitudeOfOrigin,
                                                                 double falseEasting, double falseNorthing,
                                                                 double semiMajorAxis, double flattening,
                                                                 double primeMeridian)
    : PelmorUnscaledOrigin(latitudeOfOrigin, longitudeOfOrigin, falseEasting, falseNorthing, semiMajorAxis,
                           flattening, primeMeridian) {
  // Order matters from here on: e2_ and e_ feed q0_, qP_ and m0_, and those feed Rq_, sinBeta0_,
  // cosBeta0_ and finally D_.
  Projection::eccentricities(f_, e2_, e_);
  sinPhi0_ = std::sin(phi0_);
  q0_ = e_ > 0.0 ? authalicQ(sinPhi0_, e_, e2_) : 2.0;
  // q at the pole, written out for sin(phi) = 1; 2 is its limit as e goes to 0.
  qP_ = e_ > 0.0 ? (1.0 - e2_) * (1.0 / (1.0 - e2_) - (1.0 / (2.0 * e_)) * std::log((1.0 - e_) / (1.0 + e_))) : 2.0;
  m0_ = std::cos(phi0_) / std::sqrt(1.0 - e2_ * sinPhi0_ * sinPhi0_);
  // Radius of the sphere with the ellipsoid's surface area. With a = 6378137 m and flattening
  // 1/298.257, qP is about 1.99553 and Rq about 6371007 m.
  Rq_ = a_ * std::sqrt(0.5 * qP_);
  sinBeta0_ = q0_ / qP_;
  cosBeta0_ = std::sqrt(1.0 - sinBeta0_ * sinBeta0_);
  // Stretches eastings by D and shrinks northings by the same factor, which makes the scale true
  // at the origin and leaves areas alone. For a polar origin the quotient degenerates as both
  // cosines vanish; the polar branches of forward and inverse do not read it.
  D_ = a_ * m0_ / (Rq_ * cosBeta0_);
}

bool PelmorLambertAzimuthalEqualArea::forward(double latitude, double longitude, double h, double& northing,
                                              double& easting, double& height) const {
  copyPoint(latitude, longitude, h, northing, easting, height);
  if (!Projection::bothNumbers(latitude, longitude)) return false;
  const double sigma = originSign(phi0_);
  const double q = authalicQ(std::sin(latitude), e_, e2_);
  const double dL = longitude - lambda0_;
  if (std::fabs(phi0_ - sigma * kHalfPi) < kPolarOriginForward) {
    // The radius is 0 at the origin's pole and grows away from it. For a north origin, dL = 0
    // gives northing fn - rho, and a dL of 90 degrees gives easting fe + rho.
    const double rho = a_ * std::sqrt(qP_ - sigma * q);
    return Projection::acceptResult(fn_ - sigma * rho * std::cos(dL), fe_ + rho * std::sin(dL), northing, easting,
                              height);
  }
  const double sinBeta = q / qP_;
  const double cosBeta = std::sqrt(1.0 - sinBeta * sinBeta);
  // The general formula with D = a / Rq, its value at the equator: Rq^2 / a stands for Rq / D, and
  // a for Rq D.
  if (std::fabs(phi0_) < kEquatorialOrigin) {
    const double k = std::sqrt(2.0 / (1.0 + cosBeta * std::cos(dL)));
    return Projection::acceptResult(fn_ + Rq_ * Rq_ / a_ * k * sinBeta, fe_ + a_ * k * cosBeta * std::sin(dL),
                              northing, easting, height);
  }
  // The denominator is 1 + cos(c), c being the angular distance from the origin on the equal-area
  // sphere. It is 2 at the origin, so B = Rq there, and it falls to 0 at the opposite point, which
  // has no single image.
  const double B = Rq_ * std::sqrt(2.0 / (1.0 + sinBeta0_ * sinBeta + cosBeta0_ * cosBeta * std::cos(dL)));
  return Projection::acceptResult(fn_ + B / D_ * (cosBeta0_ * sinBeta - sinBeta0_ * cosBeta * std::cos(dL)),
                            fe_ + B * D_ * cosBeta * std::sin(dL), northing, easting, height);
}

bool PelmorLambertAzimuthalEqualArea::inverse(double northing, double easting, double h, double& latitude,
                                              double& longitude, double& height) const {
  copyPoint(northing, easting, h, latitude, longitude, height);
  if (!Projection::bothNumbers(northing, easting)) return false;
  const double sigma = originSign(phi0_);
  const double y = northing - fn_, x = easting - fe_;
  double phi = 0.0;
  if (std::fabs(phi0_ - sigma * kHalfPi) <= kPolarOrigin) {
    // Solves the forward's rho^2 = a^2 (qP - sigma q) for q. At the origin this is exactly sigma
    // qP, which latitudeFromQ answers with the pole without iterating.
    const double qq = sigma * (qP_ - (x * x + y * y) / (a_ * a_));
    const bool ok = latitudeFromQ(qq, qP_, e_, e2_, phi);
    return finishInverse(ok, phi, NormalizeAngle(lambda0_ + std::atan2(x, -sigma * y)), latitude, longitude,
                         height);
  }
  // Dividing x and multiplying y by D undoes the forward's stretch, leaving rho = 2 Rq sin(c / 2).
  const double rho = std::sqrt((x / D_) * (x / D_) + (D_ * y) * (D_ * y));
  // Must come before the division by rho below, which would be 0/0 at the origin.
  if (rho < kOriginRadius) return Projection::acceptResult(phi0_, lambda0_, latitude, longitude, height);
  const double hc = rho / (2.0 * Rq_);
  // hc and g are the sine and cosine of c / 2, and the next lines double the angle: rho = Rq gives
  // hc = 0.5, sinC = 0.866 and cosC = 0.5, so c is 60 degrees. A rho beyond 2 Rq lies outside the
  // map; the root is then NaN, qq too, and latitudeFromQ reports failure.
  const double g = std::sqrt(1.0 - hc * hc);
  const double sinC = 2.0 * hc * g;
  const double cosC = g * g - hc * hc;
  const double qq = qP_ * (cosC * sinBeta0_ + D_ * y * sinC * cosBeta0_ / rho);
  const double lambda =
      lambda0_ + std::atan2(x * sinC, D_ * rho * cosBeta0_ * cosC - D_ * D_ * y * sinBeta0_ * sinC);
  // Near a pole qP - |q| grows with the square of the distance, so 1e-10 in q is about 1e-5 rad,
  // or some 60 m on an Earth-sized ellipsoid. Points that close are given the pole itself, and the
  // Newton steps are skipped where their divisor is almost 0.
  if (std::fabs(std::fabs(qq) - qP_) < kPoleQ) {
    return Projection::acceptResult(std::copysign(kHalfPi, qq), lambda, latitude, longitude, height);
  }
  const bool ok = latitudeFromQ(qq, qP_, e_, e2_, phi);
  return finishInverse(ok, phi, lambda, latitude, longitude, height);
}

PelmorLambertAzimuthalEqualArea* PelmorLambertAzimuthalEqualArea::clone() const {
  return Projection::copyOf(*this);
}

PelmorLambertAzimuthalEqualArea* PelmorLambertAzimuthalEqualArea::create() const {
  return Projection::blankOf<PelmorLambertAzimuthalEqualArea>();
}

// ---- sphere ----

PelmorLambertAzimuthalEqualAreaSpherical::PelmorLambertAzimuthalEqualAreaSpherical(
    double sphericalLatitudeOfOrigin, double sphericalLongitudeOfOrigin, double falseEasting,
    double falseNorthing, double semiMajorAxis, double flattening, double primeMeridian)
    : PelmorUnscaledOrigin(sphericalLatitudeOfOrigin, sphericalLongitudeOfOrigin, falseEasting, falseNorthing,
                           semiMajorAxis, flattening, primeMeridian),
      sinPhi0_(std::sin(sphericalLatitudeOfOrigin)),
      cosPhi0_(std::cos(sphericalLatitudeOfOrigin)) {}

bool PelmorLambertAzimuthalEqualAreaSpherical::forward(double latitude, double longitude, double h,
                                                       double& northing, double& easting,
                                                       double& height) const {
  copyPoint(latitude, longitude, h, northing, easting, height);
  if (!Projection::bothNumbers(latitude, longitude)) return false;
  const double dL = longitude - lambda0_;
  const double R = a_;
  // The negated comparison sends a NaN origin to the general formula, where it carries through to
  // the result.
  if (!(std::fabs(phi0_ - std::copysign(kHalfPi, phi0_)) < kSphericalPolar)) {
    const double sinPhi = std::sin(latitude), cosPhi = std::cos(latitude);
    const double k = std::sqrt(2.0 / (1.0 + sinPhi0_ * sinPhi + cosPhi0_ * cosPhi * std::cos(dL)));
    return Projection::acceptResult(fn_ + R * k * (cosPhi0_ * sinPhi - sinPhi0_ * cosPhi * std::cos(dL)),
                              fe_ + R * k * cosPhi * std::sin(dL), northing, easting, height);
  }
  const bool north = phi0_ > 0.0;
  // Half the angular distance from the origin's pole goes into g, so the radius is 2 R g. For a
  // north origin, latitude 90 degrees gives 0 and the equator gives 2 R sin(45 degrees), about
  // 1.414 R.
  const double g = north ? std::sin(kQuarterPi - 0.5 * latitude) : std::cos(kQuarterPi - 0.5 * latitude);
  const double n = north ? fn_ - 2.0 * R * g * std::cos(dL) : fn_ + 2.0 * R * g * std::cos(dL);
  return Projection::acceptResult(n, fe_ + 2.0 * R * g * std::sin(dL), northing, easting, height);
}

bool PelmorLambertAzimuthalEqualAreaSpherical::inverse(double northing, double easting, double h,
                                                       double& latitude, double& longitude,
                                                       double& height) const {
  copyPoint(northing, easting, h, latitude, longitude, height);
  if (!Projection::bothNumbers(northing, easting)) return false;
  const double y = northing - fn_, x = easting - fe_;
  const double rho = std::sqrt(x * x + y * y);
  if (rho < kSphericalOrigin) return Projection::acceptResult(phi0_, lambda0_, latitude, longitude, height);
  // Inverts rho = 2 R sin(c / 2): rho = R gives 60 degrees and rho = 2 R the opposite point. A
  // larger rho makes asin, and with it the latitude and longitude, NaN.
  const double c = 2.0 * std::asin(rho / (2.0 * a_));
  const double sinC = std::sin(c), cosC = std::cos(c);
  const double phi = std::asin(cosC * sinPhi0_ + y * sinC * cosPhi0_ / rho);
  const double sigma = originSign(phi0_);
  // With a polar origin cosPhi0_ is almost 0 and the first form tends to the second, both
  // arguments multiplied by sinC. The second leaves sinC out, so the direction does not hang on
  // rounding near the rim, where sinC vanishes.
  const double lambda = std::fabs(phi0_ - sigma * kHalfPi) > kSphericalPolar
                            ? lambda0_ + std::atan2(x * sinC, rho * cosPhi0_ * cosC - y * sinPhi0_ * sinC)
                            : lambda0_ + std::atan2(x, -sigma * y);
  return Projection::acceptResult(phi, NormalizeAngle(lambda), latitude, longitude, height);
}

PelmorLambertAzimuthalEqualAreaSpherical* PelmorLambertAzimuthalEqualAreaSpherical::clone() const {
  return Projection::copyOf(*this);
}

PelmorLambertAzimuthalEqualAreaSpherical* PelmorLambertAzimuthalEqualAreaSpherical::create() const {
  return Projection::blankOf<PelmorLambertAzimuthalEqualAreaSpherical>();
}

// ---- script rows ----

namespace Scripts {
namespace {

// Needs its own builder because the origin is read from the spherical parameter names. The
// arguments are plain numbers in the constructor's order, so the compiler would not notice two of
// them swapped.
std::unique_ptr<PelmorBase> spherical(const ModelParameters& p) {
  const auto el = p.ellipsoid();
  return std::make_unique<PelmorLambertAzimuthalEqualAreaSpherical>(
      p.number("PAR_SPHERICAL_LATITUDE_OF_ORIGIN"), p.number("PAR_SPHERICAL_LONGITUDE_OF_ORIGIN"),
      p.number("PAR_FALSE_EASTING"), p.number("PAR_FALSE_NORTHING"), el.semiMajorAxis, el.flattening,
      el.primeMeridian);
}

const ModelRegistration kRows[] = {
    {"MPR_LAMBERT_AZIMUTHAL_EQUAL_AREA", unscaledOriginModel<PelmorLambertAzimuthalEqualArea>},
    {"MPR_LAMBERT_AZIMUTHAL_EQUAL_AREA_SPHERICAL", spherical},
};

}  // namespace
}  // namespace Scripts
}  // namespace SpacialReferencing
