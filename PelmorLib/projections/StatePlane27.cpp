/*
 * Converts between latitude and longitude in radians and state plane northing and easting in
 * metres for the zone named by the object's text. Each call looks the zone up, receives a type and
 * an array of constants, and uses the type to pick one of four pairs of formula functions. The
 * meaning of an array slot depends on that type, so lookup, switch and formulas must agree. The
 * formulas work in feet and arc seconds; the public methods do the conversion to and from metres.
 */
#include <cmath>
#include <new>
#include <string>

#include "PelmorLib/PelmorStdSpc27.h"
#include "core/NumericFunctions.h"
#include "factory/ModelTable.h"
#include "projections/ModelCopies.h"
#include "projections/ProjectionMath.h"
#include "projections/stateplane/Spc27ZoneTable.h"

// The plane-coordinate formulas of 1927: Clarke 1866 written into the constants, angles in
// seconds of arc, grid values in US survey feet.
namespace SpacialReferencing {
namespace {

using StatePlane::kSpc27Values;

constexpr double kSecondsPerRadian = 206264.80624709636;
constexpr double kRadiansPerSecond = 4.84813681109536e-06;
constexpr double kMetresPerFoot = 0.30480060960122;
constexpr double kFeetPerMetre = 3.2808333333333244;
constexpr double kFeetPerArcSecond = 101.2794065;  // of rectifying latitude on the meridian
// Reciprocal of the constant above, to the digits written. The forward formulas use one and the
// inverse formulas the other, so they must change together or round trips stop closing.
constexpr double kArcSecondsPerFoot = 0.009873675553;

// Longitude difference in seconds, lambda'' - Lc. A difference beyond half a turn only arises
// across the antimeridian (Attu, at 172.9 E, in Alaska 10 with its meridian at 176 W): it is
// taken the short way round, where the series hold, instead of 349 degrees round the cone.
double secondsFrom(double lambda, double meridianSeconds) {
  constexpr double kHalfTurn = 648000.0, kTurn = 1296000.0;
  const double d = lambda * kSecondsPerRadian - meridianSeconds;
  // With a meridian of -633600 (176 W) and a point at 622440 (172.9 E), d is 1256040; d / kTurn
  // rounds to 1, and the result is -39960, or 11.1 degrees west of the meridian.
  return std::fabs(d) <= kHalfTurn ? d : d - kTurn * std::round(d / kTurn);
}

// Rectifying latitude (seconds) of a latitude x (radians).
double omega(double x) {
  const double c2 = std::cos(x) * std::cos(x);
  // The sines of multiple angles are folded into powers of cos squared. At 45 degrees the
  // subtracted part is 0.5 * 1050.658 = 525.329, so 162000 becomes 161474.671.
  return x * kSecondsPerRadian - std::sin(x) * std::cos(x) * (1052.893882 - c2 * (4.483344 - 0.02352 * c2));
}

// Latitude (seconds) of a rectifying latitude (seconds).
double latitudeOfOmega(double omegaSeconds) {
  // The angle is needed in radians for the sine and cosine, while the sum stays in seconds. This
  // is a direct series with no iteration: 161474.671 comes back as 162000 to within the series'
  // precision.
  const double w = omegaSeconds * kRadiansPerSecond;
  const double c2 = std::cos(w) * std::cos(w);
  return omegaSeconds + std::sin(w) * std::cos(w) * (1047.54671 + c2 * (6.19276 + 0.050912 * c2));
}

// --- transverse Mercator: C, Lc, w0, k0, Q -------------------------------------------------

void transverseForward(const double (&z)[kSpc27Values], double phi, double lambda, double& northing,
                       double& easting) {
  // Here C is the easting of the central meridian in feet, Lc that meridian in seconds, w0 the
  // rectifying latitude of the grid origin in seconds, k0 the scale on the meridian and Q a cubic
  // easting correction.
  const double C = z[0], Lc = z[1], w0 = z[2], k0 = z[3], Q = z[4];
  const double phiSec = phi * kSecondsPerRadian;
  const double dLambda = secondsFrom(lambda, Lc);
  // The cubic terms scale their argument first to keep the coefficients readable: a difference of
  // 10000 seconds loses 3.9174 seconds here.
  const double s = dLambda - 3.9174 * std::pow(dLambda * 0.0001, 3);
  const double sinPhi = std::sin(phi);
  const double W2 = 1.0 - 0.006768658 * sinPhi * sinPhi;
  const double H = 30.92241724 * s * std::cos(phi) / std::sqrt(W2);
  const double Hp = H + 4.0831 * std::pow(H * 0.00001, 3);
  const double x = 3.28083333 * k0 * Hp;
  // On the central meridian x is 0, so the easting is exactly C.
  easting = C + x + Q * std::pow(x * 0.00001, 3);
  // Finds the latitude at which the point's perpendicular meets the central meridian. This first
  // estimate takes its tangent at phi; the second takes it at phi1, but again adds the correction
  // to phiSec, not to phi1Sec.
  const double phi1Sec = phiSec + 2.552381e-09 * Hp * Hp * W2 * W2 * std::tan(phi);
  const double phi1 = phi1Sec * kRadiansPerSecond;
  const double s1 = std::sin(phi1);
  const double W12 = 1.0 - 0.006768658 * s1 * s1;
  const double phi2Sec = phiSec + 2.552381e-09 * Hp * Hp * W12 * W12 * std::tan(phi1);
  const double phi2 = phi2Sec * kRadiansPerSecond;
  const double c2 = std::cos(phi2) * std::cos(phi2);
  // The bracket is omega(phi2) - w0 written out with the same coefficients as omega, so a change
  // there has to be repeated here.
  northing =
      kFeetPerArcSecond * k0 *
      (phi2Sec - w0 - std::sin(phi2) * std::cos(phi2) * (1052.893882 - c2 * (4.483344 - 0.02352 * c2)));
}

// Undoes transverseForward from the last step to the first. Each cubic correction is removed in
// two stages: a first approximation of the unknown, then the cube of that approximation subtracted
// from the original value.
void transverseInverse(const double (&z)[kSpc27Values], double northing, double easting, double& phi,
                       double& lambda) {
  const double C = z[0], Lc = z[1], w0 = z[2], k0 = z[3], Q = z[4];
  const double xp = easting - C;
  const double x1 = xp * (1.0 - Q * xp * xp * 1e-15);
  // The factor 1e-15 is the cube of the forward's 0.00001. The subtraction starts from xp again,
  // so the error of x1 enters through the small Q term alone.
  const double x2 = xp - Q * x1 * x1 * x1 * 1e-15;
  const double H = x2 * (1.0 / k0) * 0.3048006099;
  // Northing divided by scale, turned into seconds and added to w0, gives the rectifying latitude
  // of the foot point on the central meridian.
  const double w = northing * (1.0 / k0) * kArcSecondsPerFoot + w0;
  const double phi1Sec = latitudeOfOmega(w);
  const double phi1 = phi1Sec * kRadiansPerSecond;
  const double s1 = std::sin(phi1);
  const double W12 = 1.0 - 0.006768658 * s1 * s1;
  const double H1 = H * (1.0 - 4.0831e-15 * H * H);
  phi = (phi1Sec - 2.552381e-09 * W12 * W12 * std::tan(phi1) * H * H) * kRadiansPerSecond;
  // From here on the corrected phi is used, not phi1, because the forward took its radius and
  // cosine at the point's own latitude.
  const double sp = std::sin(phi);
  const double W = std::sqrt(1.0 - 0.006768658 * sp * sp);
  const double H2 = H - 4.0831e-15 * H1 * H1 * H1;
  const double s = H2 * W / (30.92241724 * std::cos(phi));
  const double dLambda1 = s * (1.0 + 3.9174e-12 * s * s);
  lambda = (Lc + s + 3.9174e-12 * dLambda1 * dLambda1 * dLambda1) * kRadiansPerSecond;
}

// --- Lambert: C, Lc, R0, Rb, k0, l, w0 minutes, w0 seconds, L2, L3, L4 -----------------------

void lambertForward(const double (&z)[kSpc27Values], double phi, double lambda, double& northing,
                    double& easting) {
  const double C = z[0], Lc = z[1], R0 = z[2], Rb = z[3], k0 = z[4], l = z[5];
  const double L2 = z[8], L3 = z[9], L4 = z[10];
  // The table splits this latitude into minutes and seconds: 2400 and 30 make 144030 seconds.
  const double w0 = z[6] * 60.0 + z[7];
  // Positive south of w0, so the radius R below grows southwards, away from the cone's apex.
  const double u = kFeetPerArcSecond * (w0 - omega(phi));
  const double s = u * 1e-8;
  const double R = R0 + k0 * u * (1.0 + s * s * (L2 - L3 * s + L4 * s * s));
  const double theta = l * secondsFrom(lambda, Lc) * kRadiansPerSecond;
  easting = C + R * std::sin(theta);
  const double half = std::sin(theta / 2);
  // Equals Rb - R * cos(theta). Writing 1 - cos(theta) as twice the squared sine of the half angle
  // avoids losing digits when theta is small and the radii are large.
  northing = (Rb - R) + 2.0 * R * half * half;
}

void lambertInverse(const double (&z)[kSpc27Values], double northing, double easting, double& phi,
                    double& lambda) {
  const double C = z[0], Lc = z[1], R0 = z[2], Rb = z[3], k0 = z[4], l = z[5];
  const double L2 = z[8], L3 = z[9], L4 = z[10];
  const double w0 = z[6] * 60.0 + z[7];
  const double Rp = Rb - northing;
  const double xp = easting - C;
  // A plain arctangent keeps theta within a quarter turn, which fits points with Rp above 0, that
  // is northings below Rb.
  const double theta = std::atan(xp / Rp);
  lambda = (Lc + theta * kSecondsPerRadian / l) * kRadiansPerSecond;
  const double R = Rp / std::cos(theta);
  const double half = std::sin(theta / 2);
  // This is R - R0, built from the same half-angle identity as in the forward, so that two large
  // radii are not subtracted directly.
  const double dR = 2.0 * R * half * half + ((Rb - R0) - northing);
  const double u0 = dR / k0;
  double u = u0;
  // Solves the forward's polynomial for u by fixed-point passes. Each pass divides the unchanged
  // u0 by the factor at the latest u; the count is fixed and no convergence is tested.
  for (int pass = 0; pass < 3; ++pass) {
    const double s = u * 1e-8;
    u = u0 / (1.0 + s * s * (L2 - L3 * s + L4 * s * s));
  }
  phi = latitudeOfOmega(w0 - u * kArcSecondsPerFoot) * kRadiansPerSecond;
}

// --- Alaska zones 2 to 9: C, Lc (origin 54 N, scale 0.9999 folded into the numbers) ----------

void alaskaForward(const double (&z)[kSpc27Values], double phi, double lambda, double& northing,
                   double& easting) {
  const double C = z[0], Lc = z[1];
  // Longitude difference in units of 10000 seconds, the unit the coefficients below are fitted to.
  const double p = secondsFrom(lambda, Lc) * 0.0001;
  const double p2 = p * p, p4 = p2 * p2;
  const double c = std::cos(phi), K = c * c;
  const double V = 1.0 + 0.0068147849 * K;
  // Sine times cosine of the latitude, with the sine taken as a positive root, so the formula
  // holds north of the equator.
  const double g = std::sqrt(1.0 - K) * c;
  const double F1 = 1.0 - 0.000391740509 * p2 * (1.0 - 2.0 * K - 0.0068147849 * K * K) +
                    4.60382e-08 * p4 * (1.0 - 20.0 * K + 23.6047 * K * K + 0.4907 * K * K * K);
  easting = C + 1017862.15 * c * p * F1 / std::sqrt(V);
  const double F2 = 1.0 + 0.0001958703 * p2 * (6.0 * K - 1.0 + 0.06133306 * K * K + 0.00018577 * K * K * K) +
                    1.5346e-08 * p4 * (1.0 - 60.0 * K + 117.75 * K * K + 4.089 * K * K * K);
  const double y1 = 24673.6748 * p2 * g * F2 / std::sqrt(V);
  // Distance along the meridian from the origin, where 193900.05442 is the rectifying latitude of
  // 54 N: 194400 - 499.94558 gives that value, so the northing there is 0. y1 adds the rise away
  // from the meridian.
  const double y2 = 101.269278503 * (phi * kSecondsPerRadian - 193900.05442 -
                                     g * (1052.893943 - 4.483386 * K + 0.023599 * K * K));
  northing = y1 + y2;
}

void alaskaInverse(const double (&z)[kSpc27Values], double northing, double easting, double& phi,
                   double& lambda) {
  const double C = z[0], Lc = z[1];
  // The factor is the reciprocal of the forward's 101.269278503, and the added term restores the
  // origin's rectifying latitude.
  const double w = northing * 0.00987466302498 + 193900.05442;
  const double wr = w * kRadiansPerSecond;
  const double cw2 = std::cos(wr) * std::cos(wr);
  const double phi1Sec = w + std::sin(wr) * std::cos(wr) * (1047.546691 + cw2 * (6.193011 + 0.050699 * cw2));
  const double phi1 = phi1Sec * kRadiansPerSecond;
  const double c1 = std::cos(phi1), K = c1 * c1, T = std::tan(phi1);
  const double V = 1.0 + 0.0068147849 * K;
  // Easting offset in millions of feet: 500000 feet from C gives 0.5.
  const double q = (easting - C) * 1e-6, q2 = q * q, q4 = q2 * q2;
  const double G1 = 1.0 - 0.00018905604 * q2 * (1.9591113 + 3.0 / K + 0.081359 * K + 0.000279 * K * K) +
                    1.42969e-08 * q4 * V * (15.5 + 45.0 / (K * K) - 0.307 / K + 1.53 * K);
  phi = (phi1Sec - 233.973645 * q2 * V * V * T * G1) * kRadiansPerSecond;
  const double G2 = 1.0 - 0.00037811208 * q2 * V * (2.0 * T * T + V) +
                    4.2890624e-08 * q4 * V * V * (1.054 + 24.0 / (K * K) - 20.0 / K - 0.0136 * K);
  const double dLambda = 9824.513072 * q * std::sqrt(V) * G2 / c1;
  lambda = (Lc + dLambda) * kRadiansPerSecond;
}

// --- Alaska zone 1: oblique Mercator with fixed constants, origin in metres -----------------

constexpr double kB = 1.00029977273;
constexpr double kSinGamma0 = 0.327015517176;
constexpr double kCosGamma0 = 0.945018968871;
constexpr double kE = 0.082271854223003;
constexpr double kLambdaWest0 = 1.7717540856301;
constexpr double kHalfE = 0.0411359271115015;
// The next value is half of this one and kBOverA its reciprocal, just as kOneOverTwoB and
// kOneOverB follow from kB and kC0OverB from kC0 and kB. Changing one means recomputing its
// relatives.
constexpr double kAOverB = 6386352.67013;
constexpr double kAOverTwoB = 3193176.335065;
constexpr double kOneOverTwoB = 0.4998501585533795;
constexpr double kOneOverB = 0.999700317106759;
constexpr double kBOverA = 1.5658389876856646e-07;
constexpr double kC0 = 0.00447599131;
constexpr double kC0OverB = 0.0044746499319740975;

// The zone's exponentials are powers of e written to 16 digits, not the C library's exp.
double power(double x) { return std::pow(2.718281828459045, x); }

// Longitude is negated first because the constants count it positive to the west. The point is
// then mapped to u and v, coordinates along and across the oblique axis, and rotated into the
// grid.
void obliqueForward(double phi, double lambda, double& northing, double& easting) {
  const double beta = kB * (-lambda - kLambdaWest0);
  const double V = std::sin(beta);
  const double sp = std::sin(phi);
  const double psi =
      std::log(std::tan(kQuarterPi + phi / 2)) - kHalfE * std::log((1.0 + kE * sp) / (1.0 - kE * sp));
  const double w = kB * psi + kC0;
  // S and T are the hyperbolic sine and cosine of w, built from power.
  const double S = (power(w) - power(-w)) / 2;
  const double T = (power(w) + power(-w)) / 2;
  const double u = kAOverB * std::atan((V * kSinGamma0 + S * kCosGamma0) / std::cos(beta));
  const double v =
      kAOverTwoB * std::log((T + S * kSinGamma0 - V * kCosGamma0) / (T - S * kSinGamma0 + V * kCosGamma0));
  // The factors 0.6 and 0.8 are the sine and cosine of the axis rotation (0.36 + 0.64 = 1).
  // Rotation and the 5000000 origin shift happen in metres, before the change to feet.
  easting = (5000000.0 - 0.6 * u + 0.8 * v) * 3.28083333333;
  northing = (0.6 * v + 0.8 * u - 5000000.0) * 3.28083333333;
}

void obliqueInverse(double northing, double easting, double& phi, double& lambda) {
  // Rotation, feet to metres and origin shift in one step: 0.2438 is 0.8 times 0.3048 and 0.1829
  // is 0.6 times 0.3048. The 7000000 is 0.8 * 5000000 + 0.6 * 5000000, and the 1000000 below is
  // their difference.
  const double u = 0.243840487681 * northing - 0.182880365761 * easting + 7000000.0;
  const double v = 0.243840487681 * easting + 0.182880365761 * northing - 1000000.0;
  const double vb = v * kBOverA, ub = u * kBOverA;
  const double Sp = (power(vb) - power(-vb)) / 2;
  const double Tp = (power(vb) + power(-vb)) / 2;
  const double Vp = std::sin(ub);
  const double psi = kOneOverTwoB * std::log((Tp + Sp * kSinGamma0 + Vp * kCosGamma0) /
                                             (Tp - Sp * kSinGamma0 - Vp * kCosGamma0)) -
                     kC0OverB;
  // chi is the conformal latitude; the series in cos squared below turns it into the geodetic
  // latitude without iterating.
  const double chi = 2.0 * std::atan(power(psi)) - 1.5707963267948966;
  const double c2 = std::cos(chi) * std::cos(chi);
  phi = chi + std::sin(chi) * std::cos(chi) *
                  (0.006761032571 + c2 * (5.3172205e-05 + c2 * (5.73027e-07 + 7.128e-09 * c2)));
  // The leading minus returns to longitude positive to the east.
  lambda = -(std::atan((Vp * kSinGamma0 - Sp * kCosGamma0) / std::cos(ub)) * kOneOverB + kLambdaWest0);
}

}  // namespace

PelmorStdSpc27::PelmorStdSpc27(const char* zoneId, double semiMajorAxis, double flattening,
                               double primeMeridian)
    : zoneId_(zoneId),
      a_(semiMajorAxis),
      f_(flattening),
      primeMeridian_(primeMeridian) {}

// NaN input returns false with the inputs left in the outputs; a zone type without a case returns
// false with NaN northing and easting but the height already copied. On success the height is h
// unchanged.
bool PelmorStdSpc27::forward(double latitude, double longitude, double h, double& northing, double& easting,
                             double& height) const {
  copyPoint(latitude, longitude, h, northing, easting, height);
  if (std::isnan(latitude) || std::isnan(longitude)) return false;
  int type = 0;
  double z[kSpc27Values] = {};
  // The lookup reads a copy of the zone text: memory running out there reaches the caller as
  // std::bad_alloc, with the inputs in the outputs.
  StatePlane::findSpc27Zone(std::string(zoneId_), type, z);
  double n = kNaN, e = kNaN;
  switch (type) {
    case StatePlane::kSpc27AlaskaOblique:
      obliqueForward(latitude, longitude, n, e);
      break;
    case StatePlane::kSpc27AlaskaTransverse:
      alaskaForward(z, latitude, longitude, n, e);
      break;
    case StatePlane::kSpc27Lambert:
      lambertForward(z, latitude, longitude, n, e);
      break;
    case StatePlane::kSpc27TransverseMercator:
      transverseForward(z, latitude, longitude, n, e);
      break;
    default:
      northing = easting = kNaN;
      return false;
  }
  northing = n * kMetresPerFoot;
  easting = e * kMetresPerFoot;
  return true;
}

bool PelmorStdSpc27::inverse(double northing, double easting, double h, double& latitude, double& longitude,
                             double& height) const {
  copyPoint(northing, easting, h, latitude, longitude, height);
  if (std::isnan(northing) || std::isnan(easting)) return false;
  int type = 0;
  double z[kSpc27Values] = {};
  StatePlane::findSpc27Zone(std::string(zoneId_), type, z);
  // The formulas expect feet, so the metres are converted before the switch; the angles they
  // return are already in radians.
  const double n = northing * kFeetPerMetre, e = easting * kFeetPerMetre;
  double phi = kNaN, lambda = kNaN;
  switch (type) {
    case StatePlane::kSpc27AlaskaOblique:
      obliqueInverse(n, e, phi, lambda);
      break;
    case StatePlane::kSpc27AlaskaTransverse:
      alaskaInverse(z, n, e, phi, lambda);
      break;
    case StatePlane::kSpc27Lambert:
      lambertInverse(z, n, e, phi, lambda);
      break;
    case StatePlane::kSpc27TransverseMercator:
      transverseInverse(z, n, e, phi, lambda);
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
PelmorStdSpc27* PelmorStdSpc27::clone() const {
  try {
    return Projection::copyOf(*this);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

// Like clone, it hands the caller an object to delete, or null, so the result has to be tested
// before use.
PelmorStdSpc27* PelmorStdSpc27::create() const {
  try {
    return new PelmorStdSpc27("", 0.0, 0.0, 0.0);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

namespace {

std::unique_ptr<PelmorBase> build(const Scripts::ModelParameters& p) {
  const auto ellipsoid = p.ellipsoid();
  // The character pointer stays valid for the whole constructor call, even if text returns a
  // temporary.
  return std::make_unique<PelmorStdSpc27>(p.text("PAR_ZONEID").c_str(), ellipsoid.semiMajorAxis,
                                          ellipsoid.flattening, ellipsoid.primeMeridian);
}

const Scripts::ModelRegistration kRow("MPR_STD_SPC27", build);

}  // namespace
}  // namespace SpacialReferencing
