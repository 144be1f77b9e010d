/*
 * Converts between latitude and longitude in radians and state plane northing and easting, in the
 * length unit of the semi-major axis, for the zone named by the object's text. Each call looks up
 * the zone's number, type and parameters, derives the ellipsoid constants from the object's axis
 * and flattening, and builds one of three projection structs. The struct's constructor computes
 * what does not depend on the point, and its forward or inverse then does the conversion. Nothing
 * is kept between calls, and parameter slots differ in meaning by zone type.
 */
#include <cmath>
#include <new>

#include "PelmorLib/PelmorStdSpc83.h"
#include "core/NumericFunctions.h"
#include "factory/ModelTable.h"
#include "projections/ModelCopies.h"
#include "projections/ProjectionMath.h"
#include "projections/stateplane/Spc83ZoneTable.h"

namespace SpacialReferencing {
namespace {

using StatePlane::kSpc83Parameters;

// lambda - lambda0 as it stands; beyond half a turn (a point across the antimeridian from the
// Aleutian zone's meridian at 176 W) taken the short way round, where the series hold.
double shortWayRound(double d) { return std::fabs(d) <= M_PI ? d : normalizeAngle(d); }

constexpr int kUnitScaleZone = 5105;  // Hawaii 5: scale exactly 1, stored as denominator 0

// Constants derived from axis and flattening: squared eccentricity, eccentricity, third flattening
// and second eccentricity squared. Members initialise in declaration order, and e and ep2 read e2,
// so e2 must stay ahead of them.
struct Ellipsoid {
  double a, e2, e, n, ep2;
  Ellipsoid(double semiMajorAxis, double flattening)
      : a(semiMajorAxis),
        e2((2.0 - flattening) * flattening),
        e(std::sqrt(e2)),
        n((semiMajorAxis - semiMajorAxis * (1.0 - flattening)) /
          (semiMajorAxis + semiMajorAxis * (1.0 - flattening))),
        ep2(e2 / (1.0 - e2)) {}
};

// Isometric latitude.
double isometric(const Ellipsoid& g, double phi) {
  // The logarithms grow without bound as s nears 1 or -1, so the poles have no finite value.
  // Lambert::inverse repeats this expression in terms of s and must stay in step with it.
  const double s = std::sin(phi);
  return 0.5 * (std::log((1.0 + s) / (1.0 - s)) - g.e * std::log((1.0 + g.e * s) / (1.0 - g.e * s)));
}

// --- transverse Mercator ------------------------------------------------------------------

struct TransverseMercator {
  double lambda0, k0, phi0, fe, fn;
  double u2, u4, u6, u8, r;

  // Slots are central meridian, scale denominator, latitude of origin, false easting and false
  // northing. A denominator of 10000 gives a scale of 0.9999; the zone number is tested first
  // because a stored 0 would be divided by.
  TransverseMercator(const Ellipsoid& g, int zoneNumber, const double (&p)[kSpc83Parameters])
      : lambda0(p[0]),
        k0(zoneNumber == kUnitScaleZone ? 1.0 : 1.0 - 1.0 / p[1]),
        phi0(p[2]),
        fe(p[3]),
        fn(p[4]) {
    const double n = g.n, n2 = n * n;
    // Series in the third flattening for the rectifying latitude. With r, the radius of the sphere
    // having the same meridian length, k0 * r * omega is the scaled distance from the equator.
    u2 = n * (9.0 * n2 / 16.0 - 1.5);
    u4 = n2 * (15.0 / 16.0 - 15.0 * n2 / 32.0);
    u6 = -35.0 * n2 * n / 48.0;
    u8 = 315.0 * n2 * n2 / 512.0;
    r = g.a * (1.0 - n) * (1.0 - n2) * (1.0 + 9.0 * n2 / 4.0 + 225.0 * n2 * n2 / 64.0);
  }

  // The forward's rectifying latitude has three sine terms.
  double omega(double x) const {
    return x + u2 * std::sin(2 * x) + u4 * std::sin(4 * x) + u6 * std::sin(6 * x);
  }

