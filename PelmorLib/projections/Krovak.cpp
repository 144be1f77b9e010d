// The Krovak oblique conic conformal projection and its modified form with the S-JTSK/05
// correction polynomial.
#include <cmath>
#include <memory>

#include "PelmorLib/PelmorKrovakObliqueConicConformal.h"
#include "PelmorLib/PelmorKrovakObliqueConicConformalV2.h"
#include "factory/ModelTable.h"
#include "projections/ModelCopies.h"
#include "projections/ProjectionMath.h"

namespace SpacialReferencing {
namespace {

// In radians: on a radius of 6.4e6 m this is about 0.06 mm.
constexpr double kLatitudeTolerance = 1e-11;
constexpr double kPoleTolerance = 1e-10;

// An aggregate of doubles filled by position in four places below. Reordering the fields without
// reordering those lists compiles and gives wrong coordinates.
struct KrovakConstants {
  double lambda0, phiP, e, B, n, r0, t0, cosAlpha, sinAlpha;
};

// On Refused the output arguments of toCone and fromCone are not written, which is why the callers
// set them to 0 first.
enum class Outcome { Done, Refused };

// The constructor's derivation, shared by both classes.
void deriveConstants(double phiC, double phiP, double kP, double alphaC, double a, double f, double& e2,
                     double& e, double& B, double& n, double& r0, double& t0, double& cosAlpha,
                     double& sinAlpha) {
  // Must come first: e2 and e are outputs that the lines below already read.
  Projection::eccentricities(f, e2, e);
  const double sinPhiC = std::sin(phiC);
  // The geometric mean of the two principal radii of curvature at the centre latitude, which sets
  // the size of the sphere. With flattening 0 it is just a.
  const double A = a * std::sqrt(1.0 - e2) / (1.0 - e2 * sinPhiC * sinPhiC);
  B = std::sqrt(1.0 + e2 * std::pow(std::cos(phiC), 4) / (1.0 - e2));
  // B is at least 1 for an ellipsoid with e2 in [0, 1), so the quotient stays within asin's range.
  const double gamma0 = std::asin(sinPhiC / B);
  const double Q = std::exp(0.5 * e * B * std::log((1.0 + e * sinPhiC) / (1.0 - e * sinPhiC)));
  // copysign picks the pole on the centre's own side. There tan(kQuarterPi + 0.5 * phiC) runs to
  // infinity or to 0, as does the tangent above it, so the quotient is replaced by its limit and Q
  // alone remains.
  if (std::fabs(phiC - std::copysign(kHalfPi, phiC)) > kPoleTolerance) {
    t0 = std::tan(kQuarterPi + 0.5 * gamma0) * Q / std::pow(std::tan(kQuarterPi + 0.5 * phiC), B);
  } else {
    t0 = Q;
  }
  // For a pseudo parallel at 78.5 degrees n is about 0.98. On the equator n is 0 and there is no
  // cone: r0 is set to 0 to avoid dividing by tan(0), and toCone and fromCone refuse each point.
  n = std::sin(phiP);
  r0 = n != 0.0 ? kP * A / std::tan(phiP) : 0.0;
  cosAlpha = std::cos(alphaC);
  sinAlpha = std::sin(alphaC);
}

// Latitude and longitude to the cone's plane (Xp to the south, Yp to the west).
Outcome toCone(const KrovakConstants& k, double phi, double lambda, double& Xp, double& Yp) {
  if (k.n == 0.0) return Outcome::Refused;
  const double es = k.e * std::sin(phi);
  // U is the latitude on the conformal sphere. The power of (1 + es) / (1 - es) removes the
  // ellipsoid's effect; with e = 0 it is 1.
  const double U = 2.0 * std::atan(k.t0 * std::pow(std::tan(0.5 * phi + kQuarterPi), k.B) /
                                   std::pow((1.0 + es) / (1.0 - es), 0.5 * k.e * k.B)) -
                   kHalfPi;
  // Positive to the west of lambda0, which makes Yp grow westwards. fromCone undoes it with the
  // same sign.
  const double V = k.B * (k.lambda0 - lambda);
  // Turns U and V into latitude T and longitude D about the cone's own axis, tilted by alphaC. The
  // negated test below also catches NaN.
  const double sinT = k.cosAlpha * std::sin(U) + k.sinAlpha * std::cos(U) * std::cos(V);
  if (!(std::fabs(sinT) <= 1.0)) return Outcome::Refused;
  const double T = std::asin(sinT);
  const double cosT = std::sqrt(1.0 - sinT * sinT);
  const double sinD = std::cos(U) * std::sin(V) / cosT;
  // Rounding may lift sinD slightly above 1, say to 1.0000000000000002, where asin would give NaN;
  // such a value is taken as 90 degrees with its sign.
  const double D = std::fabs(sinD) <= 1.0 ? std::asin(sinD) : std::copysign(kHalfPi, sinD);
  const double theta = k.n * D;
  // The distance from the apex. At T = phiP the two powers cancel and r is r0; it shrinks as T
  // nears the cone's pole.
  const double r = k.r0 * std::pow(std::tan(kQuarterPi + 0.5 * k.phiP), k.n) /
                   std::pow(std::tan(0.5 * T + kQuarterPi), k.n);
  Xp = r * std::cos(theta);
  Yp = r * std::sin(theta);
  return Outcome::Done;
}

// Runs toCone's steps backwards: polar coordinates, cone latitude and longitude, sphere,
// ellipsoid. Unlike toCone, which clamps sinD, it refuses a sine above 1.
Outcome fromCone(const KrovakConstants& k, double Xp, double Yp, double& phi, double& lambda) {
  if (k.n == 0.0) return Outcome::Refused;
  const double rr = Xp * Xp + Yp * Yp;
  // The apex has no direction, and r0 / r would divide by 0.
  if (rr == 0.0) return Outcome::Refused;
  const double r = std::sqrt(rr);
  const double D = std::atan2(Yp, Xp) / k.n;
  const double T =
      2.0 * std::atan(std::pow(k.r0 / r, 1.0 / k.n) * std::tan(kQuarterPi + 0.5 * k.phiP)) - kHalfPi;
  const double sinU = k.cosAlpha * std::sin(T) - k.sinAlpha * std::cos(T) * std::cos(D);
  if (!(std::fabs(sinU) <= 1.0)) return Outcome::Refused;
  const double U = std::asin(sinU);
  const double sinV = std::cos(T) * std::sin(D) / std::cos(U);
  if (!(std::fabs(sinV) <= 1.0)) return Outcome::Refused;
  const double V = std::asin(sinV);
  // Undoes t0 and B. What is left still contains the ellipsoid's factor, which depends on the
  // latitude sought, hence the iteration below.
  const double t = std::pow(std::tan(0.5 * U + kQuarterPi) / k.t0, 1.0 / k.B);
  // The latitude is the value the last step started from, so a centre latitude U within the
  // tolerance of 0 runs no step and gives 0, and a step that gives NaN ends the loop with the
  // last number. The step cap ends it with that value too: on an ellipsoid of flattening 0.9999
  // (a script's value is not checked) a point near the sphere's equator is still unsettled after
  // ten million steps, and the caller's thread would hang.
  double previous = 0.0;
  double current = U;
  // With flattening 0, e is 0 and B and t0 are 1, so the first step returns U up to rounding and
  // the loop ends. Otherwise each step recomputes the ellipsoid's factor from the latest latitude.
  for (int step = 0; step < kMaxIterations && std::fabs(previous - current) > kLatitudeTolerance; ++step) {
    previous = current;
    const double es = k.e * std::sin(previous);
    current = 2.0 * std::atan(t * std::pow((1.0 + es) / (1.0 - es), 0.5 * k.e)) - kHalfPi;
  }
  phi = previous;
  lambda = k.lambda0 - V / k.B;
  return Outcome::Done;
}

// The S-JTSK/05 correction (dX, dY) at the plain cone coordinates.
void modifiedKrovakCorrection(double Xp, double Yp, double& dX, double& dY) {
  constexpr double C1 = 2.946529277e-02, C2 = 2.515965696e-02, C3 = 1.193845912e-07, C4 = -4.668270147e-07,
                   C5 = 9.233980362e-12, C6 = 1.523735715e-12, C7 = 1.696780024e-18, C8 = 4.408314235e-18,
                   C9 = -8.331083518e-24, C10 = -3.689471323e-24;
  // Offsets from a fixed reference point keep the powers small. At exactly Xp = 1089000, Yp =
  // 654000 all terms but the constants vanish, giving dX = 0.0295 and dY = 0.0252.
  const double Xr = Xp - 1089000.0;
  const double Yr = Yp - 654000.0;
  const double X2 = Xr * Xr, Y2 = Yr * Yr, XY = Xr * Yr;
  const double quartic = X2 * X2 + Y2 * Y2 - 6.0 * X2 * Y2;
  // Up to the third degree, dX and dY are the real and imaginary parts of one polynomial in Xr + i
  // Yr, with coefficients C1 + i C2, C3 + i C4 and so on. The fourth-degree terms do not follow
  // that sign pattern, so don't regroup them with the rest.
  dX = C1 + C3 * Xr - C4 * Yr - 2.0 * C6 * XY + C5 * (X2 - Y2) + C7 * Xr * (X2 - 3.0 * Y2) -
       C8 * Yr * (3.0 * X2 - Y2) + 4.0 * C9 * XY * (X2 - Y2) + C10 * quartic;
  dY = C2 + C3 * Yr + C4 * Xr + 2.0 * C5 * XY + C6 * (X2 - Y2) + C8 * Xr * (X2 - 3.0 * Y2) +
       C7 * Yr * (3.0 * X2 - Y2) - 4.0 * C10 * XY * (X2 - Y2) + C9 * quartic;
}

// The refusal is tested before X and Y are used, because on a refused point they hold only the
// offsets added to zeros.
bool finishForward(Outcome outcome, double X, double Y, double& y1, double& y2, double& y3) {
  if (outcome == Outcome::Refused) return false;
  return Projection::acceptResult(X, Y, y1, y2, y3);
}

bool finishInverse(Outcome outcome, double phi, double lambda, double& y1, double& y2, double& y3) {
  if (outcome == Outcome::Refused) return false;
  return Projection::acceptResult(phi, lambda, y1, y2, y3);
}

}  // namespace

// ---- plain ----

PelmorKrovakObliqueConicConformal::PelmorKrovakObliqueConicConformal(
    double latitudeOfCentre, double longitudeOfOrigin, double azimuthOfInitialLine,
    double pseudoStandardParallel, double pseudoParallelScale, double falseEasting, double falseNorthing,
    double semiMajorAxis, double flattening, double primeMeridian)
    : phiC_(latitudeOfCentre),
      lambda0_(longitudeOfOrigin),
      alphaC_(azimuthOfInitialLine),
      phiP_(pseudoStandardParallel),
      kP_(pseudoParallelScale),
      fe_(falseEasting),
      fn_(falseNorthing),
      a_(semiMajorAxis),
      f_(flattening),
      primeMeridian_(primeMeridian) {
  // Depends on the initialiser list having set its inputs. The results are kept in members, so a
  // conversion repeats none of this work.
  deriveConstants(phiC_, phiP_, kP_, alphaC_, a_, f_, e2_, e_, B_, n_, r0_, t0_, cosAlpha_, sinAlpha_);
}

bool PelmorKrovakObliqueConicConformal::forward(double latitude, double longitude, double h, double& southing,
                                                double& westing, double& height) const {
  copyPoint(latitude, longitude, h, southing, westing, height);
  if (!Projection::bothNumbers(latitude, longitude)) return false;
  const KrovakConstants k{lambda0_, phiP_, e_, B_, n_, r0_, t0_, cosAlpha_, sinAlpha_};
  double Xp = 0.0, Yp = 0.0;
  const Outcome outcome = toCone(k, latitude, longitude, Xp, Yp);
  // Xp runs south and Yp west, so the false northing is added to the southing and the false
  // easting to the westing.
  return finishForward(outcome, Xp + fn_, Yp + fe_, southing, westing, height);
}

bool PelmorKrovakObliqueConicConformal::inverse(double southing, double westing, double h, double& latitude,
                                                double& longitude, double& height) const {
  copyPoint(southing, westing, h, latitude, longitude, height);
  if (!Projection::bothNumbers(southing, westing)) return false;
  const KrovakConstants k{lambda0_, phiP_, e_, B_, n_, r0_, t0_, cosAlpha_, sinAlpha_};
  double phi = 0.0, lambda = 0.0;
  // The offsets come off before the cone is undone, since fromCone measures radius and angle from
  // the apex.
  const Outcome outcome = fromCone(k, southing - fn_, westing - fe_, phi, lambda);
  return finishInverse(outcome, phi, lambda, latitude, longitude, height);
}

PelmorKrovakObliqueConicConformal* PelmorKrovakObliqueConicConformal::clone() const {
  return Projection::copyOf(*this);
}

PelmorKrovakObliqueConicConformal* PelmorKrovakObliqueConicConformal::create() const {
  return Projection::blankOf<PelmorKrovakObliqueConicConformal, 10>();
}

// ---- modified ----

PelmorKrovakObliqueConicConformalV2::PelmorKrovakObliqueConicConformalV2(
    double latitudeOfCentre, double longitudeOfOrigin, double azimuthOfInitialLine,
    double pseudoStandardParallel, double pseudoParallelScale, double falseEasting, double falseNorthing,
    double semiMajorAxis, double flattening, double primeMeridian)
    : phiC_(latitudeOfCentre),
      lambda0_(longitudeOfOrigin),
      alphaC_(azimuthOfInitialLine),
      phiP_(pseudoStandardParallel),
      kP_(pseudoParallelScale),
      fe_(falseEasting),
      fn_(falseNorthing),
      a_(semiMajorAxis),
      f_(flattening),
      primeMeridian_(primeMeridian) {
  deriveConstants(phiC_, phiP_, kP_, alphaC_, a_, f_, e2_, e_, B_, n_, r0_, t0_, cosAlpha_, sinAlpha_);
}

PelmorKrovakObliqueConicConformalV2::~PelmorKrovakObliqueConicConformalV2() = default;

bool PelmorKrovakObliqueConicConformalV2::forward(double latitude, double longitude, double h,
                                                  double& southing, double& westing, double& height) const {
  copyPoint(latitude, longitude, h, southing, westing, height);
  if (!Projection::bothNumbers(latitude, longitude)) return false;
  const KrovakConstants k{lambda0_, phiP_, e_, B_, n_, r0_, t0_, cosAlpha_, sinAlpha_};
  double Xp = 0.0, Yp = 0.0;
  const Outcome outcome = toCone(k, latitude, longitude, Xp, Yp);
  double dX = 0.0, dY = 0.0;
  // The polynomial is defined on the plain cone coordinates, so it runs before the offsets are
  // added, and only for a point that toCone accepted.
  if (outcome == Outcome::Done) modifiedKrovakCorrection(Xp, Yp, dX, dY);
  return finishForward(outcome, Xp - dX + fn_, Yp - dY + fe_, southing, westing, height);
}

bool PelmorKrovakObliqueConicConformalV2::inverse(double southing, double westing, double h, double& latitude,
                                                  double& longitude, double& height) const {
  copyPoint(southing, westing, h, latitude, longitude, height);
  if (!Projection::bothNumbers(southing, westing)) return false;
  const KrovakConstants k{lambda0_, phiP_, e_, B_, n_, r0_, t0_, cosAlpha_, sinAlpha_};
  const double Xp = southing - fn_;
  const double Yp = westing - fe_;
  double dX, dY;
  // Evaluated at the corrected coordinates, not the plain ones as in forward, which spares an
  // iteration. Near the reference point the correction changes by about 4.7e-7 per metre, so a
  // position off by 0.03 m alters it by some 1.4e-8 m.
  modifiedKrovakCorrection(Xp, Yp, dX, dY);
  double phi = 0.0, lambda = 0.0;
  const Outcome outcome = fromCone(k, Xp + dX, Yp + dY, phi, lambda);
  return finishInverse(outcome, phi, lambda, latitude, longitude, height);
}

PelmorKrovakObliqueConicConformalV2* PelmorKrovakObliqueConicConformalV2::clone() const {
  return Projection::copyOf(*this);
}

PelmorKrovakObliqueConicConformalV2* PelmorKrovakObliqueConicConformalV2::create() const {
  return Projection::blankOf<PelmorKrovakObliqueConicConformalV2, 0>();
}

// ---- script rows ----

namespace Scripts {
namespace {

// One builder serves both classes because their constructors take the same ten doubles in the same
// order. Easting comes before northing; a swap would compile unnoticed.
template <typename Krovak>
std::unique_ptr<PelmorBase> krovak(const ModelParameters& p) {
  const auto el = p.ellipsoid();
  return std::make_unique<Krovak>(
      p.number("PAR_LATITUDE_OF_PROJECTION_CENTRE"), p.number("PAR_LONGITUDE_OF_PROJECTION_CENTRE"),
      p.number("PAR_AZIMUTH_OF_INITIAL_LINE"), p.number("PAR_LATITUDE_OF_PSEUDO_STANDARD_PARALLEL"),
      p.number("PAR_SCALE_FACTOR_ON_PSEUDO_STANDARD_PARALLEL"), p.number("PAR_EASTING_AT_PROJECTION_CENTRE"),
      p.number("PAR_NORTHING_AT_PROJECTION_CENTRE"), el.semiMajorAxis, el.flattening, el.primeMeridian);
}

// Each row ties a script name to its own instantiation of krovak. A further variant needs a row
// here and a constructor with the same ten parameters.
const ModelRegistration kRows[] = {
    {"MPR_KROVAK_OBLIQUE_CONIC_CONFORMAL", krovak<PelmorKrovakObliqueConicConformal>},
    {"MPR_KROVAK_OBLIQUE_CONIC_CONFORMAL_V2", krovak<PelmorKrovakObliqueConicConformalV2>},
};

}  // namespace
}  // namespace Scripts
}  // namespace SpacialReferencing
