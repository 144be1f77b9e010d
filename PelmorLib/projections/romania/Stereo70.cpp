/*
 * Converts between ETRS89 degrees and Stereo 70 metres through a conformal sphere, a plane Helmert
 * step and interpolated grid corrections. Going forward, the projected point passes through
 * Helmert and the correction found there is added. Going back, the correction found at the input
 * point is subtracted first, then Helmert and the inverse projection follow. Both projections
 * derive the same Sphere from the ellipsoid, so they undo each other only when given equal
 * ellipsoid parameters.
 */
#include "projections/romania/Stereo70.h"

#include <cmath>

namespace SpacialReferencing {
namespace {

constexpr double kPhi0 = 0.8028514559173915;     // 46 degrees
constexpr double kLambda0 = 0.4363323129985824;  // 25 degrees
constexpr double kTwoK0 = 1.9995, kFourK0 = 3.999;
constexpr double kFalseOrigin = 500000.0;
constexpr double kPi = 3.141592653589793;
constexpr double kSecondsPerRadian = 206264.80624709636;
constexpr double kRadiansPerSecond = 4.84813681109536e-06;
constexpr double kDegrees = 57.29577951308232;
constexpr double kRadians = 0.017453292519943295;
constexpr int kLatitudeSteps = 50;
constexpr double kLatitudeTolerance = 1e-6;  // seconds of arc

// The constants of the conformal sphere shared by both directions.
struct Sphere {
  double e2, e, R, n, c, chi0;