  void forward(const Ellipsoid& g, double phi, double lambda, double& northing, double& easting) const {
    const double S = k0 * r * omega(phi);
    const double S0 = k0 * r * omega(phi0);
    const double c = std::cos(phi), s = std::sin(phi);
    const double t = std::tan(phi), t2 = t * t, t4 = t2 * t2;
    const double eta2 = g.ep2 * c * c;
    const double R = k0 * g.a / std::sqrt(1.0 - g.e2 * s * s);
    // The difference is wrapped before the multiplication by the cosine, since afterwards it is no
    // longer an angle that can be reduced by full turns.
    const double L = shortWayRound(lambda - lambda0) * c, L2 = L * L;
    const double A2 = R * t / 2.0;
    const double A3 = (1.0 - t2 + eta2) / 6.0;
    const double A4 = (5.0 - t2 + eta2 * (9.0 + 4.0 * eta2)) / 12.0;
    const double A5 = (5.0 - 18.0 * t2 + t4 + eta2 * (14.0 - 58.0 * t2)) / 120.0;
    const double A6 = (61.0 - 58.0 * t2 + t4 + eta2 * (270.0 - 330.0 * t2)) / 360.0;
    const double A7 = (61.0 - 479.0 * t2 + 179.0 * t4 - t4 * t2) / 5040.0;
    // Northing holds even powers of L and easting odd ones, so points mirrored about the central
    // meridian share a northing. At L = 0 what remains is S - S0 + fn and fe.
    northing = S - S0 + fn + A2 * L2 * (1.0 + L2 * (A4 + A6 * L2));
    easting = fe + R * L * (1.0 + L2 * (A3 + L2 * (A5 + A7 * L2)));
  }

  void inverse(const Ellipsoid& g, double northing, double easting, double& phi, double& lambda) const {
    // The sines of 2, 4, 6 and 8 times the angle are rewritten as sin * cos times a polynomial in
    // cos squared. For example, sin(4x) = sin(x) * cos(x) * (8 * cos(x)^2 - 4), hence -4 * u4 in
    // U0 and 8 * u4 in U2.
    const double U0 = 2.0 * (u2 - 2.0 * u4 + 3.0 * u6 - 4.0 * u8);
    const double U2 = 8.0 * (u4 - 4.0 * u6 + 10.0 * u8);
    const double U4 = 32.0 * (u6 - 6.0 * u8);
    const double U6 = 128.0 * u8;
    const double n = g.n, n2 = n * n, n3 = n2 * n, n4 = n2 * n2;
    // The v terms are the reversed series, leading from rectifying latitude back to geodetic
    // latitude; V0 to V6 fold them the same way.
    const double v2 = 1.5 * n - 27.0 * n3 / 32.0;
    const double v4 = 21.0 * n2 / 16.0 - 55.0 * n4 / 32.0;
    const double v6 = 151.0 * n3 / 96.0;
    const double v8 = 1097.0 * n4 / 512.0;
    const double V0 = 2.0 * (v2 - 2.0 * v4 + 3.0 * v6 - 4.0 * v8);
    const double V2 = 8.0 * (v4 - 4.0 * v6 + 10.0 * v8);
    const double V4 = 32.0 * (v6 - 6.0 * v8);
    const double V6 = 128.0 * v8;

    const double c0 = std::cos(phi0), c02 = c0 * c0;
    const double omega0 = phi0 + std::sin(phi0) * c0 * (U0 + c02 * (U2 + c02 * (U4 + U6 * c02)));
    // Rectifying latitude of the foot point, the spot on the central meridian at the scaled
    // meridian distance given by the northing. phiF is its geodetic latitude, about which the
    // series below are expanded.
    const double w = (northing - fn) / (k0 * r) + omega0;
    const double cw = std::cos(w), cw2 = cw * cw;
    const double phiF = w + std::sin(w) * cw * (V0 + cw2 * (V2 + cw2 * (V4 + V6 * cw2)));

    const double cf = std::cos(phiF), sf = std::sin(phiF);
    const double tf = std::tan(phiF), tf2 = tf * tf, tf4 = tf2 * tf2;
    const double eta2 = g.ep2 * cf * cf;
    const double Rf = k0 * g.a / std::sqrt(1.0 - g.e2 * sf * sf);
    // Easting offset as a fraction of the scaled radius at the foot point; its even powers correct
    // the latitude and its odd powers give the longitude.
    const double q = (easting - fe) / Rf, q2 = q * q;
    const double B2 = -tf * (1.0 + eta2) / 2.0;
    const double B3 = -(1.0 + 2.0 * tf2 + eta2) / 6.0;
    const double B4 = -(5.0 + 3.0 * tf2 + eta2 * (1.0 - 9.0 * tf2) - 4.0 * eta2 * eta2) / 12.0;
    const double B5 = (5.0 + 28.0 * tf2 + 24.0 * tf4 + eta2 * (6.0 + 8.0 * tf2)) / 120.0;
    const double B6 = (61.0 + 90.0 * tf2 + 45.0 * tf4 + eta2 * (46.0 - 252.0 * tf2 - 60.0 * tf4)) / 360.0;
    const double B7 = -(61.0 + 662.0 * tf2 + 1320.0 * tf4 + 720.0 * tf4 * tf2) / 5040.0;
    phi = phiF + B2 * q2 * (1.0 + q2 * (B4 + B6 * q2));
    // Division by the cosine of the foot latitude rules out the poles.
    lambda = lambda0 + q * (1.0 + q2 * (B3 + q2 * (B5 + B7 * q2))) / cf;
  }
};

// --- Lambert conformal conic, two standard parallels --------------------------------------

struct Lambert {
  double lambda0, fe, fn, kappa, K, Rb;

