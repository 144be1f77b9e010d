/*
 * Converts latitude and longitude to plane coordinates by power series around the origin, and back
 * by a Newton search on the same series. The constructor reduces the ellipsoid, scale and origin
 * latitude to fixed coefficients, which the conversions read but never change. A point first
 * becomes two lengths, S along the meridian and U along the parallel, and the polynomials bend
 * these into northing and easting. The forward direction makes one such pass; the inverse makes up
 * to five per step, one for the residual and four for the derivatives.
 */
#include "PelmorLib/PelmorStereographicLebanon.h"

#include <cmath>
#include <memory>

#include "factory/ModelBuilders.h"
#include "factory/ModelTable.h"
#include "projections/ModelCopies.h"
#include "projections/ProjectionMath.h"

namespace SpacialReferencing {
namespace {

constexpr double kResidual = 1e-4;        // metres, both grid coordinates
// About 6 m on the ground: small enough for the series to be nearly linear across it, large enough
// that the difference of two coordinates is not lost in rounding.
constexpr double kDerivativeStep = 1e-6;  // rad, for the Jacobian by central differences

}  // namespace

PelmorStereographicLebanon::PelmorStereographicLebanon(double latitudeOfOrigin, double longitudeOfOrigin,
                                                       double scaleFactor, double falseEasting,
                                                       double falseNorthing, double semiMajorAxis,
                                                       double flattening, double primeMeridian)
    : PelmorNaturalOrigin(latitudeOfOrigin, longitudeOfOrigin, scaleFactor, falseEasting, falseNorthing,
                          semiMajorAxis, flattening, primeMeridian) {
  e2_ = Projection::eccentricitySquared(f_);
  const double S2 = std::sin(phi0_) * std::sin(phi0_);
  const double w = 1.0 - e2_ * S2;
  ak_ = a_ * k0_;
  // nu0k_ and rho0k_ are the radii of curvature at the origin across and along the meridian, both
  // scaled by k0. They set the size of every coefficient and give the inverse its first guess.
  nu0k_ = ak_ / std::sqrt(w);
  rho0k_ = (1.0 - e2_) * nu0k_ / w;
  const double T = std::tan(phi0_), T2 = T * T, T4 = T2 * T2, E = e2_;
  // V is one over a length and Q one over a length squared, so each coefficient must carry enough
  // of them to cancel all but one of the lengths in its term: x_[2] multiplies U^3 S, four
  // lengths, and holds V * Q. T grows without bound toward a pole, so the origin has to lie well
  // away from one.
  const double V = 1.0 / nu0k_, Q = 1.0 / (nu0k_ * rho0k_), Q2 = Q * Q;
  x_[0] = Q / 4.0;
  x_[1] = (1.0 - 2.0 * T2 + 2.0 * E * S2) * Q / 12.0;
  x_[2] = -T * (1.0 + 4.0 * T2 + 4.0 * E * (2.0 - 3.0 * S2)) * V * Q / 12.0;
  x_[3] = Q2 / 24.0;
  x_[4] = -(12.0 * T4 + 11.0 * T2 - 1.0) * Q2 / 24.0;
  x_[5] = (2.0 * T4 - 11.0 * T2 + 2.0) * Q2 / 240.0;
  x_[6] = -T * (24.0 * T4 + 34.0 * T2 + 7.0) * V * Q2 / 36.0;
  x_[7] = T * (8.0 * T4 - 29.0 * T2 - 7.0) * V * Q2 / 240.0;
  y_[0] = T * V / 2.0;
  y_[1] = Q / 12.0;
  y_[2] = (1.0 + 2.0 * T2 - 2.0 * E * S2) * Q / 4.0;
  y_[3] = T * (5.0 + 4.0 * T2 - 8.0 * E + 4.0 * E * S2) * V * Q / 8.0;
  y_[4] = T * (2.0 - T2 + 4.0 * E - 3.0 * E * S2) * V * Q / 24.0;
  y_[5] = Q2 / 120.0;
  y_[6] = (12.0 * T4 + 19.0 * T2 + 5.0) * Q2 / 24.0;
  y_[7] = -(6.0 * T4 - 5.0 * T2 - 2.0) * Q2 / 48.0;
  y_[8] = T * (24.0 * T4 + 46.0 * T2 + 23.0) * V * Q2 / 48.0;
  y_[9] = -T * (24.0 * T4 + 2.0 * T2 - 17.0) * V * Q2 / 96.0;
  y_[10] = T * (2.0 * T4 - 26.0 * T2 + 17.0) * V * Q2 / 1440.0;
}

// S along the meridian (mean-latitude radius with its cubic correction) and U along the parallel,
// both scaled by k0. The cubic term is e^2 times cubicAxis: the forward takes the semi-major axis,
// the inverse the axis times k0; with k0 near 1 the two differ by far less than the inverse's
// 0.1 mm residual.
void PelmorStereographicLebanon::arcs(double phi, double lambda, double cubicAxis, double& S, double& U) const {
  const double dPhi = phi - phi0_;
  const double sm = std::sin(0.5 * (phi0_ + phi));
  const double wm = 1.0 - e2_ * sm * sm;
  const double rhoMk = (1.0 - e2_) / std::sqrt(wm) * ak_ / wm;
  // phi0_ + phi is twice the mean latitude, so the cosine follows the curvature of the meridian
  // radius there. The correction grows with the cube of dPhi and vanishes at the origin latitude.
  S = dPhi * (rhoMk + e2_ * cubicAxis * std::cos(phi0_ + phi) * dPhi * dPhi / 8.0);
  const double s = std::sin(phi);
  // The parallel's radius is taken at the point's own latitude, not the origin's. U is linear in
  // the longitude difference, so a longitude one full turn away from lambda0_'s range gives a
  // distant point, not the same one.
  U = ak_ / std::sqrt(1.0 - e2_ * s * s) * std::cos(phi) * (lambda - lambda0_);
}

void PelmorStereographicLebanon::polynomials(double S, double U, double& northing, double& easting) const {
  const double S2 = S * S, S3 = S2 * S, S4 = S2 * S2, S5 = S4 * S;
  const double U2 = U * U, U3 = U2 * U, U4 = U2 * U2, U5 = U4 * U, U6 = U4 * U2;
  // Easting has only odd powers of U and northing only even ones, so points mirrored about the
  // central meridian share a northing and have opposite eastings. On that meridian U is 0 and
  // northing is S plus a small stretch: with radii near 6370 km and S = 100 km, the y_[1] term
  // adds about 2 m.
  easting = U + x_[0] * U * S2 + x_[1] * U3 + x_[2] * U3 * S + x_[3] * U * S4 + x_[4] * U3 * S2 + x_[5] * U5 +
            x_[6] * U3 * S3 + x_[7] * U5 * S;
  northing = S + y_[0] * U2 + y_[1] * S3 + y_[2] * S * U2 + y_[3] * S2 * U2 + y_[4] * U4 + y_[5] * S5 +
             y_[6] * S3 * U2 + y_[7] * S * U4 + y_[8] * S4 * U2 + y_[9] * S2 * U4 + y_[10] * U6;
}

// Lets the search work in offsets from the origin; forward goes to arcs directly with full
// coordinates.
void PelmorStereographicLebanon::grid(double dPhi, double dLambda, double& northing, double& easting) const {
  double S, U;
  arcs(phi0_ + dPhi, lambda0_ + dLambda, ak_, S, U);
  polynomials(S, U, northing, easting);
}

bool PelmorStereographicLebanon::forward(double latitude, double longitude, double h, double& northing,
                                         double& easting, double& height) const {
  copyPoint(latitude, longitude, h, northing, easting, height);
  if (!Projection::bothNumbers(latitude, longitude)) return false;
  double S, U, n, e;
  arcs(latitude, longitude, a_, S, U);
  polynomials(S, U, n, e);
  return Projection::acceptResult(n, e, northing, easting, height);
}

bool PelmorStereographicLebanon::inverse(double northing, double easting, double h, double& latitude,
                                         double& longitude, double& height) const {
  copyPoint(northing, easting, h, latitude, longitude, height);
  if (!Projection::bothNumbers(northing, easting)) return false;
  double dPhi = northing / rho0k_;
  // A rough start is enough. Leaving out the cosine of the latitude makes this offset too small,
  // about half the true one near 60 degrees, and the first Newton step makes up most of the
  // difference.
  double dLambda = easting / nu0k_;
  for (int step = 0; step < kMaxIterations; ++step) {
    double n, e;
    grid(dPhi, dLambda, n, e);
    const double rN = northing - n, rE = easting - e;
    // Settled, or a residual that is no number (NaN ends the search with what it has).
    if (!(std::fabs(rN) > kResidual || std::fabs(rE) > kResidual)) {
      return Projection::acceptResult(phi0_ + dPhi, lambda0_ + dLambda, latitude, longitude, height);
    }
    double nPlus, ePlus, nMinus, eMinus;
    // Two points either side of the current one for each unknown give the four partial
    // derivatives, in metres per radian.
    grid(dPhi + kDerivativeStep, dLambda, nPlus, ePlus);
    grid(dPhi - kDerivativeStep, dLambda, nMinus, eMinus);
    const double dNdPhi = (nPlus - nMinus) / (2.0 * kDerivativeStep);
    const double dEdPhi = (ePlus - eMinus) / (2.0 * kDerivativeStep);
    grid(dPhi, dLambda + kDerivativeStep, nPlus, ePlus);
    grid(dPhi, dLambda - kDerivativeStep, nMinus, eMinus);
    const double dNdLambda = (nPlus - nMinus) / (2.0 * kDerivativeStep);
    const double dEdLambda = (ePlus - eMinus) / (2.0 * kDerivativeStep);
    const double det = dNdPhi * dEdLambda - dNdLambda * dEdPhi;
    // Solves the two linear equations by Cramer's rule, with both corrections taken from the same
    // residuals. With no cross terms and 6 370 000 m per radian, a 63.7 m northing residual moves
    // dPhi by 1e-5. A zero determinant leaves the offsets as they are, so the remaining steps
    // repeat the same point until the cap ends the search.
    if (det != 0.0) {
      dPhi += (dEdLambda * rN - dNdLambda * rE) / det;
      dLambda += (dNdPhi * rE - dEdPhi * rN) / det;
    }
  }
  // No progress (det = 0, or far outside the grid's area) within the step cap.
  return Projection::fail(latitude, longitude, height);
}

PelmorStereographicLebanon* PelmorStereographicLebanon::clone() const { return Projection::copyOf(*this); }

PelmorStereographicLebanon* PelmorStereographicLebanon::create() const {
  return Projection::blankOf<PelmorStereographicLebanon>();
}

namespace Scripts {
namespace {

const ModelRegistration kRows[] = {
    {"MPR_STEREOGRAPHIC_LEBANON", naturalOriginModel<PelmorStereographicLebanon>}};

}  // namespace
}  // namespace Scripts
}  // namespace SpacialReferencing
