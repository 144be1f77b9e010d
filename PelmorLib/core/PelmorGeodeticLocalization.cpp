/*
 * Converts latitude and longitude on a source ellipsoid to a target system by way of a local
 * stereographic plane, and back. The constructor works out the rotation terms, slopes and
 * projection constants of both ellipsoids once. forward projects with the source constants, turns,
 * scales and shifts the point in the plane, tilts the height, and unprojects with the target
 * constants; without a target ellipsoid the plane coordinates are the result. inverse takes these
 * steps in reverse. Both projections share the centre latitudeOffset_, longitudeOffset_, and
 * angles are in radians.
 */
#include "PelmorLib/PelmorGeodeticLocalization.h"

#include <cmath>

#include "core/IterationLimits.h"
#include "core/Nan.h"
#include "core/NumericFunctions.h"

namespace SpacialReferencing {
namespace {

// Decides which aspect formula applies. The polar case is split off because the oblique formulas
// divide by the cosine of the centre's conformal latitude, which is zero at a pole.
constexpr double kAspectLimit = 1e-12;    // |sin| or |cos| of the evaluation latitude
constexpr double kOriginRadius = 0.0001;  // plane points closer to the origin are the origin
constexpr double kLatitudeTolerance = 1e-12;

bool hasEllipsoid(double a) { return a > 0.0; }  // false for NaN too

// With e = 0 the power is 1 and the result is phi itself. At phi = pi/2 the division by zero gives
// infinity, whose arctangent is pi/2, so the pole still maps to pi/2.
double conformalLatitude(double phi, double e) {
  const double sinPhi = std::sin(phi);
  const double esinPhi = e * sinPhi;
  return 2.0 * std::atan(std::sqrt((1.0 + sinPhi) / (1.0 - sinPhi) *
                                   std::pow((1.0 - esinPhi) / (1.0 + esinPhi), e))) -
         kHalfPi;
}

// tan(pi/4 - phi/2) from the sine and cosine of phi itself.
double tanQuarterPiMinusHalf(double phi) {
  const double s = std::sin(phi);
  const double c = std::cos(phi);
  return (s + c - 1.0) / (1.0 + s - c);
}

// The constant of the polar aspect, sqrt((1 + e)^(1 + e) (1 - e)^(1 - e)).
double polarFactor(double e) { return std::sqrt(std::pow(1.0 + e, 1.0 + e) * std::pow(1.0 - e, 1.0 - e)); }

bool inputUsable(double x1, double x2, double x3) { return finite2(x1, x2) && heightUsable(x3); }

}  // namespace

// latitudeOffset and longitudeOffset serve as the projection centre, evaluationNorthing and
// evaluationEasting as the plane shift. makeEllipsoid reads latitudeOffset_, so the class has to
// declare that member before source_ and target_: members are initialised in the order of
// declaration.
PelmorGeodeticLocalization::PelmorGeodeticLocalization(double latitudeOffset, double longitudeOffset,
                                                       double rotationAngle, double scaleDifference,
                                                       double evaluationNorthing, double evaluationEasting,
                                                       double verticalOffset, double inclinationNorthing,
                                                       double inclinationEasting, double sourceSemiMajorAxis,
                                                       double sourceFlattening, double sourcePrimeMeridian,
                                                       double targetSemiMajorAxis, double targetFlattening,
                                                       double targetPrimeMeridian)
    : latitudeOffset_(latitudeOffset),
      longitudeOffset_(longitudeOffset),
      rotationAngle_(rotationAngle),
      scaleDifference_(scaleDifference),
      evaluationNorthing_(evaluationNorthing),
      evaluationEasting_(evaluationEasting),
      verticalOffset_(verticalOffset),
      inclinationNorthing_(inclinationNorthing),
      inclinationEasting_(inclinationEasting),
      sourceA_(sourceSemiMajorAxis),
      sourceF_(sourceFlattening),
      sourcePm_(sourcePrimeMeridian),
      targetA_(targetSemiMajorAxis),
      targetF_(targetFlattening),
      targetPm_(targetPrimeMeridian),
      c_((1.0 + scaleDifference) * std::cos(rotationAngle)),
      d_((1.0 + scaleDifference) * std::sin(rotationAngle)),
      slopeNorthing_(std::tan(inclinationNorthing)),
      slopeEasting_(std::tan(inclinationEasting)),
      source_(makeEllipsoid(sourceSemiMajorAxis, sourceFlattening)),
      target_(makeEllipsoid(targetSemiMajorAxis, targetFlattening)) {}

PelmorGeodeticLocalization::StereographicEllipsoid PelmorGeodeticLocalization::makeEllipsoid(double a,
                                                                                             double f) const {
  StereographicEllipsoid s;
  // An axis that is zero, negative or NaN leaves s at its defaults; forward and inverse read a
  // negative e2 as no ellipsoid at that end.
  if (!hasEllipsoid(a)) return s;
  s.e2 = f * (2.0 - f);
  s.e = std::sqrt(s.e2);
  s.cosPhi0 = std::cos(latitudeOffset_);
  s.sinPhi0 = std::sin(latitudeOffset_);
  s.m0 = s.cosPhi0 / std::sqrt(1.0 - s.e2 * s.sinPhi0 * s.sinPhi0);
  // At a pole chi0 and its sine and cosine are left out, since the polar branches do not use them.
  if (std::fabs(s.cosPhi0) > kAspectLimit) {
    s.chi0 = conformalLatitude(latitudeOffset_, s.e);
    s.cosChi0 = std::cos(s.chi0);
    s.sinChi0 = std::sin(s.chi0);
  }
  return s;
}

bool PelmorGeodeticLocalization::stereographicToPlane(double a, const StereographicEllipsoid& s,
                                                      double latitude, double longitude, double& northing,
                                                      double& easting) const {
  northing = latitude;
  easting = longitude;
  if (!finite2(latitude, longitude)) return false;

  // With the centre on the equator m0 and cosChi0 are 1 and sinChi0 is 0, so the oblique formula
  // shrinks to this one. Opposite the centre the divisor is 0 and the result is not finite, which
  // forward and inverse catch later.
  if (std::fabs(s.sinPhi0) <= kAspectLimit) {  // equatorial aspect
    const double dl = longitude - longitudeOffset_;
    const double chi = conformalLatitude(latitude, s.e);
    const double A = 2.0 * a / (1.0 + std::cos(chi) * std::cos(dl));
    northing = A * std::sin(chi);
    easting = A * std::cos(chi) * std::sin(dl);
    return true;
  }
  if (std::fabs(s.cosPhi0) <= kAspectLimit) {  // polar aspect
    // A south pole centre is treated as a north pole one by mirroring: latitude and longitude
    // change sign on the way in, northing and easting on the way out.
    const double sign = s.sinPhi0 < 0.0 ? -1.0 : 1.0;
    const double phi = sign * latitude;
    const double dl = sign * longitude - sign * longitudeOffset_;
    const double esinPhi = s.e * std::sin(phi);
    const double t = tanQuarterPiMinusHalf(phi) / std::pow((1.0 - esinPhi) / (1.0 + esinPhi), 0.5 * s.e);
    const double rho = 2.0 * a * t / polarFactor(s.e);
    northing = sign * (-rho * std::cos(dl));
    easting = sign * (rho * std::sin(dl));
    return true;
  }
  const double dl = longitude - longitudeOffset_;  // oblique aspect
  const double chi = conformalLatitude(latitude, s.e);
  const double sinChi = std::sin(chi);
  const double cosChi = std::cos(chi);
  const double cosDl = std::cos(dl);
  // At the centre itself chi equals chi0 and dl is 0, so the bracket is 2, A becomes a * m0 /
  // cosChi0 and the two northing terms cancel to 0.
  const double A = 2.0 * a * s.m0 / (s.cosChi0 * (1.0 + s.sinChi0 * sinChi + s.cosChi0 * cosChi * cosDl));
  northing = A * (s.cosChi0 * sinChi - s.sinChi0 * cosChi * cosDl);
  easting = A * cosChi * std::sin(dl);
  return true;
}

bool PelmorGeodeticLocalization::stereographicToGeodetic(double a, const StereographicEllipsoid& s,
                                                         double northing, double easting, double& latitude,
                                                         double& longitude) const {
  // The inputs arrive by value, so forward can pass the same two variables as input and output.
  // Input that is not finite is handed back unchanged.
  latitude = northing;
  longitude = easting;
  if (!finite2(northing, easting)) return false;
  const double halfE = 0.5 * s.e;

  if (std::fabs(s.cosPhi0) > kAspectLimit) {  // oblique and equatorial aspects
    const double rr = northing * northing + easting * easting;
    const double rho = rr > 0.0 ? std::sqrt(rr) : 0.0;
    // Closer to the plane origin than kOriginRadius the centre itself is the answer, which avoids
    // dividing by a rho of zero.
    double chi = s.chi0;
    double lambda = longitudeOffset_;
    if (rho >= kOriginRadius) {
      // ce is the angle from the centre on the conformal sphere, solved from rho = 2R tan(ce / 2)
      // with R = a * m0 / cosChi0.
      const double ce = 2.0 * std::atan(rho * s.cosChi0 / (2.0 * a * s.m0));
      const double sinCe = std::sin(ce);
      const double cosCe = std::cos(ce);
      chi = std::asin(cosCe * s.sinChi0 + northing * sinCe * s.cosChi0 / rho);
      lambda = longitudeOffset_ +
               std::atan(easting * sinCe / (rho * s.cosChi0 * cosCe - northing * s.sinChi0 * sinCe));
    }
    // The latitude appears on both sides of the equation, so phi is refined from its own last
    // value until two steps agree within kLatitudeTolerance. On a sphere the power is 1 and the
    // first step already gives chi.
    const double T = std::tan(kQuarterPi + 0.5 * chi);
    double phi = chi;
    for (int step = 0; step < kMaxIterations; ++step) {
      const double esinPhi = s.e * std::sin(phi);
      const double next = 2.0 * std::atan(T * std::pow((1.0 + esinPhi) / (1.0 - esinPhi), halfE)) - kHalfPi;
      // A NaN chi, from an asin argument beyond 1, shows up here and ends the loop at once.
      if (!std::isfinite(next)) break;
      if (std::fabs(next - phi) <= kLatitudeTolerance) {
        latitude = next;
        longitude = lambda;
        return finite2(latitude, longitude);
      }
      phi = next;
    }
    latitude = longitude = kNaN;
    return false;
  }

  // Mirrors a south pole centre just as stereographicToPlane does; the signs in the two methods
  // have to stay in step.
  const double sign = s.sinPhi0 < 0.0 ? -1.0 : 1.0;  // polar aspect
  const double n = sign * northing;
  const double e = sign * easting;
  const double rr = n * n + e * e;
  const double rho = rr > 0.0 ? std::sqrt(rr) : 0.0;
  const double t = rho * polarFactor(s.e) / (2.0 * a);
  double phi = kHalfPi - 2.0 * std::atan(t);
  for (int step = 0; step < kMaxIterations; ++step) {
    const double esinPhi = s.e * std::sin(phi);
    const double next = kHalfPi - 2.0 * std::atan(t * std::pow((1.0 - esinPhi) / (1.0 + esinPhi), halfE));
    if (!std::isfinite(next)) break;
    if (std::fabs(next - phi) <= kLatitudeTolerance) {
      latitude = sign * next;
      // atan2(e, -n) recovers dl from northing = -rho cos(dl) and easting = rho sin(dl).
      longitude = sign * NormalizeAngle(std::atan2(e, -n) + sign * longitudeOffset_);
      return finite2(latitude, longitude);
    }
    phi = next;
  }
  latitude = longitude = kNaN;
  return false;
}

bool PelmorGeodeticLocalization::forward(double x1, double x2, double x3, double& y1, double& y2,
                                         double& y3) const {
  // The input is copied out first, so a refusal before the calculation returns it unchanged, while
  // a later failure returns NaN.
  copyPoint(x1, x2, x3, y1, y2, y3);
  if (!inputUsable(x1, x2, x3) || source_.e2 < 0.0) return false;
  double n, e;
  if (!stereographicToPlane(sourceA_, source_, x1, x2, n, e)) return false;
  double outN = evaluationNorthing_ + c_ * n + d_ * e;
  double outE = evaluationEasting_ + c_ * e - d_ * n;
  // The tilt uses n and e before the turn and shift, so it is zero at the projection centre. With
  // a northing slope of 0.00001, a point 1000 north of it rises by 0.01. A NaN height is carried
  // through as NaN.
  double outH = std::isnan(x3) ? x3 : x3 + verticalOffset_ + n * slopeNorthing_ + e * slopeEasting_;
  if (target_.e2 >= 0.0 && !stereographicToGeodetic(targetA_, target_, outN, outE, outN, outE)) {
    setNaN(y1, y2, y3);
    return false;
  }
  if (!finite2(outN, outE) || std::isinf(outH)) {
    setNaN(y1, y2, y3);
    return false;
  }
  copyPoint(outN, outE, outH, y1, y2, y3);
  return true;
}

bool PelmorGeodeticLocalization::inverse(double x1, double x2, double x3, double& y1, double& y2,
                                         double& y3) const {
  copyPoint(x1, x2, x3, y1, y2, y3);
  if (!inputUsable(x1, x2, x3) || source_.e2 < 0.0) return false;
  double n2 = x1;
  double e2 = x2;
  if (target_.e2 >= 0.0 && !stereographicToPlane(targetA_, target_, x1, x2, n2, e2)) return false;
  // The divisor is the square of the scale, so q undoes the scaling held in both c_ and d_. A
  // scaleDifference of -1 makes it zero; n and e are then not finite and the call ends in NaN.
  const double q = 1.0 / (c_ * c_ + d_ * d_);
  const double dn = n2 - evaluationNorthing_;
  const double de = e2 - evaluationEasting_;
  const double n = q * (c_ * dn - d_ * de);
  const double e = q * (c_ * de + d_ * dn);
  double latitude, longitude;
  if (!stereographicToGeodetic(sourceA_, source_, n, e, latitude, longitude)) {
    setNaN(y1, y2, y3);
    return false;
  }
  // Takes the recovered n and e, the values forward tilted with, so that the two corrections
  // cancel.
  const double h = std::isnan(x3) ? x3 : x3 - verticalOffset_ - n * slopeNorthing_ - e * slopeEasting_;
  if (std::isinf(h)) {
    setNaN(y1, y2, y3);
    return false;
  }
  copyPoint(latitude, longitude, h, y1, y2, y3);
  return true;
}

PelmorGeodeticLocalization* PelmorGeodeticLocalization::clone() const {
  return new PelmorGeodeticLocalization(*this);
}

PelmorGeodeticLocalization* PelmorGeodeticLocalization::create() const {
  return new PelmorGeodeticLocalization(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

}  // namespace SpacialReferencing