  // Slots are southern and northern standard parallel, central meridian, latitude of the grid
  // base, false easting and false northing.
  Lambert(const Ellipsoid& g, const double (&p)[kSpc83Parameters]) : lambda0(p[2]), fe(p[4]), fn(p[5]) {
    const double phiS = p[0], phiN = p[1], phiB = p[3];
    const double sS = std::sin(phiS), sN = std::sin(phiN);
    const double Ws = std::sqrt(1.0 - g.e2 * sS * sS);
    const double Wn = std::sqrt(1.0 - g.e2 * sN * sN);
    const double Qs = isometric(g, phiS), Qn = isometric(g, phiN), Qb = isometric(g, phiB);
    // The cone constant comes from the ratio of the two parallels' radii. The parallels must
    // differ, since equal ones would make this 0 divided by 0.
    kappa = std::log((Wn * std::cos(phiS)) / (Ws * std::cos(phiN))) / (Qn - Qs);
    // K is the mapping radius at the equator, where the isometric latitude is 0. Rb is the radius
    // at the grid base, from which northings are counted.
    K = g.a * std::cos(phiS) * std::exp(Qs * kappa) / (Ws * kappa);
    Rb = K / std::exp(Qb * kappa);
  }

  void forward(const Ellipsoid& g, double phi, double lambda, double& northing, double& easting) const {
    const double R = K / std::exp(isometric(g, phi) * kappa);
    const double gamma = shortWayRound(lambda - lambda0) * kappa;
    northing = Rb + fn - R * std::cos(gamma);
    easting = fe + R * std::sin(gamma);
  }

  void inverse(const Ellipsoid& g, double northing, double easting, double& phi, double& lambda) const {
    // Distance from the cone's apex along the central meridian. The arctangent below recovers
    // gamma correctly while this is positive.
    const double Rp = Rb - northing + fn;
    const double Ep = easting - fe;
    const double gamma = std::atan(Ep / Rp);
    lambda = lambda0 + gamma / kappa;
    const double R = std::sqrt(Ep * Ep + Rp * Rp);
    const double Qp = std::log(K / R) / kappa;
    const double x = std::exp(2.0 * Qp);
    // This is the hyperbolic tangent of Qp, which is the exact sine of the latitude when the
    // eccentricity is 0, and so a close start for the ellipsoid.
    double s = (x - 1.0) / (x + 1.0);
    // Three Newton steps from the sphere's value reach double precision for every zone.
    for (int step = 0; step < 3; ++step) {
      const double f1 =
          0.5 * (std::log((1.0 + s) / (1.0 - s)) - g.e * std::log((1.0 + g.e * s) / (1.0 - g.e * s))) - Qp;
      // Derivative of f1 with respect to s; the iteration runs on the sine, and the arcsine is
      // taken once at the end.
      const double f2 = 1.0 / (1.0 - s * s) - g.e2 / (1.0 - g.e2 * s * s);
      s -= f1 / f2;
    }
    phi = std::asin(s);
  }
};

// --- Hotine oblique Mercator (variant A) ----------------------------------------------------

struct HotineObliqueMercator {
  // e2 is kept here because inverse, unlike forward, is not handed the ellipsoid.
  double alphaC, fe, fn, B, A, C, H, sinA0, cosA0, lambda0, e2;

