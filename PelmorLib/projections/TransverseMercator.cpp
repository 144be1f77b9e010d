// Transverse Mercator (EPSG method 9807) in the USGS form of EPSG Guidance Note 7-2: the meridian
// arc to e^6, the forward series in A to A^6, the footpoint latitude by the rectifying-latitude
// series in e1 to e1^4 and the inverse series in D to D^6. One zone, its south-orientated twin and
// the multi-zone family.
#include <climits>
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

constexpr double kPoleTolerance = 1e-12;  // radians of footpoint latitude from the pole

// The ellipsoid and grid of one zone, as the series read them.
struct Zone {
  double lambda0, fe, fn, k0, a, e2, ep2, n, M0, primeMeridian;
};

bool seriesForward(const Zone& z, double latitude, double longitude, double& northing, double& easting,
                   double& height) {
  const double dLambda = (longitude + z.primeMeridian) - z.lambda0;  // not reduced to +-pi
  const double M = meridianArc(z.a, z.e2, latitude);
  const double cosPhi = std::cos(latitude);
  if (cosPhi == 0.0) return Projection::acceptResult(z.fn + z.k0 * (M - z.M0), z.fe, northing, easting, height);
  const double sinPhi = std::sin(latitude), tanPhi = std::tan(latitude);
  const double nu = z.a / std::sqrt(1.0 - z.e2 * sinPhi * sinPhi);
  const double T = tanPhi * tanPhi;
  const double C = z.ep2 * cosPhi * cosPhi;
  const double A = dLambda * cosPhi, A2 = A * A;
  const double n = z.fn + z.k0 * (M - z.M0 + nu * tanPhi * A2 *
                                                  (0.5 + A2 * ((5.0 - T + 9.0 * C + 4.0 * C * C) / 24.0 +
                                                               A2 * (61.0 - 58.0 * T + T * T + 600.0 * C -
                                                                     330.0 * z.ep2) / 720.0)));
  const double e = z.fe + z.k0 * nu * A *
                              (1.0 + A2 * ((1.0 - T + C) / 6.0 +
                                           A2 * (5.0 - 18.0 * T + T * T + 72.0 * C - 58.0 * z.ep2) / 120.0));
  return Projection::acceptResult(n, e, northing, easting, height);
}

bool seriesInverse(const Zone& z, double northing, double easting, double& latitude, double& longitude,
                   double& height) {
  const double e4 = z.e2 * z.e2, e6 = e4 * z.e2;
  const double M1 = z.M0 + (northing - z.fn) / z.k0;
  const double mu1 = M1 / (z.a * (1.0 - z.e2 / 4.0 - 3.0 * e4 / 64.0 - 5.0 * e6 / 256.0));
  const double phi1 = footpointLatitude(z.n, mu1);
  if (std::fabs(std::copysign(kHalfPi, phi1) - phi1) < kPoleTolerance) {
    // Every meridian meets at the pole: the central meridian itself, without the prime meridian.
    return Projection::acceptResult(std::copysign(kHalfPi, northing - z.fn), z.lambda0, latitude, longitude, height);
  }
  const double sinPhi1 = std::sin(phi1), cosPhi1 = std::cos(phi1), tanPhi1 = std::tan(phi1);
  const double w = 1.0 - z.e2 * sinPhi1 * sinPhi1;
  const double nu1 = z.a / std::sqrt(w);
  const double nuOverRho1 = w / (1.0 - z.e2);
  const double T1 = tanPhi1 * tanPhi1;
  const double C1 = z.ep2 * cosPhi1 * cosPhi1;
  const double D = (easting - z.fe) / (nu1 * z.k0), D2 = D * D;
  const double phi =
      phi1 - nuOverRho1 * tanPhi1 * D2 *
                 (0.5 - D2 * ((5.0 + 3.0 * T1 + 10.0 * C1 - 4.0 * C1 * C1 - 9.0 * z.ep2) / 24.0 -
                              D2 * (61.0 + 90.0 * T1 + 298.0 * C1 + 45.0 * T1 * T1 - 252.0 * z.ep2 - 3.0 * C1 * C1) /
                                  720.0));
  const double lambda =
      z.lambda0 +
      D * (1.0 - D2 * ((1.0 + 2.0 * T1 + C1) / 6.0 -
                       D2 * (5.0 - 2.0 * C1 + 28.0 * T1 - 3.0 * C1 * C1 + 8.0 * z.ep2 + 24.0 * T1 * T1) / 120.0)) /
          cosPhi1 -
      z.primeMeridian;  // not reduced to +-pi
  return Projection::acceptResult(phi, lambda, latitude, longitude, height);
}

