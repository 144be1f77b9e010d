#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <string>

#include "PelmorLib/PelmorGeodeticLocalization.h"
#include "TestSupport.h"
#include "core/NumericFunctions.h"

using PelmorTest::kDeg;
using PelmorTest::kInf;
using PelmorTest::kNaN;
using PelmorTest::kPi;
using PelmorTest::ProjOperation;
using SpacialReferencing::PelmorGeodeticLocalization;

namespace {

constexpr double kWgs84A = 6378137.0;
constexpr double kWgs84F = 0.0033528106647474807198455286185206;
constexpr double kBesselA = 6377397.155;
constexpr double kBesselF = 1 / 299.1528128;

// The localization the main program writes: WGS 84 source, no target (semi-major axis -1).
PelmorGeodeticLocalization localGrid(double lat0, double lon0, double theta = 0.0, double s = 0.0,
                                     double n0 = 0.0, double e0 = 0.0, double dh = 0.0, double aN = 0.0,
                                     double aE = 0.0) {
  return PelmorGeodeticLocalization(lat0, lon0, theta, s, n0, e0, dh, aN, aE, kWgs84A, kWgs84F, 0, -1, -1, 0);
}

PelmorGeodeticLocalization localDatum(double lat0, double lon0) {
  return PelmorGeodeticLocalization(lat0, lon0, 2e-5, -4e-6, 30, -20, 1.2, 1e-5, -2e-5, kWgs84A, kWgs84F, 0,
                                    kBesselA, kBesselF, 0);
}

// A caller hands the projection steps an ellipsoid record of eight doubles, in the order e2, cos
// chi0, sin chi0, chi0, cos phi0, sin phi0, m0, e.
using Ellipsoid = PelmorGeodeticLocalization::StereographicEllipsoid;
static_assert(sizeof(Ellipsoid) == 8 * sizeof(double), "eight doubles");
static_assert(offsetof(Ellipsoid, e2) == 0 && offsetof(Ellipsoid, chi0) == 3 * sizeof(double) &&
                  offsetof(Ellipsoid, m0) == 6 * sizeof(double) && offsetof(Ellipsoid, e) == 7 * sizeof(double),
              "in their order");

}  // namespace

TEST(GeodeticLocalization, EvaluationPointMapsToItsGridOrdinates) {
  const auto grid = localGrid(48 * kDeg, 11 * kDeg, 0.01, 3e-5, 5300000, 650000, 1.5, 1e-4, 2e-4);
  double n, e, h;
  ASSERT_TRUE(grid.forward(48 * kDeg, 11 * kDeg, 500, n, e, h));
  EXPECT_NEAR(n, 5300000, 1e-9);
  EXPECT_NEAR(e, 650000, 1e-9);
  EXPECT_NEAR(h, 501.5, 1e-12);

  double lat, lon;
  ASSERT_TRUE(grid.inverse(5300000, 650000, 501.5, lat, lon, h));
  EXPECT_EQ(lon, 11 * kDeg);
  EXPECT_NEAR(lat, 48 * kDeg, 1e-12);
  EXPECT_NEAR(h, 500, 1e-12);

  ASSERT_TRUE(grid.forward(48.01 * kDeg, 11.02 * kDeg, kNaN, n, e, h));
  EXPECT_TRUE(std::isfinite(n) && std::isfinite(e));
  EXPECT_TRUE(std::isnan(h));
}

TEST(GeodeticLocalization, RoundTripsInEveryAspect) {
  struct Aspect {
    const char* name;
    double lat0, lon0;
  } aspects[] = {{"oblique", 48 * kDeg, 11 * kDeg},
                 {"southern oblique", -33.9 * kDeg, 18.4 * kDeg},
                 {"equatorial", 0, -60 * kDeg},
                 {"north polar", kPi / 2, 30 * kDeg},
                 {"south polar", -kPi / 2, -45 * kDeg}};
  for (const Aspect& a : aspects) {
    for (bool withTarget : {false, true}) {
      const auto loc = withTarget ? localDatum(a.lat0, a.lon0)
                                  : localGrid(a.lat0, a.lon0, 0.2, 1e-4, 1000, 2000, 3, 1e-3, -1e-3);
      for (double dLat : {-0.7, -0.2, 0.4}) {  // never on a pole, where longitude is undefined
        for (double dLon : {-1.0, 0.3, 1.3}) {
          double lat = a.lat0 + dLat * kDeg;
          if (std::fabs(lat) > kPi / 2) lat = std::copysign(kPi / 2 - 0.3 * kDeg, lat);
          const double lon = a.lon0 + dLon * kDeg;
          double y1, y2, y3, z1, z2, z3;
          ASSERT_TRUE(loc.forward(lat, lon, 100, y1, y2, y3)) << a.name;
          ASSERT_TRUE(loc.inverse(y1, y2, y3, z1, z2, z3)) << a.name;
          EXPECT_NEAR(z1, lat, 1e-11) << a.name << " " << withTarget;
          EXPECT_NEAR(std::remainder(z2 - lon, 2 * kPi), 0, 1e-11) << a.name << " " << withTarget;
          EXPECT_NEAR(z3, 100, 1e-6) << a.name;
        }
      }
    }
  }
}