  // The first slot holds the tangent of the axis azimuth, not the angle: -0.75 gives a sine of
  // -0.6 and a cosine of 0.8. Then come scale denominator, longitude and latitude of the centre,
  // false easting and false northing.
  HotineObliqueMercator(const Ellipsoid& g, const double (&p)[kSpc83Parameters])
      : alphaC(std::atan(p[0])), fe(p[4]), fn(p[5]), e2(g.e2) {
    const double lambdaC = p[2], phiC = p[3];
    const double cC = std::cos(phiC), sC = std::sin(phiC);
    B = std::sqrt(1.0 + g.ep2 * cC * cC * cC * cC);
    const double W = std::sqrt(1.0 - g.e2 * sC * sC);
    A = g.a * B * std::sqrt(1.0 - g.e2) / (W * W);
    const double D = B * std::sqrt(1.0 - g.e2) / (W * cC);
    const double Qc = isometric(g, phiC);
    // Inverse hyperbolic cosine of D written out, which needs D to be at least 1; on a sphere D is
    // 1 / cos(phiC).
    C = std::log(D + std::sqrt(D * D - 1.0)) - B * Qc;
    const double k0 = 1.0 - 1.0 / p[1];
    H = A * k0 / B;
    sinA0 = g.a * std::sin(alphaC) * cC / (A * W);
    cosA0 = std::sqrt(1.0 - sinA0 * sinA0);
    // Shifts the centre's longitude to where the axis crosses the equator of the auxiliary sphere.
    // It needs B, C and the sine and cosine of A0, so it comes last.
    lambda0 = lambdaC - std::asin(std::sinh(B * Qc + C) * sinA0 / cosA0) / B;
  }

  void forward(const Ellipsoid& g, double phi, double lambda, double& northing, double& easting) const {
    const double x = B * isometric(g, phi) + C;
    // Positive to the west, the opposite sense to the difference used by the other two structs.
    const double gg = B * (lambda0 - lambda);
    const double sh = std::sinh(x), ch = std::cosh(x), sg = std::sin(gg);
    const double u = H * std::atan((sh * cosA0 - sg * sinA0) / std::cos(gg));
    const double v = H / 2.0 * std::log((ch - sh * sinA0 - sg * cosA0) / (ch + sh * sinA0 + sg * cosA0));
    // u runs along the oblique axis and v across it; turning them by the azimuth gives north and
    // east, and the false origin is added last.
    northing = u * std::cos(alphaC) - v * std::sin(alphaC) + fn;
    easting = v * std::cos(alphaC) + u * std::sin(alphaC) + fe;
  }