// Zone number: the nearest whole number of steps, rounded down at the half (floor of offset +
// 0.5), in both directions. Truncating toward zero instead would make zone 0 one and a half steps
// wide to the west, and an inverse would read every easting of a zone west of it as zone 0: with
// zones from 3 E six degrees apart, false eastings 1 500 000 + 1 000 000 z, the point 55 N 6.1 W
// goes forward in zone -1 to (6 101 628, 301 651), and that inverse would come back at 53.6 N
// 15.2 W. An offset no 32-bit zone number holds (an infinite longitude or easting, a step of 0)
// has no zone: converting it would be undefined.
bool zoneOf(double offsetInSteps, int& zone) {
  const double z = std::floor(offsetInSteps + 0.5);
  if (!(z > static_cast<double>(INT_MIN) - 1.0 && z < static_cast<double>(INT_MAX) + 1.0)) return false;
  zone = static_cast<int>(z);
  return true;
}

}  // namespace

// ---- one zone ----

PelmorTransverseMercator::PelmorTransverseMercator(double latitudeOfOrigin, double longitudeOfOrigin,
                                                   double scaleFactor, double falseEasting,
                                                   double falseNorthing, double semiMajorAxis,
                                                   double flattening, double primeMeridian)
    : PelmorNaturalOrigin(latitudeOfOrigin, longitudeOfOrigin, scaleFactor, falseEasting, falseNorthing,
                          semiMajorAxis, flattening, primeMeridian),
      eccentricitySquared_((2.0 - flattening) * flattening),
      secondEccentricitySquared_(eccentricitySquared_ / (1.0 - eccentricitySquared_)),
      thirdFlattening_(flattening / (2.0 - flattening)),
      meridianArcAtOrigin_(meridianArc(semiMajorAxis, eccentricitySquared_, latitudeOfOrigin)) {}

bool PelmorTransverseMercator::planeForward(double latitude, double longitude, double& northing, double& easting,
                                            double& height) const {
  const Zone z{lambda0_, fe_, fn_, k0_, a_, eccentricitySquared_, secondEccentricitySquared_, thirdFlattening_,
               meridianArcAtOrigin_, primeMeridian_};
  return seriesForward(z, latitude, longitude, northing, easting, height);
}

bool PelmorTransverseMercator::planeInverse(double northing, double easting, double& latitude, double& longitude,
                                            double& height) const {
  const Zone z{lambda0_, fe_, fn_, k0_, a_, eccentricitySquared_, secondEccentricitySquared_, thirdFlattening_,
               meridianArcAtOrigin_, primeMeridian_};
  return seriesInverse(z, northing, easting, latitude, longitude, height);
}

bool PelmorTransverseMercator::forward(double latitude, double longitude, double h, double& northing,
                                       double& easting, double& height) const {
  copyPoint(latitude, longitude, h, northing, easting, height);
  if (k0_ <= 0.0 || std::isnan(latitude) || std::isnan(longitude)) return false;
  return planeForward(latitude, longitude, northing, easting, height);
}

bool PelmorTransverseMercator::inverse(double northing, double easting, double h, double& latitude,
                                       double& longitude, double& height) const {
  copyPoint(northing, easting, h, latitude, longitude, height);
  if (k0_ <= 0.0 || std::isnan(northing) || std::isnan(easting)) return false;
  return planeInverse(northing, easting, latitude, longitude, height);
}

