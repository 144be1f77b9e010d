// The ellipsoidal stereographic projection in the USGS form (conformal latitude taken directly):
// the general class and the polar variant A.
#include <cmath>
#include <memory>

#include "PelmorLib/PelmorObliqueStereographic.h"
#include "PelmorLib/PelmorPolarStereographicVariantA.h"
#include "factory/ModelBuilders.h"
#include "factory/ModelTable.h"
#include "projections/ModelCopies.h"
#include "projections/ProjectionMath.h"

namespace SpacialReferencing {
namespace {

// In radians: on an Earth-sized ellipsoid 1e-12 is about 6 micrometres along the meridian, far
// finer than the 0.1 mm within which a plane point counts as the origin.
constexpr double kLatitudeTolerance = 1e-12;
constexpr double kOriginRadius = 1e-4;  // metres: plane points closer than this are the origin
constexpr int kPolarSteps = 20;
// The general class compares these two limits with the sine and cosine of the origin latitude,
// where they act as small angles: 1e-9 is about 6 mm on the ground, 1e-8 about 6 cm. A tolerance
// is needed because pi/2 held as a double has a cosine near 6e-17, not 0.
constexpr double kGeneralEquatorSine = 1e-9;
constexpr double kGeneralPoleCosine = 1e-8;
constexpr double kVariantAAspectLimit = 1e-12;

double conformalLatitude(double phi, double e) {
  const double s = std::sin(phi);
  const double es = e * s;
  // With e = 0 the power is 1 and the latitude comes back unchanged: for 30 degrees, 1.5/0.5 = 3,
  // the root is 1.732, its arc tangent 60 degrees, and 2 * 60 - 90 = 30. At the north pole 1 - s
  // is 0, the quotient becomes infinite and the arc tangent still gives pi/2.
  return 2.0 * std::atan(std::sqrt((1.0 + s) / (1.0 - s) * std::pow((1.0 - es) / (1.0 + es), e))) - kHalfPi;
}

// Inverts conformalLatitude by repeated substitution: T carries the known conformal latitude and
// stays fixed, while the eccentricity factor is taken at the latest latitude guess. Starting from
// chi is close enough because the two latitudes differ by a term of order e squared.
bool latitudeFromConformal(double chi, double e, double& phi) {
  const double T = std::tan(0.5 * (chi + kHalfPi));
  const auto next = [T, e](double p) {
    const double es = e * std::sin(p);
    return 2.0 * std::atan(T * std::pow((1.0 + es) / (1.0 - es), 0.5 * e)) - kHalfPi;
  };
  phi = chi;
  return Projection::iterateLatitude(next, kLatitudeTolerance, kMaxIterations, phi);
}

// The polar latitude of the general class from t: at most 20 steps, then the latitude reached,
// settled or not (a NaN step leaves NaN).
void polarLatitudeInSteps(double t, double e, double& phi) {
  // The spherical latitude is the first guess. A t of 0 gives pi/2 here and again in the first
  // step, so the pole settles at once; a t of 1 gives latitude 0 in the same way.
  phi = kHalfPi - 2.0 * std::atan(t);
  for (int step = 0; step < kPolarSteps; ++step) {
    const double es = e * std::sin(phi);
    const double value = kHalfPi - 2.0 * std::atan(t * std::pow((1.0 - es) / (1.0 + es), 0.5 * e));
    const bool settled = std::fabs(value - phi) <= kLatitudeTolerance;
    phi = value;
    // phi already holds the newest value when the test is made. A NaN makes the tolerance
    // comparison false, so without its own test the loop would run through the remaining steps for
    // nothing.
    if (settled || std::isnan(phi)) return;
  }
}

// The constants both classes keep.
struct Origin {
  // The forward and inverse methods fill this by position, and the fields are all doubles: a
  // changed order here compiles silently but mixes up the constants unless those initialisers
  // change too.
  double a, k0, fe, fn, lambda0, e, sinPhi0, m0, cosChi0, sinChi0, polarFactor;
};

void equatorialForward(const Origin& o, double phi, double dLambda, double& n, double& e) {
  const double chi = conformalLatitude(phi, o.e);
  // The oblique formula with the origin at latitude 0, where m0 and cosChi0 are 1 and sinChi0 is
  // 0. The denominator falls to 0 at the point opposite the origin, which has no image in the
  // plane.
  const double A = 2.0 * o.a * o.k0 / (1.0 + std::cos(chi) * std::cos(dLambda));
  n = o.fn + A * std::sin(chi);
  e = o.fe + A * std::cos(chi) * std::sin(dLambda);
}

// variantA: tan(pi/4 - sigma phi/2) as (s + cos phi - 1)/(1 + s - cos phi), its limit 1 where
// that is 0/0 (latitude 0); otherwise tan((pi/2 - sigma phi)/2).
void polarForward(const Origin& o, bool variantA, double phi, double dLambda, double& n, double& e) {
  // The south polar aspect is computed as the north one in mirrored latitude and longitude, and
  // sigma then restores the plane signs. Along the central meridian a point lies south of the
  // false origin for the north pole (n = fn - rho) and north of it for the south pole (n = fn +
  // rho).
  const double sigma = o.sinPhi0 < 0.0 ? -1.0 : 1.0;
  const double s = sigma * std::sin(phi);
  const double dl = sigma * dLambda;
  const double es = o.e * s;
  double tangent;
  if (variantA) {
    const double c = std::cos(phi);
    const double numerator = s + c - 1.0, denominator = 1.0 + s - c;
    // Both forms give the same tangent: for 30 degrees, (0.5 + 0.866 - 1)/(1 + 0.5 - 0.866) =
    // 0.366/0.634 = 0.577, which is tan(30 degrees), as is tan((90 - 30)/2). The exact zero test
    // matters because 0/0 would send a NaN into both coordinates.
    tangent = numerator == 0.0 && denominator == 0.0 ? 1.0 : numerator / denominator;
  } else {
    tangent = std::tan(0.5 * (kHalfPi - sigma * phi));
  }
  const double t = tangent / std::pow((1.0 - es) / (1.0 + es), 0.5 * o.e);
  // t is 0 at the pole of projection, which therefore lands on the false origin, and grows without
  // bound toward the opposite pole.
  const double rho = 2.0 * o.a * o.k0 * t / o.polarFactor;
  n = o.fn - sigma * rho * std::cos(dl);
  e = o.fe + sigma * rho * std::sin(dl);
}

// variantA: the denominator summed in that class's order.
void obliqueForward(const Origin& o, bool variantA, double phi, double dLambda, double& n, double& e) {
  const double chi = conformalLatitude(phi, o.e);
  const double sinChi = std::sin(chi), cosChi = std::cos(chi), cosDl = std::cos(dLambda);
  // The two denominators are equal algebraically but round differently, so merging the branches
  // can change the last digits of one class. Both divide by cosChi0, which tends to 0 together
  // with m0 at a pole; that is why the polar aspect must be split off before this call.
  const double A =
      variantA ? 2.0 * o.a * o.k0 * o.m0 / ((1.0 + o.cosChi0 * cosChi * cosDl + o.sinChi0 * sinChi) * o.cosChi0)
               : 2.0 * o.a * o.k0 * o.m0 / (o.cosChi0 * (1.0 + o.sinChi0 * sinChi + o.cosChi0 * cosChi * cosDl));
  n = o.fn + A * (o.cosChi0 * sinChi - o.sinChi0 * cosChi * cosDl);
  e = o.fe + A * cosChi * std::sin(dLambda);
}

double planeRadius(double x, double y) {
  const double rr = x * x + y * y;
  // The comparison is false for NaN as well as for 0, so either gives a radius of 0.
  return rr > 0.0 ? std::sqrt(rr) : 0.0;
}

// Equatorial and oblique aspects. chi0 is the conformal latitude of the origin.
bool obliqueInverse(const Origin& o, double chi0, double y, double x, double& phi, double& lambda) {
  const double rho = planeRadius(x, y);
  double chi = chi0;
  lambda = o.lambda0;
  // Closer than this the origin's own values stand, which also keeps rho = 0 out of the division
  // below. The equator needs no branch of its own, unlike in the forward direction: chi0 = 0
  // simply reduces these formulas.
  if (rho >= kOriginRadius) {
    // ce is the angular distance from the origin on the conformal sphere; the next lines solve the
    // spherical triangle for the point's conformal latitude and longitude difference.
    const double ce = 2.0 * std::atan(rho * o.cosChi0 / (2.0 * o.a * o.k0 * o.m0));
    const double sinCe = std::sin(ce), cosCe = std::cos(ce);
    chi = std::asin(cosCe * o.sinChi0 + y * sinCe * o.cosChi0 / rho);
    // Both arguments carry the positive factor rho, which leaves the quotient unchanged and the
    // signs intact, so atan2 finds the right quadrant beyond 90 degrees from the central meridian.
    lambda = o.lambda0 + std::atan2(x * sinCe, rho * o.cosChi0 * cosCe - y * o.sinChi0 * sinCe);
  }
  return latitudeFromConformal(chi, o.e, phi);
}


void originConstants(double phi0, double f, double& e2, double& e, double& sinPhi0, double& cosPhi0,
                     double& m0, double& polarFactor) {
  // Must come first: m0 and polarFactor are built from the e2 and e it sets. For a sphere (e = 0)
  // polarFactor is 1 and m0 is the cosine of the origin latitude.
  Projection::eccentricities(f, e2, e);
  sinPhi0 = std::sin(phi0);
  cosPhi0 = std::cos(phi0);
  m0 = cosPhi0 / std::sqrt(1.0 - e2 * sinPhi0 * sinPhi0);
  polarFactor = std::sqrt(std::pow(1.0 + e, 1.0 + e) * std::pow(1.0 - e, 1.0 - e));
}

bool finishInverse(bool converged, double phi, double lambda, double& y1, double& y2, double& y3) {
  if (!converged) return Projection::fail(y1, y2, y3);
  return Projection::acceptResult(phi, lambda, y1, y2, y3);
}

}  // namespace

// ---- general (USGS) ----

PelmorObliqueStereographic::PelmorObliqueStereographic(double latitudeOfOrigin, double longitudeOfOrigin,
                                                       double scaleFactor, double falseEasting,
                                                       double falseNorthing, double semiMajorAxis,
                                                       double flattening, double primeMeridian)
    : PelmorNaturalOrigin(latitudeOfOrigin, longitudeOfOrigin, scaleFactor, falseEasting, falseNorthing,
                          semiMajorAxis, flattening, primeMeridian) {
  originConstants(phi0_, f_, e2_, e_, sinPhi0_, cosPhi0_, m0_, polarFactor_);
  // Placeholders for a polar origin, whose branches do not read them; other origins overwrite them
  // below.
  chi0_ = 0.0;
  cosChi0_ = 0.0;
  sinChi0_ = 1.0;
  if (cosPhi0_ > kGeneralPoleCosine) {
    chi0_ = conformalLatitude(phi0_, e_);
    cosChi0_ = std::cos(chi0_);
    sinChi0_ = std::sin(chi0_);
  }
}

bool PelmorObliqueStereographic::forward(double latitude, double longitude, double h, double& northing,
                                         double& easting, double& height) const {
  copyPoint(latitude, longitude, h, northing, easting, height);
  if (!Projection::bothNumbers(latitude, longitude)) return false;
  const Origin o{a_, k0_, fe_, fn_, lambda0_, e_, sinPhi0_, m0_, cosChi0_, sinChi0_, polarFactor_};
  // Not reduced to +-pi, and it need not be: the three aspects use it only inside sine and cosine.
  // Longitude -179 with origin 179 gives -358 degrees, which acts as 2.
  const double dLambda = longitude - lambda0_;
  double n, e;
  if (std::fabs(sinPhi0_) < kGeneralEquatorSine) {
    equatorialForward(o, latitude, dLambda, n, e);
  } else if (cosPhi0_ < kGeneralPoleCosine) {
    polarForward(o, false, latitude, dLambda, n, e);
  } else {
    obliqueForward(o, false, latitude, dLambda, n, e);
  }
  return Projection::acceptResult(n, e, northing, easting, height);
}

bool PelmorObliqueStereographic::inverse(double northing, double easting, double h, double& latitude,
                                         double& longitude, double& height) const {
  copyPoint(northing, easting, h, latitude, longitude, height);
  if (!Projection::bothNumbers(northing, easting)) return false;
  const Origin o{a_, k0_, fe_, fn_, lambda0_, e_, sinPhi0_, m0_, cosChi0_, sinChi0_, polarFactor_};
  const double y = northing - fn_, x = easting - fe_;
  double phi = 0.0, lambda = 0.0;
  if (cosPhi0_ >= kGeneralPoleCosine) {
    const bool ok = obliqueInverse(o, chi0_, y, x, phi, lambda);
    return finishInverse(ok, phi, lambda, latitude, longitude, height);
  }
  const double rho = planeRadius(x, y);
  // Undoes the last steps of polarForward: the radius gives t, and t the latitude as seen from the
  // north pole. The sign for a southern origin is applied further down.
  polarLatitudeInSteps(rho * polarFactor_ / (2.0 * a_ * k0_), e_, phi);
  // At the pole itself direction has no meaning, so lambda keeps its initial 0 there instead of
  // taking the central meridian.
  if (rho > kOriginRadius) {
    const double sigma = sinPhi0_ < 0.0 ? -1.0 : 1.0;
    const double sigma0 = phi0_ < 0.0 ? -1.0 : 1.0;
    lambda = std::atan2(sigma * x, -sigma * y) + sigma0 * lambda0_;
  }
  // Undoes the mirroring. The central meridian was added with its sign turned for a southern
  // origin, so this negation brings it back as +lambda0_.
  if (phi0_ < 0.0) {
    phi = -phi;
    lambda = -lambda;
  }
  // One turn is enough while lambda0_ lies within +-pi, since atan2 adds at most another pi: 170 +
  // 30 = 200 degrees becomes -160.
  if (std::fabs(lambda) > kPi) lambda -= std::copysign(kTwoPi, lambda);
  return Projection::acceptResult(phi, lambda, latitude, longitude, height);
}

PelmorObliqueStereographic* PelmorObliqueStereographic::clone() const { return Projection::copyOf(*this); }

PelmorObliqueStereographic* PelmorObliqueStereographic::create() const {
  return Projection::blankOf<PelmorObliqueStereographic>();
}

// ---- polar, variant A ----

PelmorPolarStereographicVariantA::PelmorPolarStereographicVariantA(double latitudeOfOrigin,
                                                                   double longitudeOfOrigin,
                                                                   double scaleFactor, double falseEasting,
                                                                   double falseNorthing, double semiMajorAxis,
                                                                   double flattening, double primeMeridian)
    : PelmorNaturalOrigin(latitudeOfOrigin, longitudeOfOrigin, scaleFactor, falseEasting, falseNorthing,
                          semiMajorAxis, flattening, primeMeridian) {
  originConstants(phi0_, f_, e2_, e_, sinPhi0_, cosPhi0_, m0_, polarFactor_);
  chi0_ = cosChi0_ = sinChi0_ = 0.0;
  // The exact complement of the polar test in forward, and the same test as in inverse, so the
  // conformal constants are set whenever an oblique formula reads them. Change the three together.
  if (std::fabs(cosPhi0_) > kVariantAAspectLimit) {
    chi0_ = conformalLatitude(phi0_, e_);
    cosChi0_ = std::cos(chi0_);
    sinChi0_ = std::sin(chi0_);
  }
}

bool PelmorPolarStereographicVariantA::forward(double latitude, double longitude, double h, double& northing,
                                               double& easting, double& height) const {
  copyPoint(latitude, longitude, h, northing, easting, height);
  if (!Projection::bothNumbers(latitude, longitude)) return false;
  const Origin o{a_, k0_, fe_, fn_, lambda0_, e_, sinPhi0_, m0_, cosChi0_, sinChi0_, polarFactor_};
  const double dLambda = longitude - lambda0_;
  double n, e;
  if (std::fabs(sinPhi0_) <= kVariantAAspectLimit) {
    equatorialForward(o, latitude, dLambda, n, e);
  } else if (std::fabs(cosPhi0_) <= kVariantAAspectLimit) {
    polarForward(o, true, latitude, dLambda, n, e);
  } else {
    obliqueForward(o, true, latitude, dLambda, n, e);
  }
  return Projection::acceptResult(n, e, northing, easting, height);
}

bool PelmorPolarStereographicVariantA::inverse(double northing, double easting, double h, double& latitude,
                                               double& longitude, double& height) const {
  copyPoint(northing, easting, h, latitude, longitude, height);
  if (!Projection::bothNumbers(northing, easting)) return false;
  const Origin o{a_, k0_, fe_, fn_, lambda0_, e_, sinPhi0_, m0_, cosChi0_, sinChi0_, polarFactor_};
  double y = northing - fn_, x = easting - fe_;
  double phi = 0.0, lambda = 0.0;
  if (std::fabs(cosPhi0_) > kVariantAAspectLimit) {
    const bool ok = obliqueInverse(o, chi0_, y, x, phi, lambda);
    return finishInverse(ok, phi, lambda, latitude, longitude, height);
  }
  const double sigma = sinPhi0_ < 0.0 ? -1.0 : 1.0;
  // Mirrors a southern point into the north polar case; the signs are turned back in the final
  // call. For the south pole with lambda0_ = 0, x = 100 and y = 0 become -100 and 0, atan2 gives
  // -90 degrees, and sigma makes it +90, the side polarForward puts east of the origin.
  x *= sigma;
  y *= sigma;
  // Unlike the general class, which takes the latitude reached after its last step, this one
  // reports failure when the latitude search does.
  if (!Projection::latitudeFromT(polarFactor_ * planeRadius(x, y) / (2.0 * a_ * k0_), e_, kLatitudeTolerance,
                                 phi)) {
    return Projection::fail(latitude, longitude, height);
  }
  lambda = NormalizeAngle(std::atan2(x, -y) + sigma * lambda0_);
  return Projection::acceptResult(sigma * phi, sigma * lambda, latitude, longitude, height);
}

PelmorPolarStereographicVariantA* PelmorPolarStereographicVariantA::clone() const {
  return Projection::copyOf(*this);
}

PelmorPolarStereographicVariantA* PelmorPolarStereographicVariantA::create() const {
  return Projection::blankOf<PelmorPolarStereographicVariantA>();
}

// ---- script rows ----

namespace Scripts {
namespace {

// Both classes take the same eight constructor arguments in the same order, so one builder
// template can serve both rows.
const ModelRegistration kRows[] = {
    {"MPR_OBLIQUE_STEREOGRAPHIC", naturalOriginModel<PelmorObliqueStereographic>},
    {"MPR_POLAR_STEREOGRAPHIC_VARIANT_A", naturalOriginModel<PelmorPolarStereographicVariantA>},
};

}  // namespace
}  // namespace Scripts
}  // namespace SpacialReferencing
