// Transverse Mercator in the USGS series form: one zone, its south-orientated twin and the
// multi-zone family.
#include <cmath>
#include <memory>

#include "PelmorLib/PelmorTransverseMercator.h"
#include "PelmorLib/PelmorTransverseMercatorMultiZonal.h"
#include "PelmorLib/PelmorTransverseMercatorSouthOrientated.h"
#include "factory/ModelBuilders.h"
#include "factory/ModelTable.h"
#include "projections/ProjectionMath.h"

namespace SpacialReferencing {
namespace {

constexpr double kPoleTolerance = 1e-12;
constexpr double kMaxZoneOffset = 1e9;  // keeps the zone number inside a 32-bit integer

TransverseMercatorSeries makeSeries(double k0, double fn, double a, double f, double primeMeridian) {
  TransverseMercatorSeries s;
  s.a = a;
  s.e2 = Projection::eccentricitySquared(f);
  s.secondE2 = s.e2 / (1.0 - s.e2);
  s.thirdFlattening = f / (2.0 - f);
  s.k0 = k0;
  s.falseNorthing = fn;
  s.primeMeridian = primeMeridian;
  const double e2 = s.e2, e4 = e2 * e2, e6 = e4 * e2;
  // The same series as meridianArc and footpointLatitude, with the coefficients kept.
  s.arc[0] = 1.0 - e2 / 4.0 - 3.0 * e4 / 64.0 - 5.0 * e6 / 256.0;
  s.arc[1] = 3.0 * e2 / 8.0 + 3.0 * e4 / 32.0 + 45.0 * e6 / 1024.0;
  s.arc[2] = 15.0 * e4 / 256.0 + 45.0 * e6 / 1024.0;
  s.arc[3] = 35.0 * e6 / 3072.0;
  const double n = s.thirdFlattening, n2 = n * n, n3 = n2 * n, n4 = n2 * n2;
  s.footpoint[0] = 3.0 * n / 2.0 - 27.0 * n3 / 32.0;
  s.footpoint[1] = 21.0 * n2 / 16.0 - 55.0 * n4 / 32.0;
  s.footpoint[2] = 151.0 * n3 / 96.0;
  s.footpoint[3] = 1097.0 * n4 / 512.0;
  return s;
}

// sin 2x, sin 4x, sin 6x, sin 8x from sin x and cos x by angle addition (no further sin calls).
void evenSines(double s, double c, double out[4]) {
  double cos2 = c * c - s * s;
  double sin2 = 2.0 * s * c;
  double cosB = cos2, sinB = sin2;
  out[0] = sin2;
  for (int k = 1; k < 4; ++k) out[k] = addAngle(cos2, sin2, cosB, sinB);
}

double arcFromSines(const TransverseMercatorSeries& s, double phi, const double sines[4]) {
  return s.a * (s.arc[0] * phi - s.arc[1] * sines[0] + s.arc[2] * sines[1] - s.arc[3] * sines[2]);
}

bool seriesForward(const TransverseMercatorSeries& s, double lambda0, double fe, double M0, double latitude,
                   double longitude, double& northing, double& easting, double& height) {
  const double sinPhi = std::sin(latitude);
  const double cosPhi = std::cos(latitude);
  double sines[4];
  evenSines(sinPhi, cosPhi, sines);
  const double M = arcFromSines(s, latitude, sines);
  if (cosPhi == 0.0) {
    return Projection::accept(s.falseNorthing + s.k0 * (M - M0), fe, northing, easting, height);
  }
  const double dLambda = (longitude + s.primeMeridian) - lambda0;
  const double nu = s.a / std::sqrt(1.0 - s.e2 * sinPhi * sinPhi);
  const double tanPhi = sinPhi / cosPhi;
  const double T = tanPhi * tanPhi;
  const double C = s.secondE2 * cosPhi * cosPhi;
  const double A = dLambda * cosPhi;
  const double A2 = A * A;
  const double ep2 = s.secondE2;
  const double n =
      s.falseNorthing +
      s.k0 * (M - M0 +
              nu * tanPhi * A2 *
                  (0.5 + A2 * ((5.0 - T + 9.0 * C + 4.0 * C * C) / 24.0 +
                               A2 * (61.0 - 58.0 * T + T * T + 600.0 * C - 330.0 * ep2) / 720.0)));
  const double e =
      fe +
      s.k0 * nu * A *
          (1.0 + A2 * ((1.0 - T + C) / 6.0 + A2 * (5.0 - 18.0 * T + T * T + 72.0 * C - 58.0 * ep2) / 120.0));
  return Projection::accept(n, e, northing, easting, height);
}

bool seriesInverse(const TransverseMercatorSeries& s, double lambda0, double fe, double M0, double northing,
                   double easting, double& latitude, double& longitude, double& height) {
  const double dN = northing - s.falseNorthing;
  const double mu = (M0 + dN / s.k0) / (s.a * s.arc[0]);
  double sines[4];
  evenSines(std::sin(mu), std::cos(mu), sines);
  const double phi1 = mu + s.footpoint[0] * sines[0] + s.footpoint[1] * sines[1] + s.footpoint[2] * sines[2] +
                      s.footpoint[3] * sines[3];
  if (std::fabs(std::copysign(kHalfPi, phi1) - phi1) < kPoleTolerance) {
    // Every meridian meets at the pole; the central one is returned in the caller's reference.
    return Projection::accept(std::copysign(kHalfPi, dN), lambda0 - s.primeMeridian, latitude, longitude,
                              height);
  }
  const double sinPhi = std::sin(phi1);
  const double cosPhi = std::cos(phi1);
  const double w = 1.0 - s.e2 * sinPhi * sinPhi;
  const double nu = s.a / std::sqrt(w);
  const double nuOverRho = w / (1.0 - s.e2);
  const double tanPhi = sinPhi / cosPhi;
  const double T = tanPhi * tanPhi;
  const double C = s.secondE2 * cosPhi * cosPhi;
  const double ep2 = s.secondE2;
  const double D = (easting - fe) / (nu * s.k0);
  const double D2 = D * D;
  const double phi =
      phi1 - nuOverRho * tanPhi * D2 *
                 (0.5 - D2 * ((5.0 + 3.0 * T + 10.0 * C - 4.0 * C * C - 9.0 * ep2) / 24.0 -
                              D2 * (61.0 + 90.0 * T + 298.0 * C + 45.0 * T * T - 252.0 * ep2 - 3.0 * C * C) /
                                  720.0));
  const double lambda =
      lambda0 +
      D *
          (1.0 - D2 * ((1.0 + 2.0 * T + C) / 6.0 -
                       D2 * (5.0 - 2.0 * C + 28.0 * T - 3.0 * C * C + 8.0 * ep2 + 24.0 * T * T) / 120.0)) /
          cosPhi -
      s.primeMeridian;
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
    : phi0_(latitudeOfOrigin),
      lambda0_(longitudeOfOrigin),
      k0_(scaleFactor),
      fe_(falseEasting),
      fn_(falseNorthing),
      a_(semiMajorAxis),
      f_(flattening),
      primeMeridian_(primeMeridian),
      series_(makeSeries(scaleFactor, falseNorthing, semiMajorAxis, flattening, primeMeridian)),
      M0_(meridianArc(semiMajorAxis, series_.e2, latitudeOfOrigin)) {}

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

PelmorTransverseMercator* PelmorTransverseMercator::clone() const {
  return new PelmorTransverseMercator(*this);
}

PelmorTransverseMercator* PelmorTransverseMercator::create() const {
  return new PelmorTransverseMercator(0, 0, 0, 0, 0, 0, 0, 0);
}

PelmorTransverseMercatorSouthOrientated* PelmorTransverseMercatorSouthOrientated::clone() const {
  return new PelmorTransverseMercatorSouthOrientated(*this);
}

PelmorTransverseMercatorSouthOrientated* PelmorTransverseMercatorSouthOrientated::create() const {
  return new PelmorTransverseMercatorSouthOrientated(0, 0, 0, 0, 0, 0, 0, 0);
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
      M0_(meridianArc(semiMajorAxis, series_.e2, latitudeOfOrigin)) {}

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
  return new PelmorTransverseMercatorMultiZonal(*this);
}

PelmorTransverseMercatorMultiZonal* PelmorTransverseMercatorMultiZonal::create() const {
  return new PelmorTransverseMercatorMultiZonal(0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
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