PelmorTransverseMercator* PelmorTransverseMercator::clone() const { return Projection::copyOf(*this); }

PelmorTransverseMercator* PelmorTransverseMercator::create() const {
  return Projection::blankOf<PelmorTransverseMercator>();
}

// ---- south orientated ----

PelmorTransverseMercatorSouthOrientated::PelmorTransverseMercatorSouthOrientated(
    double latitudeOfOrigin, double longitudeOfOrigin, double scaleFactor, double falseWesting,
    double falseSouthing, double semiMajorAxis, double flattening, double primeMeridian)
    : PelmorTransverseMercator(latitudeOfOrigin, longitudeOfOrigin, scaleFactor, falseWesting, falseSouthing,
                               semiMajorAxis, flattening, primeMeridian) {}

// Southing and westing grow away from the false origin to the south and west (the Lo zones'
// published coordinates, and the catalogue's "southing, westing" axes of those systems): the
// plain northing and easting reflected about it.
bool PelmorTransverseMercatorSouthOrientated::forward(double latitude, double longitude, double h,
                                                      double& southing, double& westing, double& height) const {
  copyPoint(latitude, longitude, h, southing, westing, height);
  if (k0_ <= 0.0 || std::isnan(latitude) || std::isnan(longitude)) return false;
  double n = latitude, e = longitude;
  if (!planeForward(latitude, longitude, n, e, height)) return false;
  southing = fn_ - (n - fn_);
  westing = fe_ - (e - fe_);
  return true;
}

bool PelmorTransverseMercatorSouthOrientated::inverse(double southing, double westing, double h, double& latitude,
                                                      double& longitude, double& height) const {
  copyPoint(southing, westing, h, latitude, longitude, height);
  if (k0_ <= 0.0 || std::isnan(southing) || std::isnan(westing)) return false;
  return planeInverse(fn_ - (southing - fn_), fe_ - (westing - fe_), latitude, longitude, height);
}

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
      eccentricitySquared_((2.0 - flattening) * flattening),
      secondEccentricitySquared_(eccentricitySquared_ / (1.0 - eccentricitySquared_)),
      thirdFlattening_(flattening / (2.0 - flattening)) {}

bool PelmorTransverseMercatorMultiZonal::forward(double latitude, double longitude, double h,
                                                 double& northing, double& easting, double& height) const {
  copyPoint(latitude, longitude, h, northing, easting, height);
  if (k0_ <= 0.0 || std::isnan(latitude) || std::isnan(longitude)) return false;
  int zone;
  if (!zoneOf((longitude - lambdaInit_) / lambdaStep_, zone)) return false;
  const Zone z{lambdaInit_ + zone * lambdaStep_, feInit_ + zone * feStep_, fn_, k0_, a_, eccentricitySquared_,
               secondEccentricitySquared_, thirdFlattening_, meridianArc(a_, eccentricitySquared_, phi0_),
               primeMeridian_};
  return seriesForward(z, latitude, longitude, northing, easting, height);
}

bool PelmorTransverseMercatorMultiZonal::inverse(double northing, double easting, double h, double& latitude,
                                                 double& longitude, double& height) const {
  copyPoint(northing, easting, h, latitude, longitude, height);
  if (k0_ <= 0.0 || std::isnan(northing) || std::isnan(easting)) return false;
  int zone;
  if (!zoneOf((easting - feInit_) / feStep_, zone)) return false;
  const Zone z{lambdaInit_ + zone * lambdaStep_, feInit_ + zone * feStep_, fn_, k0_, a_, eccentricitySquared_,
               secondEccentricitySquared_, thirdFlattening_, meridianArc(a_, eccentricitySquared_, phi0_),
               primeMeridian_};
  return seriesInverse(z, northing, easting, latitude, longitude, height);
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