// Without rotation, scale and offsets the plane coordinates are those of the ellipsoidal
// stereographic projection with scale 1 at the evaluation point, PROJ's stere. Tolerance 1 mm
// within 200 km of the point, 1e-11 rad back.
TEST(GeodeticLocalization, PlaneAgreesWithProjStereographic) {
  struct Aspect {
    double lat0Deg, lon0Deg;
  } aspects[] = {{48, 11}, {-33.9, 18.4}, {0, -60}, {90, 0}, {-90, 0}};
  for (const Aspect& a : aspects) {
    const std::string definition = SpacialReferencing::FormatString(
        "+proj=stere +lat_0=%.17g +lon_0=%.17g +k_0=1 +x_0=0 +y_0=0 +ellps=WGS84", a.lat0Deg, a.lon0Deg);
    const ProjOperation stere(definition.c_str());
    const auto plane = localGrid(a.lat0Deg * kDeg, a.lon0Deg * kDeg);
    for (double dLat : {-1.5, 0.0, 1.2}) {
      for (double dLon : {-2.0, 0.5, 2.5}) {
        double latDeg = a.lat0Deg + dLat;
        if (std::fabs(latDeg) > 90) latDeg = std::copysign(88.5, latDeg);
        const double lat = latDeg * kDeg, lon = (a.lon0Deg + dLon) * kDeg;
        const PJ_COORD expected = stere.forward(lon, lat, 0);
        double n, e, h;
        ASSERT_TRUE(plane.forward(lat, lon, 0, n, e, h));
        EXPECT_NEAR(n, expected.xy.y, 1e-3) << a.lat0Deg << " " << latDeg;
        EXPECT_NEAR(e, expected.xy.x, 1e-3) << a.lat0Deg << " " << latDeg;
      }
    }
  }
}

TEST(GeodeticLocalization, RefusesWhatItCannotComputeWithoutHanging) {
  double y1, y2, y3;
  const auto grid = localGrid(48 * kDeg, 11 * kDeg);
  struct Input {
    double x1, x2, x3;
  } refused[] = {{kNaN, 0.2, 0}, {0.8, kNaN, 0}, {kInf, 0.2, 0}, {0.8, -kInf, 0}, {0.8, 0.2, kInf}};
  for (const Input& in : refused) {
    EXPECT_FALSE(grid.forward(in.x1, in.x2, in.x3, y1, y2, y3));
    EXPECT_FALSE(grid.inverse(in.x1, in.x2, in.x3, y1, y2, y3));
  }

  // A NaN flattening reaches the latitude iteration; it must end, and as a failure.
  for (double lat0 : {48 * kDeg, kPi / 2}) {
    const PelmorGeodeticLocalization broken(lat0, 0, 0, 0, 0, 0, 0, 0, 0, kWgs84A, kNaN, 0, -1, -1, 0);
    EXPECT_FALSE(broken.inverse(1000, 2000, 0, y1, y2, y3));
    EXPECT_TRUE(PelmorTest::allNaN(y1, y2, y3));
  }

  // Without a source ellipsoid nothing is computed.
  std::unique_ptr<PelmorGeodeticLocalization> empty(grid.create());
  EXPECT_FALSE(empty->forward(0.8, 0.2, 0, y1, y2, y3));
  EXPECT_EQ(y1, 0.8);
  EXPECT_FALSE(empty->inverse(10, 20, 0, y1, y2, y3));
  EXPECT_EQ(y2, 20);
}

// The polar plane takes tan(pi/4 - phi/2) as (sin phi + cos phi - 1) / (1 + sin phi - cos phi):
// round trips hold around the pole, and on the equator the quotient is 0 / 0 and gives no point.
TEST(GeodeticLocalization, PolarPlaneTakesTheHalfAngleTangentFromSineAndCosine) {
  for (double lat0 : {kPi / 2, -kPi / 2}) {
    const auto grid = localGrid(lat0, 0.2);
    const double sign = lat0 > 0 ? 1 : -1;
    for (double lat : {89.99 * kDeg, 85 * kDeg, 60 * kDeg}) {
      double n, e, h, lat2, lon2;
      ASSERT_TRUE(grid.forward(sign * lat, 0.5, 0, n, e, h)) << lat0 << " " << lat;
      ASSERT_TRUE(grid.inverse(n, e, 0, lat2, lon2, h));
      EXPECT_NEAR(lat2, sign * lat, 1e-11) << lat0 << " " << lat;
      EXPECT_NEAR(lon2, 0.5, 1e-11) << lat0;
    }
    double n, e, h;
    const bool ok = grid.forward(0.0, 0.5, 0, n, e, h);
    EXPECT_FALSE(ok && std::isfinite(n) && std::isfinite(e)) << lat0;
  }
}

// The oblique inverse takes the one-argument arctangent of the quotient: a point more than 90
// degrees of longitude from the evaluation point comes back half a turn away in longitude, with
// its latitude kept.
TEST(GeodeticLocalization, ObliqueInverseTakesTheQuotientsArctangent) {
  const auto grid = localGrid(48 * kDeg, 11 * kDeg);
  for (double dLon : {100.0, 135.0, -150.0, 30.0, -60.0}) {
    const double turn = std::fabs(dLon) > 90 ? kPi : 0.0;
    for (double lat : {40 * kDeg, 70 * kDeg}) {
      double n, e, h, lat2, lon2;
      ASSERT_TRUE(grid.forward(lat, (11 + dLon) * kDeg, 0, n, e, h)) << dLon;
      ASSERT_TRUE(grid.inverse(n, e, 0, lat2, lon2, h)) << dLon;
      EXPECT_NEAR(lat2, lat, 1e-10) << dLon;
      EXPECT_NEAR(std::remainder(lon2 - (11 + dLon) * kDeg - turn, 2 * kPi), 0, 1e-10) << dLon;
      EXPECT_LT(std::fabs(lon2 - 11 * kDeg), kPi / 2 + 1e-12) << dLon;
    }
  }
}