  Sphere(double a, double inverseFlattening) {
    const double f = 1.0 / inverseFlattening;
    const double b = (1.0 - f) * a;
    e2 = (a * a - b * b) / (a * a);
    e = std::sqrt(e2);
    const double s0 = std::sin(kPhi0), c0 = std::cos(kPhi0);
    const double w = 1.0 - e2 * s0 * s0;
    const double rho0 = a * (1.0 - e2) / std::pow(w, 1.5);
    const double nu0 = a / std::sqrt(w);
    R = std::sqrt(rho0 * nu0);
    n = std::sqrt(1.0 + e2 * c0 * c0 * c0 * c0 / (1.0 - e2));
    const double S1 = (1.0 + s0) / (1.0 - s0);
    const double S2 = (1.0 - e * s0) / (1.0 + e * s0);
    const double w1 = std::exp(n * std::log(S1 * std::exp(e * std::log(S2))));
    const double sinChi0 = (w1 - 1.0) / (w1 + 1.0);
    // c ties the origin to chi0: at latitude kPhi0 the forward formula also yields c * w1, so chi
    // equals chi0 and, on the central meridian, the point lands on 500000, 500000. Forward
    // multiplies by c, the inverse divides by it.
    c = (n + s0) * (1.0 - sinChi0) / ((n - s0) * (1.0 + sinChi0));
    const double w2 = c * w1;
    const double s = (w2 - 1.0) / (w2 + 1.0);
    chi0 = std::atan(s / std::sqrt(1.0 - s * s));
  }
};

}  // namespace

double Stereo_FiLa_NE::compute(double latitude, double longitude) {
  const Sphere k(a_, inverseFlattening_);
  const double s = std::sin(latitude);
  const double Sa = (1.0 + s) / (1.0 - s);
  const double Sb = (1.0 - k.e * s) / (1.0 + k.e * s);
  const double w = k.c * std::pow(Sa * std::pow(Sb, k.e), k.n);
  // Inverts w = (1 + sin chi) / (1 - sin chi): w = 3 gives sin chi = 0.5, so 30 degrees.
  const double chi = std::asin((w - 1.0) / (w + 1.0));
  const double dLambda = k.n * (longitude - kLambda0);
  // One plus the cosine of the angular distance from the origin: 2 there, which cancels the 2 in
  // kTwoK0 and leaves the scale 0.99975.
  const double B =
      1.0 + std::sin(chi) * std::sin(k.chi0) + std::cos(chi) * std::cos(k.chi0) * std::cos(dLambda);
  northing_ = kFalseOrigin +
              kTwoK0 * k.R *
                  (std::sin(chi) * std::cos(k.chi0) - std::cos(chi) * std::sin(k.chi0) * std::cos(dLambda)) /
                  B;
  easting_ = kFalseOrigin + kTwoK0 * k.R * std::cos(chi) * std::sin(dLambda) / B;
  return easting_;
}

int Stereo_NE_FiLa::compute(double northing, double easting) {
  const Sphere k(a_, inverseFlattening_);
  const double dN = northing - kFalseOrigin, dE = easting - kFalseOrigin;
  const double g = kTwoK0 * k.R * std::tan(kPi / 4 - k.chi0 / 2);
  const double h = kFourK0 * k.R * std::tan(k.chi0) + g;
  const double i = std::atan(dE / (h + dN));
  const double j = std::atan(dE / (g - dN)) - i;
  longitude_ = ((j + 2 * i + kLambda0) - kLambda0) / k.n + kLambda0;
  const double chi = k.chi0 + 2.0 * std::atan((dN - dE * std::tan(j / 2)) / (kTwoK0 * k.R));
  const double sc = std::sin(chi);
  const double psi = std::log((1.0 + sc) / (k.c * (1.0 - sc))) / (2.0 * k.n);
  double phi = 2.0 * std::atan(std::exp(psi)) - kPi / 2;
  for (int step = 0; step < kLatitudeSteps; ++step) {
    const double s = std::sin(phi);
    const double psiI =
        std::log(std::tan(phi / 2 + kPi / 4) * std::pow((1.0 - k.e * s) / (1.0 + k.e * s), k.e / 2));
    // Newton step on the isometric latitude: the factor after the difference is the reciprocal of
    // its derivative at phi. The starting phi is the spherical solution, exact when e is 0.
    const double next = phi - (psiI - psi) * (1.0 - k.e2 * s * s) * std::cos(phi) / (1.0 - k.e2);
    // A NaN never counts as settled, so it runs through all 50 steps and returns 1.
    const bool settled = std::fabs(next - phi) * kSecondsPerRadian <= kLatitudeTolerance;
    phi = next;
    if (settled) {
      latitude_ = phi;
      return 0;
    }
  }
  latitude_ = phi;
  return 1;
}

double Helmert2D::compute(double x1, double x2) {
  const double m = 1.0 + ppm_ * 1e-6;
  const double theta = rotation_ * kRadiansPerSecond;
  // Scale and rotation act about coordinate zero, not the false origin, and before the
  // translation: without rotation, 2 ppm moves 500000 m by 1 m.
  r1_ = m * (x1 * std::cos(theta) - x2 * std::sin(theta)) + t1_;
  r2_ = m * (x1 * std::sin(theta) + x2 * std::cos(theta)) + t2_;
  return r2_;
}

int ETRS89Stereo70or30::compute(double latitudeDegrees, double longitudeDegrees) {
  Stereo_FiLa_NE projection(a_, inverseFlattening_);
  projection.compute(latitudeDegrees * kRadians, longitudeDegrees * kRadians);
  Helmert2D helmert(eastingOffset_, northingOffset_, ppm_, rotation_);
  helmert.compute(projection.easting(), projection.northing());
  // The grid's x is the easting and its y the northing. A failure returns before the members are
  // written, so they keep their former values.
  Interpolation_2D correction(grid_, helmert.result1(), helmert.result2());
  if (correction.interpolate() != 0) return -1;
  easting_ = helmert.result1() + correction.first();
  northing_ = helmert.result2() + correction.second();
  return 0;
}

int Stereo70or30ETRS89::compute(double easting, double northing) {
  Interpolation_2D correction(grid_, easting, northing);
  if (correction.interpolate() != 0) return -1;
  Helmert2D helmert(eastingOffset_, northingOffset_, ppm_, rotation_);
  // The same formula as going forward, with nothing inverted here: the parameters must already
  // describe the direction from Stereo 70 to ETRS89.
  helmert.compute(easting - correction.first(), northing - correction.second());
  Stereo_NE_FiLa projection(a_, inverseFlattening_);
  // The last latitude of the iteration is the result, settled or not (inside the grid it always
  // settles in a few steps).
  projection.compute(helmert.result2(), helmert.result1());
  latitude_ = projection.latitude() * kDegrees;
  longitude_ = projection.longitude() * kDegrees;
  return 0;
}

}  // namespace SpacialReferencing
