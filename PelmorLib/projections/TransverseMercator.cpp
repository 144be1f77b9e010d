// Transverse Mercator by Krüger's series in the third flattening to n^6 (Karney 2011, "Transverse
// Mercator with an accuracy of a few nanometers"): one zone, its south-orientated twin and the
// multi-zone family.
#include <cmath>
#include <memory>

#include "PelmorLib/PelmorTransverseMercator.h"
#include "PelmorLib/PelmorTransverseMercatorMultiZonal.h"
#include "PelmorLib/PelmorTransverseMercatorSouthOrientated.h"
#include "factory/ModelBuilders.h"
#include "factory/ModelTable.h"
#include "projections/ModelCopies.h"
#include "projections/ProjectionMath.h"

namespace SpacialReferencing {
namespace {

// The two series run in a clone built for processors with fused multiply-add (x86-64
// since 2013), chosen once when the library loads, besides the plain build for the others: the
// Clenshaw steps and the inline sine, cosine and arctangent are chains of multiply-adds.
#if defined(__x86_64__) && defined(__GNUC__) && defined(__ELF__)
#define PELMOR_SERIES_CLONES __attribute__((target_clones("default", "fma")))
#else
#define PELMOR_SERIES_CLONES
#endif

constexpr double kPoleTolerance = 1e-12;  // radians of the sphere: some micrometres from the pole
constexpr double kMaxZoneOffset = 1e9;  // keeps the zone number inside a 32-bit integer

TransverseMercatorSeries makeSeries(double k0, double fn, double a, double f, double primeMeridian,
                                    double orientation = 1.0) {
  TransverseMercatorSeries s;
  s.orientation = orientation;
  s.a = a;
  s.e = std::sqrt(Projection::eccentricitySquared(f));
  s.k0 = k0;
  s.falseNorthing = fn;
  s.primeMeridian = primeMeridian;
  const double n = f / (2.0 - f);
  s.thirdFlattening = n;
  const double n2 = n * n;
  s.rectifyingRadius = a / (1.0 + n) * (1.0 + n2 * (1.0 / 4 + n2 * (1.0 / 64 + n2 / 256)));
  s.inverseScale = 1.0 / (k0 * s.rectifyingRadius);
  // Each row holds alpha_j / n^j as a polynomial in n (Karney 2011, eqs. 35 and 36).
  static const double kAlpha[6][6] = {
      {1.0 / 2, -2.0 / 3, 5.0 / 16, 41.0 / 180, -127.0 / 288, 7891.0 / 37800},
      {13.0 / 48, -3.0 / 5, 557.0 / 1440, 281.0 / 630, -1983433.0 / 1935360, 0},
      {61.0 / 240, -103.0 / 140, 15061.0 / 26880, 167603.0 / 181440, 0, 0},
      {49561.0 / 161280, -179.0 / 168, 6601661.0 / 7257600, 0, 0, 0},
      {34729.0 / 80640, -3418889.0 / 1995840, 0, 0, 0, 0},
      {212378941.0 / 319334400, 0, 0, 0, 0, 0},
  };
  static const double kBeta[6][6] = {
      {1.0 / 2, -2.0 / 3, 37.0 / 96, -1.0 / 360, -81.0 / 512, 96199.0 / 604800},
      {1.0 / 48, 1.0 / 15, -437.0 / 1440, 46.0 / 105, -1118711.0 / 3870720, 0},
      {17.0 / 480, -37.0 / 840, -209.0 / 4480, 5569.0 / 90720, 0, 0},
      {4397.0 / 161280, -11.0 / 504, -830251.0 / 7257600, 0, 0, 0},
      {4583.0 / 161280, -108847.0 / 3991680, 0, 0, 0, 0},
      {20648693.0 / 638668800, 0, 0, 0, 0, 0},
  };
  double power = n;
  for (int j = 0; j < 6; ++j, power *= n) {
    s.alpha[j] = power * Projection::polynomial(kAlpha[j], n);
    s.beta[j] = power * Projection::polynomial(kBeta[j], n);
  }
  s.toGeodetic = Projection::conformalLatitudeSeries(f);
  return s;
}

// sinh and cosh of v = e atanh(e x) for |x| <= 1. Up to e = 0.1 (|v| below 0.01) by series, sinh
// to v^5 and cosh to v^6 (remainders below 1e-17 relative for the earth's e, and below 1e-17
// absolute up to e = 0.1); beyond, by the library.
void sinhCoshEAtanhE(double e, double x, double& sinhV, double& coshV) {
  const double v = Projection::eAtanhE(e, x);
  if (!(e <= 0.1)) {
    sinhV = std::sinh(v);
    coshV = std::cosh(v);
    return;
  }
  const double v2 = v * v;
  sinhV = v * (1.0 + v2 * (1.0 / 6 + v2 * (1.0 / 120)));
  coshV = 1.0 + v2 * (1.0 / 2 + v2 * (1.0 / 24 + v2 * (1.0 / 720)));
}

// sum c_j sin(2j (x + i y)) for j = 1..6 by Clenshaw's recurrence, from sin, cos 2x and sinh,
// cosh 2y; the real part to re, the imaginary to im. Each step adds its constant to y_{k+2} first,
// off the chain of dependent operations.
void complexSineSum(const double (&c)[6], double sin2x, double cos2x, double sinh2y, double cosh2y, double& re,
                    double& im) {
  // 2 cos(2z) and sin(2z) for z = x + i y.
  const double ar = 2.0 * cos2x * cosh2y, ai = -2.0 * sin2x * sinh2y;
  double yr = c[5], yi = 0.0, zr = 0.0, zi = 0.0;  // y_{k+1}, y_{k+2}
  for (int k = 4; k >= 0; --k) {
    const double nr = (ar * yr + (c[k] - zr)) - ai * yi;
    const double ni = ar * yi + (ai * yr - zi);
    zr = yr;
    zi = yi;
    yr = nr;
    yi = ni;
  }
  const double sr = sin2x * cosh2y, si = cos2x * sinh2y;
  re = yr * sr - yi * si;
  im = yr * si + yi * sr;
}

// The same sum as (P(u) - P(v)) / 2i with P(w) = sum c_j w^j, u = e^{2iz} = e^{-2y} (cos 2x +
// i sin 2x) and v = e^{-2iz} = e^{2y} (cos 2x - i sin 2x), given e^{2y} and e^{-2y}: the powers of
// w come by squaring, so the dependent chain is three complex products where the recurrence is
// five steps, and u and v go through the same instructions as the two lanes of a vector.
void complexSineSumByPowers(const double (&c)[6], double sin2x, double cos2x, double exp2y, double expMinus2y,
                            double& re, double& im) {
  typedef double Lanes __attribute__((vector_size(16)));  // u in the first lane, v in the second
  struct Complex {
    Lanes r, i;
  };
  const auto times = [](const Complex& a, const Complex& b) {
    return Complex{a.r * b.r - a.i * b.i, a.r * b.i + a.i * b.r};
  };
  const Complex w{Lanes{expMinus2y * cos2x, exp2y * cos2x}, Lanes{expMinus2y * sin2x, -exp2y * sin2x}};
  const Complex w2 = times(w, w), w3 = times(w2, w), w4 = times(w2, w2);
  const Complex a{c[0] + c[1] * w.r, c[1] * w.i}, b{c[2] + c[3] * w.r, c[3] * w.i};
  const Complex e = times(w, Complex{c[4] + c[5] * w.r, c[5] * w.i});
  const Complex wa = times(w, a), w3b = times(w3, b), w4e = times(w4, e);
  const Lanes pr = (wa.r + w3b.r) + w4e.r, pi = (wa.i + w3b.i) + w4e.i;
  // (P(u) - P(v)) / 2i
  re = 0.5 * (pi[0] - pi[1]);
  im = -0.5 * (pr[0] - pr[1]);
}

// The rectifying latitude of a point on the central meridian times A: its meridian arc.
double meridianArcOf(const TransverseMercatorSeries& s, double latitude) {
  const double sinPhi = std::sin(latitude), cosPhi = std::cos(latitude);
  // tan of the conformal latitude (Karney 2011, eqs. 7-9), then sin and cos of twice it.
  const double sigma = std::sinh(s.e * std::atanh(s.e * sinPhi));
  const double taup = sinPhi * std::sqrt(1.0 + sigma * sigma) - sigma;  // times cos phi
  const double r2 = taup * taup + cosPhi * cosPhi;
  const double chi = std::atan2(taup, cosPhi);
  return s.rectifyingRadius * (chi + Projection::sineSum(s.alpha, 2.0 * taup * cosPhi / r2, (cosPhi * cosPhi - taup * taup) / r2));
}

PELMOR_SERIES_CLONES bool seriesForward(const TransverseMercatorSeries& s, double lambda0, double fe, double M0, double latitude,
                   double longitude, double& northing, double& easting, double& height) {
  double sinPhi, cosPhi, sinL, cosL;
  Projection::sinCos(latitude, sinPhi, cosPhi);
  Projection::sinCos((longitude + s.primeMeridian) - lambda0, sinL, cosL);
  // tau' cos phi: scaling by cos phi keeps the pole finite.
  double sigma, coshV;
  sinhCoshEAtanhE(s.e, sinPhi, sigma, coshV);
  const double taup = sinPhi * coshV - sigma;
  const double cosLc = cosL * cosPhi, sinLc = sinL * cosPhi;
  // The sphere's xi' and eta': tan xi' = taup / cosLc; sinh, cosh eta' = sinLc / R, Q / R with
  // R^2 = taup^2 + cosLc^2 and Q^2 = taup^2 + cos^2 phi. The double angles need only 1 / R^2.
  const double taup2 = taup * taup;
  const double Q = std::sqrt(taup2 + cosPhi * cosPhi);
  const double R2 = taup2 + cosLc * cosLc;
  const double invR = 1.0 / std::sqrt(R2);
  const double xip = Projection::arcTangent2(taup, cosLc);
  const double etap = std::copysign(std::log((std::fabs(sinLc) + Q) * invR), sinLc);
  const double invR2 = invR * invR;
  double re = 0.0, im = 0.0;
  complexSineSum(s.alpha, 2.0 * taup * cosLc * invR2, (cosLc - taup) * (cosLc + taup) * invR2,
                 2.0 * sinLc * Q * invR2, (R2 + 2.0 * sinLc * sinLc) * invR2, re, im);
  const double kA = s.k0 * s.rectifyingRadius;
  const double n = s.falseNorthing + s.orientation * (kA * (xip + re) - s.k0 * M0);
  const double e = fe + s.orientation * (kA * (etap + im));
  return Projection::accept(n, e, northing, easting, height);
}

PELMOR_SERIES_CLONES bool seriesInverse(const TransverseMercatorSeries& s, double lambda0, double fe, double M0, double northing,
                   double easting, double& latitude, double& longitude, double& height) {
  const double xi = (s.orientation * (northing - s.falseNorthing) + s.k0 * M0) * s.inverseScale;
  const double eta = s.orientation * (easting - fe) * s.inverseScale;
  double sinX, cosX, ex, invEx;
  Projection::sinCosAndExpPair(xi, eta, sinX, cosX, ex, invEx);
  const double ex2 = ex * ex, invEx2 = invEx * invEx;
  double re = 0.0, im = 0.0;
  complexSineSumByPowers(s.beta, 2.0 * sinX * cosX, (cosX - sinX) * (cosX + sinX), ex2, invEx2, re, im);
  // xi' = xi - re and eta' = eta - im by angle addition: the shifts are small.
  double sinRe, cosRe, expMinusIm, expIm;
  if (!Projection::smallSinCosAndExpPair(re, -im, sinRe, cosRe, expMinusIm, expIm)) {
    if (!Projection::smallSinCos(re, sinRe, cosRe)) Projection::sinCos(re, sinRe, cosRe);
    if (!Projection::smallExpPair(-im, expMinusIm, expIm)) Projection::expPair(-im, expMinusIm, expIm);
  }
  const double sinXi = sinX * cosRe - cosX * sinRe, cosXi = cosX * cosRe + sinX * sinRe;
  const double sinhEta = 0.5 * (ex * expMinusIm - invEx * expIm);
  // The conformal latitude chi: tan chi = sin xi' / sqrt(sinh^2 eta' + cos^2 xi').
  const double r2 = sinhEta * sinhEta + cosXi * cosXi;
  const double r = std::sqrt(r2);
  if (r < kPoleTolerance) {
    // Every meridian meets at the pole: the central meridian itself is returned, as it stands.
    return Projection::accept(std::copysign(kHalfPi, sinXi), lambda0, latitude, longitude, height);
  }
  const double chi = Projection::arcTangent2(sinXi, r);
  const double dLambda = Projection::arcTangent2(sinhEta, cosXi);
  // The double angles of chi from r^2 where they can: the series of the geodetic latitude then
  // runs while the square root is still being taken, and only its last product waits for r.
  const double sinXi2 = sinXi * sinXi;
  const double invH2 = 1.0 / (sinXi2 + r2);
  const double phi =
      Projection::geodeticFromConformal(s.toGeodetic, chi, 2.0 * sinXi * r * invH2, (r2 - sinXi2) * invH2);
  const double lambda = lambda0 + dLambda - s.primeMeridian;
  return Projection::accept(phi, lambda, latitude, longitude, height);
}

// Zone number: the nearest whole number of steps, rounded down at the half (floor of offset +
// 0.5), so that every zone is one step wide on both sides of zone 0 and an easting finds the
// zone its longitude was given in. False for offsets no zone can hold.
bool zoneOf(double offsetInSteps, int& zone) {
  const double z = std::floor(offsetInSteps + 0.5);
  if (!(std::fabs(z) < kMaxZoneOffset)) return false;
  zone = static_cast<int>(z);
  return true;
}

}  // namespace

// ---- one zone ----

PelmorTransverseMercator::PelmorTransverseMercator(double latitudeOfOrigin, double longitudeOfOrigin,
                                                   double scaleFactor, double falseEasting,
                                                   double falseNorthing, double semiMajorAxis,
                                                   double flattening, double primeMeridian)
    : PelmorTransverseMercator(latitudeOfOrigin, longitudeOfOrigin, scaleFactor, falseEasting, falseNorthing,
                               semiMajorAxis, flattening, primeMeridian, 1.0) {}

PelmorTransverseMercator::PelmorTransverseMercator(double latitudeOfOrigin, double longitudeOfOrigin,
                                                   double scaleFactor, double falseEasting,
                                                   double falseNorthing, double semiMajorAxis,
                                                   double flattening, double primeMeridian, double orientation)
    : PelmorNaturalOrigin(latitudeOfOrigin, longitudeOfOrigin, scaleFactor, falseEasting, falseNorthing,
                          semiMajorAxis, flattening, primeMeridian),
      series_(makeSeries(scaleFactor, falseNorthing, semiMajorAxis, flattening, primeMeridian, orientation)),
      M0_(meridianArcOf(series_, latitudeOfOrigin)) {}

bool PelmorTransverseMercator::forward(double latitude, double longitude, double h, double& northing,
                                       double& easting, double& height) const {
  copyPoint(latitude, longitude, h, northing, easting, height);
  if (!(k0_ > 0.0) || !finite2(latitude, longitude)) return false;
  return seriesForward(series_, lambda0_, fe_, M0_, latitude, longitude, northing, easting, height);
}

bool PelmorTransverseMercator::inverse(double northing, double easting, double h, double& latitude,
                                       double& longitude, double& height) const {
  copyPoint(northing, easting, h, latitude, longitude, height);
  if (!(k0_ > 0.0) || !finite2(northing, easting)) return false;
  return seriesInverse(series_, lambda0_, fe_, M0_, northing, easting, latitude, longitude, height);
}

PelmorTransverseMercator* PelmorTransverseMercator::clone() const { return Projection::copyOf(*this); }

PelmorTransverseMercator* PelmorTransverseMercator::create() const {
  return Projection::blankOf<PelmorTransverseMercator>();
}

PelmorTransverseMercatorSouthOrientated::PelmorTransverseMercatorSouthOrientated(
    double latitudeOfOrigin, double longitudeOfOrigin, double scaleFactor, double falseWesting,
    double falseSouthing, double semiMajorAxis, double flattening, double primeMeridian)
    : PelmorTransverseMercator(latitudeOfOrigin, longitudeOfOrigin, scaleFactor, falseWesting, falseSouthing,
                               semiMajorAxis, flattening, primeMeridian, -1.0) {}

PelmorTransverseMercatorSouthOrientated* PelmorTransverseMercatorSouthOrientated::clone() const {
  return Projection::copyOf(*this);
}

PelmorTransverseMercatorSouthOrientated* PelmorTransverseMercatorSouthOrientated::create() const {
  return Projection::blankOf<PelmorTransverseMercatorSouthOrientated, 8>();
}

// ---- multi-zone ----

PelmorTransverseMercatorMultiZonal::PelmorTransverseMercatorMultiZonal(
    double latitudeOfOrigin, double firstCentralMeridian, double centralMeridianStep, double scaleFactor,
    double firstFalseEasting, double falseEastingStep, double falseNorthing, double semiMajorAxis,
    double flattening, double primeMeridian)
    : phi0_(latitudeOfOrigin),
      lambdaInit_(firstCentralMeridian),
      lambdaStep_(centralMeridianStep),
      k0_(scaleFactor),
      feInit_(firstFalseEasting),
      feStep_(falseEastingStep),
      fn_(falseNorthing),
      a_(semiMajorAxis),
      f_(flattening),
      primeMeridian_(primeMeridian),
      series_(makeSeries(scaleFactor, falseNorthing, semiMajorAxis, flattening, primeMeridian)),
      M0_(meridianArcOf(series_, latitudeOfOrigin)) {}

bool PelmorTransverseMercatorMultiZonal::forward(double latitude, double longitude, double h,
                                                 double& northing, double& easting, double& height) const {
  copyPoint(latitude, longitude, h, northing, easting, height);
  if (!(k0_ > 0.0) || !finite2(latitude, longitude)) return false;
  int zone;
  if (!zoneOf((longitude - lambdaInit_) / lambdaStep_, zone)) return false;
  return seriesForward(series_, lambdaInit_ + zone * lambdaStep_, feInit_ + zone * feStep_, M0_, latitude,
                       longitude, northing, easting, height);
}

bool PelmorTransverseMercatorMultiZonal::inverse(double northing, double easting, double h, double& latitude,
                                                 double& longitude, double& height) const {
  copyPoint(northing, easting, h, latitude, longitude, height);
  if (!(k0_ > 0.0) || !finite2(northing, easting)) return false;
  int zone;
  if (!zoneOf((easting - feInit_) / feStep_, zone)) return false;
  return seriesInverse(series_, lambdaInit_ + zone * lambdaStep_, feInit_ + zone * feStep_, M0_, northing,
                       easting, latitude, longitude, height);
}

PelmorTransverseMercatorMultiZonal* PelmorTransverseMercatorMultiZonal::clone() const {
  return Projection::copyOf(*this);
}

PelmorTransverseMercatorMultiZonal* PelmorTransverseMercatorMultiZonal::create() const {
  return Projection::blankOf<PelmorTransverseMercatorMultiZonal, 10>();
}

// ---- script rows ----

namespace Scripts {
namespace {

std::unique_ptr<PelmorBase> multiZone(const ModelParameters& p) {
  const auto el = p.ellipsoid();
  return std::make_unique<PelmorTransverseMercatorMultiZonal>(
      p.number("PAR_LATITUDE_OF_NATURAL_ORIGIN"), p.number("PAR_LONGITUDE_OF_NATURAL_ORIGIN_INIT"),
      p.number("PAR_LONGITUDE_OF_NATURAL_ORIGIN_STEP"), p.number("PAR_SCALE_FACTOR_AT_NATURAL_ORIGIN"),
      p.number("PAR_FALSE_EASTING_INIT"), p.number("PAR_FALSE_EASTING_STEP"), p.number("PAR_FALSE_NORTHING"),
      el.semiMajorAxis, el.flattening, el.primeMeridian);
}

const ModelRegistration kRows[] = {
    {"MPR_TRANSVERSE_MERCATOR", naturalOriginModel<PelmorTransverseMercator>},
    {"MPR_TRANSVERSE_MERCATOR_SOUTH_ORIENTATED", naturalOriginModel<PelmorTransverseMercatorSouthOrientated>},
    {"MPR_TRANSVERSE_MERCATOR_MULTIZONE", multiZone},
};

}  // namespace
}  // namespace Scripts
}  // namespace SpacialReferencing