  void inverse(double northing, double easting, double& phi, double& lambda) const {
    const double dE = easting - fe, dN = northing - fn;
    // The transposed rotation, applied after the false origin is removed, recovers u and v.
    const double u = dE * std::sin(alphaC) + dN * std::cos(alphaC);
    const double v = dE * std::cos(alphaC) - dN * std::sin(alphaC);
    const double up = u / H, vp = v / H;
    const double sh = std::sinh(vp), ch = std::cosh(vp), su = std::sin(up);
    const double Qp = 0.5 * std::log((ch - sh * sinA0 + su * cosA0) / (ch + sh * sinA0 - su * cosA0));
    // Undoes x = B * Q + C from the forward. tau is the exponential of the isometric latitude, and
    // the half-angle form below yields the conformal latitude chi from it.
    const double tau = std::exp((Qp - C) / B);
    const double chi = 2.0 * std::atan((tau - 1.0) / (tau + 1.0));
    const double e4 = e2 * e2, e6 = e4 * e2, e8 = e4 * e4;
    // Coefficients up to the eighth power of the eccentricity for going from conformal to geodetic
    // latitude, so no iteration is needed. The polynomial below folds the multiple-angle sines
    // into powers of cos squared.
    const double c2 = e2 / 2.0 + 5.0 * e4 / 24.0 + e6 / 12.0 + 13.0 * e8 / 360.0;
    const double c4 = 7.0 * e4 / 48.0 + 29.0 * e6 / 240.0 + 811.0 * e8 / 11520.0;
    const double c6 = 7.0 * e6 / 120.0 + 81.0 * e8 / 1120.0;
    const double c8 = 4279.0 * e8 / 161280.0;
    const double cx = std::cos(chi), cx2 = cx * cx;
    phi = chi + std::sin(chi) * cx *
                    ((2 * c2 - 4 * c4 + 6 * c6 - 8 * c8) +
                     cx2 * ((8 * c4 - 32 * c6 + 80 * c8) + cx2 * ((32 * c6 - 192 * c8) + 128 * c8 * cx2)));
    lambda = lambda0 + std::atan((sh * cosA0 + su * sinA0) / std::cos(up)) / B;
  }
};

}  // namespace

PelmorStdSpc83::PelmorStdSpc83(const char* zoneId, double semiMajorAxis, double flattening,
                               double primeMeridian)
    : zoneId_(zoneId),
      a_(semiMajorAxis),
      f_(flattening),
      primeMeridian_(primeMeridian) {}

bool PelmorStdSpc83::forward(double latitude, double longitude, double h, double& northing, double& easting,
                             double& height) const {
  copyPoint(latitude, longitude, h, northing, easting, height);
  if (std::isnan(latitude) || std::isnan(longitude)) return false;
  int number = 0, type = 0;
  double p[kSpc83Parameters] = {};
  // The zone number matters to the transverse Mercator branch alone, for its unit-scale case; the
  // other two use just the type and p.
  StatePlane::findSpc83Zone(zoneId_, number, type, p);
  const Ellipsoid g(a_, f_);
  double n = kNaN, e = kNaN;
  switch (type) {
    case StatePlane::kSpc83Lambert:
      Lambert(g, p).forward(g, latitude, longitude, n, e);
      break;
    case StatePlane::kSpc83ObliqueMercator:
      HotineObliqueMercator(g, p).forward(g, latitude, longitude, n, e);
      break;
    case StatePlane::kSpc83TransverseMercator:
      TransverseMercator(g, number, p).forward(g, latitude, longitude, n, e);
      break;
    default:
      // The height copied at the start stays in place; northing and easting, which held the input
      // angles until now, become NaN.
      northing = easting = kNaN;
      return false;
  }
  northing = n;
  easting = e;
  return true;
}

// Follows the same lookup and switch as forward, so a new zone type needs a case in both. NaN
// input leaves the inputs in the outputs and returns false.
bool PelmorStdSpc83::inverse(double northing, double easting, double h, double& latitude, double& longitude,
                             double& height) const {
  copyPoint(northing, easting, h, latitude, longitude, height);
  if (std::isnan(northing) || std::isnan(easting)) return false;
  int number = 0, type = 0;
  double p[kSpc83Parameters] = {};
  StatePlane::findSpc83Zone(zoneId_, number, type, p);
  const Ellipsoid g(a_, f_);
  double phi = kNaN, lambda = kNaN;
  switch (type) {
    case StatePlane::kSpc83Lambert:
      Lambert(g, p).inverse(g, northing, easting, phi, lambda);
      break;
    case StatePlane::kSpc83ObliqueMercator:
      HotineObliqueMercator(g, p).inverse(northing, easting, phi, lambda);
      break;
    case StatePlane::kSpc83TransverseMercator:
      TransverseMercator(g, number, p).inverse(g, northing, easting, phi, lambda);
      break;
    default:
      latitude = longitude = kNaN;
      return false;
  }
  latitude = phi;
  longitude = lambda;
  return true;
}

// Both copies are null when memory is exhausted (the zone text is copied with the object).
PelmorStdSpc83* PelmorStdSpc83::clone() const {
  try {
    return Projection::copyOf(*this);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

// The caller owns the result and must test it for null.
PelmorStdSpc83* PelmorStdSpc83::create() const {
  try {
    return new PelmorStdSpc83("", 0.0, 0.0, 0.0);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

namespace {

std::unique_ptr<PelmorBase> build(const Scripts::ModelParameters& p) {
  const auto ellipsoid = p.ellipsoid();
  return std::make_unique<PelmorStdSpc83>(p.text("PAR_ZONEID").c_str(), ellipsoid.semiMajorAxis,
                                          ellipsoid.flattening, ellipsoid.primeMeridian);
}

// Links the model name to the builder above, so the name must match the one used to request this
// projection.
const Scripts::ModelRegistration kRow("MPR_STD_SPC83", build);

}  // namespace
}  // namespace SpacialReferencing
