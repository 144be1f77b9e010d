/*
 * Converts between latitude and longitude and plane coordinates on one fixed ellipsoid, in radians
 * and metres. Both directions go through the conformal sphere, except at a polar origin, where a
 * closed polar formula is used and the south is computed as the mirrored north. False north and
 * east are added last in the forward direction and removed first in the inverse. Both functions
 * return true on every path, so the result does not report a position that cannot be projected.
 */
#include "Coordinates/ObliqueStereographic.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kE2 = 0.00669438006998;
// Not constexpr, since std::sqrt is not; it may be set only at start-up, so static initialisers
// elsewhere should not call these functions.
const double kE = std::sqrt(kE2);
constexpr double kTwoA = 12756274.0;
constexpr double kAspectTolerance = 1e-12;
constexpr double kAtOriginRadius = 1e-4;
constexpr double kIterationTolerance = 1e-12;
constexpr int kIterationLimit = 20;

double ConformalLatitude(double phi) {
  const double s = std::sin(phi);
  return 2 * std::atan(std::sqrt((1 + s) / (1 - s) * std::pow((1 - kE * s) / (1 + kE * s), kE))) - kPi / 2;
}

bool IsPolar(double phi0) {
  return std::fabs(phi0 - kPi / 2) <= kAspectTolerance || std::fabs(phi0 + kPi / 2) <= kAspectTolerance;
}

double PolarRadiusFactor() { return std::sqrt(std::pow(1 + kE, 1 + kE) * std::pow(1 - kE, 1 - kE)); }

// North-pole aspect; the south pole is its mirror image.
void NorthPolarForward(double k0, double phi, double dl, double& north, double& east) {
  const double s = kE * std::sin(phi);
  const double t = std::tan(kPi / 4 - phi / 2) / std::pow((1 - s) / (1 + s), kE / 2);
  const double rho = kTwoA * k0 * t / PolarRadiusFactor();
  east = rho * std::sin(dl);
  north = -rho * std::cos(dl);
}

void NorthPolarInverse(double k0, double lambda0, double dn, double de, double& phi, double& lambda) {
  const double rho = std::sqrt(dn * dn + de * de);
  const double t = rho * PolarRadiusFactor() / (kTwoA * k0);
  // The spherical latitude starts the iteration; each pass corrects it with the eccentricity term
  // at the last latitude. NaN never meets the tolerance, and the limit of 20 ends the loop.
  phi = kPi / 2 - 2 * std::atan(t);
  for (int i = 0; i < kIterationLimit; ++i) {
    const double s = kE * std::sin(phi);
    const double next = kPi / 2 - 2 * std::atan(t * std::pow((1 - s) / (1 + s), kE / 2));
    const bool done = std::fabs(next - phi) <= kIterationTolerance;
    phi = next;
    if (done) break;
  }
  lambda = lambda0 + std::atan2(de, -dn);
  // One turn is enough as long as lambda0 itself lies within -pi..pi.
  if (lambda > kPi) lambda -= 2 * kPi;
  if (lambda < -kPi) lambda += 2 * kPi;
}

}  // namespace

bool ObliqueStereographicForward(double phi0, double lambda0, double k0, double fn, double fe, double phi,
                                 double lambda, double& north, double& east) {
  const double dl = lambda - lambda0;
  if (IsPolar(phi0) && std::fabs(phi0) >= kAspectTolerance) {
    double n = 0, e = 0;
    if (phi0 >= 0) {
      NorthPolarForward(k0, phi, dl, n, e);
    } else {
      // Mirroring negates latitude, longitude difference and both plane coordinates. The offsets
      // are added after it, so they keep their own sign.
      NorthPolarForward(k0, -phi, -dl, n, e);
      n = -n;
      e = -e;
    }
    north = n + fn;
    east = e + fe;
    return true;
  }
  const double chi = ConformalLatitude(phi);
  if (std::fabs(phi0) < kAspectTolerance) {
    const double a = kTwoA * k0 / (1 + std::cos(chi) * std::cos(dl));
    east = a * std::cos(chi) * std::sin(dl) + fe;
    north = a * std::sin(chi) + fn;
    return true;
  }
  const double s0 = std::sin(phi0);
  const double m0 = std::cos(phi0) / std::sqrt(1 - kE2 * s0 * s0);
  const double chi0 = ConformalLatitude(phi0);
  // At the origin the bracket is 2, which leaves half of kTwoA times k0 * m0 / cos(chi0). At the
  // point opposite the origin it is 0.
  const double a =
      kTwoA * k0 * m0 /
      (std::cos(chi0) * (1 + std::sin(chi0) * std::sin(chi) + std::cos(chi0) * std::cos(chi) * std::cos(dl)));
  east = a * std::cos(chi) * std::sin(dl) + fe;
  north = a * (std::cos(chi0) * std::sin(chi) - std::sin(chi0) * std::cos(chi) * std::cos(dl)) + fn;
  return true;
}

bool ObliqueStereographicInverse(double phi0, double lambda0, double k0, double fn, double fe, double north,
                                 double east, double& phi, double& lambda) {
  const double dn = north - fn;
  const double de = east - fe;
  // An equatorial origin needs no branch here: chi0 is 0 and m0 is 1, and the general formulas
  // divide by neither sin(phi0) nor sin(chi0).
  if (IsPolar(phi0)) {
    if (phi0 >= 0) {
      NorthPolarInverse(k0, lambda0, dn, de, phi, lambda);
    } else {
      NorthPolarInverse(k0, -lambda0, -dn, -de, phi, lambda);
      phi = -phi;
      lambda = -lambda;
    }
    return true;
  }
  const double rho = std::sqrt(dn * dn + de * de);
  const double chi0 = ConformalLatitude(phi0);
  const double s0 = std::sin(phi0);
  const double m0 = std::cos(phi0) / std::sqrt(1 - kE2 * s0 * s0);
  const double k = kTwoA * k0 * m0;
  double chi = chi0;
  // Stands for a position within 0.1 mm of the origin, where the formulas below would divide by a
  // rho near 0.
  lambda = lambda0;
  // Written so that a NaN position stays NaN instead of landing on the origin.
  if (!(rho < kAtOriginRadius)) {
    // The angular distance from the origin on the conformal sphere; dn / rho and de / rho give the
    // direction.
    const double ce = 2 * std::atan(rho * std::cos(chi0) / k);
    chi = std::asin(std::cos(ce) * std::sin(chi0) + dn * std::sin(ce) * std::cos(chi0) / rho);
    // atan2, not the arctangent of the quotient: with an origin a few kilometres from a pole, a
    // point beyond the pole has a negative denominator, and the quotient alone would put it half
    // a turn of longitude away.
    lambda = lambda0 + std::atan2(de * std::sin(ce),
                                  rho * std::cos(chi0) * std::cos(ce) - dn * std::sin(chi0) * std::sin(ce));
  }
  // chi is still the conformal latitude. The loop looks for the geographic latitude belonging to
  // it, keeping chi fixed and starting from it because the two differ little.
  phi = chi;
  for (int i = 0; i < kIterationLimit; ++i) {
    const double s = kE * std::sin(phi);
    const double next =
        2 * std::atan(std::tan(kPi / 4 + chi / 2) * std::pow((1 + s) / (1 - s), kE / 2)) - kPi / 2;
    const bool done = std::fabs(next - phi) <= kIterationTolerance;
    phi = next;
    if (done) break;
  }
  return true;
}
