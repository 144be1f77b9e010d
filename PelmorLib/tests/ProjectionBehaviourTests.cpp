// What every projection class promises beyond its formulas: refusals, failures instead of
// non-finite successes, bounded iterations, copies, script rows; then the edge cases of each.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PelmorLib/PelmorCassiniSoldner.h"
#include "PelmorLib/PelmorFactory.h"
#include "PelmorLib/PelmorHotineObliqueMercator.h"
#include "PelmorLib/PelmorHyperbolicCassiniSoldner.h"
#include "PelmorLib/PelmorKrovakObliqueConicConformal.h"
#include "PelmorLib/PelmorKrovakObliqueConicConformalV2.h"
#include "PelmorLib/PelmorLambertAzimuthalEqualArea.h"
#include "PelmorLib/PelmorLambertAzimuthalEqualAreaSpherical.h"
#include "PelmorLib/PelmorLambertConicConformal1sp.h"
#include "PelmorLib/PelmorLambertConicConformal2sp.h"
#include "PelmorLib/PelmorLambertConicConformal2spBelgium.h"
#include "PelmorLib/PelmorLambertConicConformalWestOrientated.h"
#include "PelmorLib/PelmorLambertConicNearConformal.h"
#include "PelmorLib/PelmorMercator1sp.h"
#include "PelmorLib/PelmorObliqueMercator.h"
#include "PelmorLib/PelmorObliqueMercator2Points.h"
#include "PelmorLib/PelmorObliqueStereographic.h"
#include "PelmorLib/PelmorObliqueStereographic70.h"
#include "PelmorLib/PelmorPolarStereographicVariantA.h"
#include "PelmorLib/PelmorStereographicLebanon.h"
#include "PelmorLib/PelmorStereographicNetherlands.h"
#include "PelmorLib/PelmorTransverseMercator.h"
#include "PelmorLib/PelmorTransverseMercatorMultiZonal.h"
#include "PelmorLib/PelmorTransverseMercatorSouthOrientated.h"
#include "ProjectionHarness.h"
#include "core/NumericFunctions.h"  // meridianArc
#include "factory/ModelTable.h"

using namespace PelmorTest;
using namespace SpacialReferencing;

namespace {

const Ellipsoid WGS = kWgs84, BES = kBessel, IGN = kClarke1880Ign, GRS = kGrs80;

struct Sample {
  const char* element;  // its script element
  std::function<PelmorBase*()> make;
  double latitude, longitude;  // a point of its area, degrees
};

template <typename T, typename... Args>
std::function<PelmorBase*()> make(Args... args) {
  return [=] { return new T(args...); };
}

const Sample kAll[] = {
    {"MPR_LAMBERT_CONIC_CONFORMAL_1SP",
     make<PelmorLambertConicConformal1sp>(0.8, 0.05, 0.9999, 7e5, 6e6, WGS.a, WGS.f, 0.0), 47, 4},
    {"MPR_LAMBERT_CONIC_CONFORMAL_WEST_ORIENTATED",
     make<PelmorLambertConicConformalWestOrientated>(0.8, 0.05, 0.9999, 7e5, 6e6, WGS.a, WGS.f, 0.0), 47, 4},
    {"MPR_LAMBERT_CONIC_CONFORMAL_2SP",
     make<PelmorLambertConicConformal2sp>(0.81, 0.05, 0.85, 0.77, 7e5, 6.6e6, GRS.a, GRS.f, 0.0), 47, 4},
    {"MPR_LAMBERT_CONIC_CONFORMAL_2SP_BELGIUM",
     make<PelmorLambertConicConformal2spBelgium>(0.81, 0.05, 0.85, 0.77, 7e5, 6.6e6, GRS.a, GRS.f, 0.0), 47,
     4},
    {"MPR_LAMBERT_CONIC_NEAR_CONFORMAL",
     make<PelmorLambertConicNearConformal>(0.6047, 0.6519, 0.9996256, 3e5, 3e5, IGN.a, IGN.f, 0.0), 36, 38},
    {"MPR_MERCATOR_1SP", make<PelmorMercator1sp>(0.0, 1.92, 0.997, 3.9e6, 9e5, BES.a, BES.f, 0.0), -3, 120},
    {"MPR_CASSINI_SOLDNER", make<PelmorCassiniSoldner>(0.61, 0.576, 0.0, 0.0, WGS.a, WGS.f, 0.0), 35, 33.5},
    {"MPR_HYPERBOLIC_CASSINI_SOLDNER",
     make<PelmorHyperbolicCassiniSoldner>(-0.2836, 3.13, 2.5e5, 3.3e5, WGS.a, WGS.f, 0.0), -16.5, 179.5},
    {"MPR_KROVAK_OBLIQUE_CONIC_CONFORMAL",
     make<PelmorKrovakObliqueConicConformal>(0.8639, 0.4334, 0.5286, 1.3701, 0.9999, 0.0, 0.0, BES.a, BES.f,
                                             0.0),
     50, 15},
    {"MPR_KROVAK_OBLIQUE_CONIC_CONFORMAL_V2",
     make<PelmorKrovakObliqueConicConformalV2>(0.8639, 0.4334, 0.5286, 1.3701, 0.9999, 5e6, 5e6, BES.a, BES.f,
                                               0.0),
     50, 15},
    {"MPR_TRANSVERSE_MERCATOR",
     make<PelmorTransverseMercator>(0.0, 0.157, 0.9996, 5e5, 0.0, WGS.a, WGS.f, 0.0), 48, 10},
    {"MPR_TRANSVERSE_MERCATOR_SOUTH_ORIENTATED",
     make<PelmorTransverseMercatorSouthOrientated>(0.0, 0.157, 0.9996, 5e5, 0.0, WGS.a, WGS.f, 0.0), -30, 10},
    {"MPR_TRANSVERSE_MERCATOR_MULTIZONE",
     make<PelmorTransverseMercatorMultiZonal>(0.0, 0.0524, 0.1047, 1.0, 1.5e6, 1e6, 0.0, WGS.a, WGS.f, 0.0),
     55, 37},
    {"MPR_HOTINE_OBLIQUE_MERCATOR",
     make<PelmorHotineObliqueMercator>(0.0698, 2.007, 0.9306, 0.9273, 0.99984, 0.0, 0.0, WGS.a, WGS.f, 0.0),
     5, 116},
    {"MPR_OBLIQUE_MERCATOR",
     make<PelmorObliqueMercator>(0.0698, 2.007, 0.9306, 0.9273, 0.99984, 5.9e5, 4.4e5, WGS.a, WGS.f, 0.0), 5,
     116},
    {"MPR_OBLIQUE_MERCATOR_2_POINTS",
     make<PelmorObliqueMercator2Points>(0.785, 0.698, -1.745, 0.873, -1.396, 0.9996, 0.0, 0.0, WGS.a, WGS.f,
                                        0.0),
     45, -90},
    {"MPR_OBLIQUE_STEREOGRAPHIC",
     make<PelmorObliqueStereographic>(0.803, 0.436, 0.99975, 5e5, 5e5, GRS.a, GRS.f, 0.0), 46, 26},
    {"MPR_POLAR_STEREOGRAPHIC_VARIANT_A",
     make<PelmorPolarStereographicVariantA>(PelmorTest::kPi / 2, 0.0, 0.994, 2e6, 2e6, WGS.a, WGS.f, 0.0), 73,
     44},
    {"MPR_OBLIQUE_STEREOGRAPHIC_70",
     make<PelmorObliqueStereographic70>(0.803, 0.436, 0.99975, 5e5, 5e5, GRS.a, GRS.f, 0.0), 46, 26},
    {"MPR_STEREOGRAPHIC_NETHERLANDS",
     make<PelmorStereographicNetherlands>(0.9103, 0.094, 0.9999079, 1.55e5, 4.63e5, BES.a, BES.f, 0.0), 53,
     6},
    {"MPR_LAMBERT_AZIMUTHAL_EQUAL_AREA",
     make<PelmorLambertAzimuthalEqualArea>(0.9076, 0.1745, 4.321e6, 3.21e6, GRS.a, GRS.f, 0.0), 50, 5},
    {"MPR_LAMBERT_AZIMUTHAL_EQUAL_AREA_SPHERICAL",
     make<PelmorLambertAzimuthalEqualAreaSpherical>(0.785, -1.745, 0.0, 0.0, 6370997.0, 0.0, 0.0), 40, -95},
    {"MPR_STEREOGRAPHIC_LEBANON",
     make<PelmorStereographicLebanon>(0.5969, 0.6833, 0.9995341, 0.0, 0.0, IGN.a, IGN.f, 0.0), 34, 36},
};

std::unique_ptr<PelmorBase> own(PelmorBase* p) { return std::unique_ptr<PelmorBase>(p); }

bool noInfinity(double a, double b) { return !std::isinf(a) && !std::isinf(b); }

TEST(Projections, RefuseNaNCoordinatesWithTheInputsInTheOutputs) {
  for (const Sample& s : kAll) {
    const auto p = own(s.make());
    double y1 = 0, y2 = 0, y3 = 0;
    EXPECT_FALSE(p->forward(kNaN, 0.1, 5, y1, y2, y3)) << s.element;
    EXPECT_TRUE(std::isnan(y1)) << s.element;
    EXPECT_EQ(y2, 0.1) << s.element;
    EXPECT_EQ(y3, 5) << s.element;
    EXPECT_FALSE(p->forward(0.1, kNaN, 5, y1, y2, y3)) << s.element;
    EXPECT_FALSE(p->inverse(kNaN, 1000, 5, y1, y2, y3)) << s.element;
    EXPECT_EQ(y2, 1000) << s.element;
    EXPECT_FALSE(p->inverse(1000, kNaN, 5, y1, y2, y3)) << s.element;
    // The height takes no part: NaN passes through a successful call.
    double n, e, h, lat, lon;
    ASSERT_TRUE(p->forward(s.latitude * kDeg, s.longitude * kDeg, kNaN, n, e, h)) << s.element;
    EXPECT_TRUE(std::isnan(h)) << s.element;
    ASSERT_TRUE(p->inverse(n, e, kNaN, lat, lon, h)) << s.element;
    EXPECT_TRUE(std::isnan(h)) << s.element;
    EXPECT_NEAR(lat, s.latitude * kDeg, 3e-9) << s.element;
    EXPECT_NEAR(lon, s.longitude * kDeg, 3e-9) << s.element;
  }
}

// Poles, antipodes, far-off and infinite inputs and the objects made by create: every call ends
// at once. Infinite inputs are not refused up front: they go through the formulas. A success may
// carry NaN (which the program's conversions take for a failure) but never an infinity, and
// keeps the height; a failure leaves the inputs in the outputs, or NaN in all three where an
// iteration did not settle.
TEST(Projections, NeverHangAndNeverReportInfiniteResultsAsSuccess) {
  const double latitudes[] = {
      PelmorTest::kPi / 2, -PelmorTest::kPi / 2, 1.5707963, -1.5707963, 0.0, 1e300, -1e300, kInf, -kInf};
  const double longitudes[] = {0.0, PelmorTest::kPi, -PelmorTest::kPi, 3.0, 1e300, kInf, -kInf};
  const double grid[] = {0.0, 1e7, -1e7, 6e7, 1e300, -1e300, kInf, -kInf};
  // A call that never ends is a hang the test run's own time-out reports.
  const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
  for (const Sample& s : kAll) {
    const auto objects = {own(s.make()), own(own(s.make())->create())};
    for (const auto& p : objects) {
      for (double lat : latitudes) {
        for (double lon : longitudes) {
          double y1, y2, y3;
          if (p->forward(lat, lon, 1, y1, y2, y3)) {
            EXPECT_TRUE(noInfinity(y1, y2)) << s.element << " forward " << lat << " " << lon;
            EXPECT_EQ(y3, 1) << s.element;
          } else {
            EXPECT_TRUE((same(y1, lat) && same(y2, lon) && y3 == 1) ||
                        (std::isnan(y1) && std::isnan(y2) && (std::isnan(y3) || y3 == 1)))
                << s.element << " forward " << lat << " " << lon;
          }
        }
      }
      for (double n : grid) {
        for (double e : grid) {
          double y1, y2, y3;
          if (p->inverse(n, e, 1, y1, y2, y3)) {
            EXPECT_TRUE(noInfinity(y1, y2)) << s.element << " inverse " << n << " " << e;
            EXPECT_EQ(y3, 1) << s.element;
          }
        }
      }
    }
  }
}

TEST(Projections, ClonesConvertExactlyAsTheirOriginal) {
  for (const Sample& s : kAll) {
    const auto p = own(s.make());
    const auto copy = own(p->clone());
    p->clone()->Release();  // a clone starts unreferenced: its first Release deletes it
    double a1, a2, a3, b1, b2, b3;
    ASSERT_TRUE(p->forward(s.latitude * kDeg, s.longitude * kDeg, 0, a1, a2, a3)) << s.element;
    ASSERT_TRUE(copy->forward(s.latitude * kDeg, s.longitude * kDeg, 0, b1, b2, b3)) << s.element;
    EXPECT_EQ(a1, b1) << s.element;
    EXPECT_EQ(a2, b2) << s.element;
  }
}

// A script element reaches the class with its parameters in the order of its row.
TEST(Projections, ScriptElementsBuildTheirClasses) {
  for (const Sample& s : kAll)
    EXPECT_NE(Scripts::ModelTable::instance().find(s.element), nullptr) << s.element;
  const char* script =
      "<TRANSFORM_LIST><TRANSFORM><MPR_TRANSVERSE_MERCATOR PAR_FALSE_NORTHING=\"-100000\" "
      "PAR_LATITUDE_OF_NATURAL_ORIGIN=\"0.8552113334772214\" "
      "PAR_LONGITUDE_OF_NATURAL_ORIGIN=\"-0.03490658503988659\" "
      "PAR_SCALE_FACTOR_AT_NATURAL_ORIGIN=\"0.9996012717\" PAR_FALSE_EASTING=\"400000\" "
      "PAR_SEMI_MAJOR_AXIS=\"6377563.396\" "
      "PAR_FLATTENING=\"0.0033408506414970775\"/></TRANSFORM></TRANSFORM_LIST>";
  std::unique_ptr<PelmorBase> t(PelmorFactory::createUtf8(script));
  ASSERT_NE(t, nullptr);
  double n, e, h;
  ASSERT_TRUE(t->forward(50.5 * kDeg, 0.5 * kDeg, 0, n, e, h));
  EXPECT_NEAR(e, 577274.99, 0.01);
  EXPECT_NEAR(n, 69740.49, 0.01);
  const auto missing = Scripts::ModelTable::instance().missingModels();
  for (const Sample& s : kAll) {
    EXPECT_EQ(std::find(missing.begin(), missing.end(), s.element), missing.end()) << s.element;
  }
}

// ---- Lambert conic conformal ----

TEST(LambertConicConformal, ApexPolesAndLongitudeReduction) {
  const PelmorLambertConicConformal1sp one(18 * kDeg, -77 * kDeg, 1.0, 250000.0, 150000.0, WGS.a, WGS.f, 0.0);
  double n, e, h, lat, lon;
  ASSERT_TRUE(one.forward(PelmorTest::kPi / 2, 1.0, 0, n, e, h));
  EXPECT_EQ(e, 250000.0);
  ASSERT_TRUE(one.inverse(n, e, 0, lat, lon, h));
  EXPECT_EQ(lat, PelmorTest::kPi / 2);
  EXPECT_EQ(lon, -77 * kDeg);
  // The other pole lies at infinity on the cone: a failure with the inputs kept, not a huge
  // finite grid point.
  EXPECT_FALSE(one.forward(-PelmorTest::kPi / 2, 1.0, 0, n, e, h));
  EXPECT_EQ(n, -PelmorTest::kPi / 2);
  EXPECT_EQ(e, 1.0);
  // On the apex's parallel (d = 0) the direction is taken as 0: the central meridian, whatever
  // the easting.
  {
    const PelmorLambertConicConformal1sp steep(60 * kDeg, 0.0, 1.0, 0.0, 0.0, WGS.a, WGS.f, 0.0);
    double apexN, apexE;
    ASSERT_TRUE(steep.forward(PelmorTest::kPi / 2, 0.0, 0, apexN, apexE, h));
    ASSERT_TRUE(steep.inverse(apexN, 1e6, 0, lat, lon, h));
    EXPECT_EQ(lon, 0.0);
    EXPECT_LT(lat, PelmorTest::kPi / 2);
  }
  // A southern cone's apex is the south pole, also in the inverse, and only the north pole is
  // given the longitude of origin.
  {
    const PelmorLambertConicConformal1sp southern(-35 * kDeg, 2.0, 1.0, 0.0, 0.0, WGS.a, WGS.f, 0.0);
    double apexN, apexE;
    ASSERT_TRUE(southern.forward(-PelmorTest::kPi / 2, 2.0, 0, apexN, apexE, h));
    ASSERT_TRUE(southern.inverse(apexN, apexE, 0, lat, lon, h));
    EXPECT_EQ(lat, -PelmorTest::kPi / 2);
    EXPECT_EQ(lon, 2.0);
  }

  // West orientated: the direction is atan(w/d), plus pi where d < 0. Behind the apex east of
  // the central meridian that is the forward's angle; west of it the angle plus a full turn.
  const PelmorLambertConicConformalWestOrientated west(60 * kDeg, 0.0, 1.0, 0.0, 0.0, WGS.a, WGS.f, 0.0);
  ASSERT_TRUE(west.forward(40 * kDeg, 150 * kDeg, 0, n, e, h));
  ASSERT_TRUE(west.inverse(n, e, 0, lat, lon, h));
  EXPECT_NEAR(lon, 150 * kDeg, 1e-12);
  ASSERT_TRUE(west.forward(40 * kDeg, -150 * kDeg, 0, n, e, h));
  ASSERT_TRUE(west.inverse(n, e, 0, lat, lon, h));
  EXPECT_NEAR(lon, -150 * kDeg + 2 * PelmorTest::kPi / std::sin(60 * kDeg), 1e-12);
  ASSERT_TRUE(west.forward(40 * kDeg, 10 * kDeg, 0, n, e, h));
  EXPECT_LT(e, 0.0);  // east of the meridian the westing falls

  const PelmorLambertConicConformal2sp two(0.81, 3.0, 0.85, 0.77, 7e5, 6.6e6, GRS.a, GRS.f, 0.0);
  ASSERT_TRUE(two.forward(40 * kDeg, 3.3, 0, n, e, h));
  ASSERT_TRUE(two.inverse(n, e, 0, lat, lon, h));
  EXPECT_NEAR(lon, 3.3 - 2 * PelmorTest::kPi, 1e-11);  // reduced to -pi..pi

  const PelmorLambertConicConformal2spBelgium belgium(0.81, 0.05, 0.85, 0.77, 7e5, 6.6e6, GRS.a, GRS.f, 0.0);
  EXPECT_FALSE(belgium.forward(PelmorTest::kPi / 2, 0.1, 0, n, e, h));
  EXPECT_EQ(n, PelmorTest::kPi / 2);
}

// The Belgian inverse ends after 20 latitude steps with the latitude reached, settled or not: on a
// very flat ellipsoid each step gains little, and the answer is still the nearest one it has.
TEST(LambertConicConformal, BelgianInverseEndsAfterTwentyStepsWithItsLatitude) {
  const PelmorLambertConicConformal2spBelgium flat(0.81, 0.05, 0.85, 0.77, 7e5, 6.6e6, GRS.a, 0.7, 0.0);
  double n, e, h, lat, lon;
  ASSERT_TRUE(flat.forward(47 * kDeg, 4 * kDeg, 0, n, e, h));
  ASSERT_TRUE(flat.inverse(n, e, 0, lat, lon, h));
  EXPECT_TRUE(std::isfinite(lat));
  EXPECT_GT(std::fabs(lat - 47 * kDeg), 1e-12);  // twenty steps were not enough to settle
  EXPECT_NEAR(lat, 47 * kDeg, 0.05);
  EXPECT_NEAR(lon, 4 * kDeg, 1e-12);
}

// ---- near-conformal ----

TEST(LambertConicNearConformal, RoundTripsOriginAndSouthernCone) {
  const double phi0 = 34.65 * kDeg;
  const PelmorLambertConicNearConformal p(phi0, 0.65, 0.9996256, 3e5, 3e5, IGN.a, IGN.f, 0.0);
  double n, e, h, lat, lon;
  ASSERT_TRUE(p.forward(phi0, 0.65, 0, n, e, h));
  EXPECT_EQ(e, 3e5);
  EXPECT_NEAR(n, 3e5, 1e-9);
  for (double dLat : {-20.0, -5.0, 10.0, 20.0}) {
    for (double dLon : {-20.0, 3.0, 20.0}) {
      const double lat0 = phi0 + dLat * kDeg, lon0 = 0.65 + dLon * kDeg;
      ASSERT_TRUE(p.forward(lat0, lon0, 0, n, e, h));
      ASSERT_TRUE(p.inverse(n, e, 0, lat, lon, h));
      EXPECT_NEAR(lat, lat0, 1e-12) << dLat << " " << dLon;
      EXPECT_NEAR(lon, lon0, 1e-12) << dLat << " " << dLon;
    }
  }
  // The cone angle comes back by the arctangent of a quotient: beyond a quarter turn (170 degrees
  // of longitude here) it folds by half a turn of cone angle.
  const double sinPhi0 = std::sin(phi0);
  ASSERT_TRUE(p.forward(30 * kDeg, 0.65 - 170 * kDeg, 0, n, e, h));
  ASSERT_TRUE(p.inverse(n, e, 0, lat, lon, h));
  EXPECT_NEAR(lon, NormalizeAngle(0.65 + (-170 * kDeg * sinPhi0 + PelmorTest::kPi) / sinPhi0), 1e-10);
  // An origin on or south of the equator has the origin radius -1: at the origin's latitude the
  // easting is FE - sin(n dLon) whatever the distance.
  for (double south : {0.0, -34.65 * kDeg}) {
    const PelmorLambertConicNearConformal q(south, 0.65, 0.9996256, 3e5, 3e5, IGN.a, IGN.f, 0.0);
    ASSERT_TRUE(q.forward(south, 0.65 + 0.5, 0, n, e, h)) << south;
    EXPECT_NEAR(e, 3e5 - std::sin(0.5 * std::sin(south)), 1e-9) << south;
    EXPECT_NEAR(n, 3e5 - 2 * std::pow(std::sin(0.25 * std::sin(south)), 2), 1e-9) << south;
  }
}

// ---- Mercator ----

TEST(Mercator, OriginPolesAndUnreducedLongitudes) {
  const PelmorMercator1sp p(0.0, 1.0, 1.0, 100.0, 200.0, WGS.a, WGS.f, 0.0);
  double n, e, h, lat, lon;
  ASSERT_TRUE(p.forward(0.0, 1.0, 0, n, e, h));
  EXPECT_EQ(n, 200.0);
  EXPECT_EQ(e, 100.0);
  // The pole's northing is infinite, which the program's conversions would take for a number:
  // a failure, the inputs left in the outputs.
  EXPECT_FALSE(p.forward(PelmorTest::kPi / 2, 1.0, 0, n, e, h));
  EXPECT_EQ(n, PelmorTest::kPi / 2);
  ASSERT_TRUE(p.inverse(200.0, 100.0 + 4 * PelmorTest::kPi * WGS.a, 0, lat, lon, h));
  EXPECT_EQ(lat, 0.0);
  EXPECT_NEAR(lon, 1.0 + 4 * PelmorTest::kPi, 1e-12);
}

// On the ellipsoid the inverse's latitude is the fixed point from pi/2 - 2 atan t that stops at
// the first step below 1.5e-10 rad, not the exact inverse: the two differ by up to some 1e-13 rad.
TEST(Mercator, EllipsoidInverseStopsWhereItsIterationStops) {
  const PelmorMercator1sp p(0.2, 0.3, 0.9996, 1e5, -2e5, WGS.a, WGS.f, 0.0);
  const double e = std::sqrt((2.0 - WGS.f) * WGS.f);
  const double k = std::cos(0.2) / std::sqrt(1.0 - e * e * std::sin(0.2) * std::sin(0.2));
  const double K = WGS.a * 0.9996 * k;
  for (double northing = -2e5 - 1.6e7; northing <= 1.6e7; northing += 3.7e5) {
    const double t = std::exp(-(northing + 2e5) / K);
    double phi = PelmorTest::kPi / 2 - 2.0 * std::atan(t), change;
    do {
      const double es = e * std::sin(phi);
      const double next = PelmorTest::kPi / 2 - 2.0 * std::atan(t * std::pow((1.0 - es) / (1.0 + es), e / 2));
      change = std::fabs(next - phi);
      phi = next;
    } while (change >= 1.5e-10);
    double lat, lon, h;
    ASSERT_TRUE(p.inverse(northing, 1e5, 0, lat, lon, h)) << northing;
    EXPECT_NEAR(lat, phi, 1e-15) << northing;
  }
}

// On the sphere the inverse has a form of its own; it must give the latitude of the textbook
// formula, 2 atan(e^psi) - pi/2 (here in extended precision), wherever a northing has one: from
// the equator out past both poles' last representable latitudes, and between the grid's nodes.
TEST(Mercator, SphereInverseKeepsTheClosedFormsLatitudes) {
  const double R = WGS.a;
  const PelmorMercator1sp p(0.0, 0.0, 1.0, 500.0, -300.0, R, 0.0, 0.0);
  std::vector<double> psis = {0.0, 1e-300, -1e-12, 1e-8, 0.5, -1.0625, 3.14, -3.14, 20.0, -37.0, 300.0};
  for (int i = -40000; i <= 40000; ++i) psis.push_back(i * 1e-3 + 3.7e-7 * (i % 7));
  for (double psi : psis) {
    double lat, lon, h;
    ASSERT_TRUE(p.inverse(-300.0 + psi * R, 500.0, 0, lat, lon, h)) << psi;
    const long double expected =
        2.0L * std::atan(std::exp(static_cast<long double>(psi))) - PelmorTest::kPi / 2;
    EXPECT_NEAR(lat, static_cast<double>(expected), 1e-12) << psi;
    EXPECT_EQ(lon, 0.0);
  }
  double lat, lon, h;
  ASSERT_TRUE(p.inverse(-300.0, 500.0, 7.0, lat, lon, h));
  EXPECT_EQ(lat, 0.0);
  EXPECT_EQ(h, 7.0);
}

// ---- Cassini-Soldner ----

TEST(CassiniSoldner, CentralMeridianAndPoleGuard) {
  const PelmorCassiniSoldner plain(35 * kDeg, 33 * kDeg, 1000.0, 2000.0, WGS.a, WGS.f, 0.0);
  const PelmorHyperbolicCassiniSoldner hyperbolic(35 * kDeg, 33 * kDeg, 1000.0, 2000.0, WGS.a, WGS.f, 0.0);
  double n, e, h, lat, lon;
  for (const PelmorBase* p :
       {static_cast<const PelmorBase*>(&plain), static_cast<const PelmorBase*>(&hyperbolic)}) {
    ASSERT_TRUE(p->forward(35 * kDeg, 33 * kDeg, 0, n, e, h));
    EXPECT_NEAR(n, 2000.0, 1e-9);
    EXPECT_EQ(e, 1000.0);
    ASSERT_TRUE(p->inverse(2000.0, 1000.0, 0, lat, lon, h));
    EXPECT_NEAR(lat, 35 * kDeg, 1e-11);  // the footpoint series
    EXPECT_EQ(lon, 33 * kDeg);
  }
  // On the central meridian the hyperbolic northing is the plain one less S^3 / (6 rho nu).
  double nPlain, nHyp;
  ASSERT_TRUE(plain.forward(36 * kDeg, 33 * kDeg, 0, nPlain, e, h));
  ASSERT_TRUE(hyperbolic.forward(36 * kDeg, 33 * kDeg, 0, nHyp, e, h));
  const double S = nPlain - 2000.0, s = std::sin(36 * kDeg), e2 = (2 - WGS.f) * WGS.f;
  const double nu = WGS.a / std::sqrt(1 - e2 * s * s), rho = (1 - e2) * nu / (1 - e2 * s * s);
  EXPECT_NEAR(nPlain - nHyp, S * S * S / (6 * rho * nu), 1e-9);
  const double toPole = meridianArc(WGS.a, e2, PelmorTest::kPi / 2) - meridianArc(WGS.a, e2, 35 * kDeg);
  ASSERT_TRUE(plain.inverse(2000.0 + toPole, 1000.0, 0, lat, lon, h));  // a footpoint at the pole
  EXPECT_EQ(lon, 0.0);
}

// ---- Krovak ----

TEST(Krovak, DegenerateConeApexAndModifiedCorrection) {
  const PelmorKrovakObliqueConicConformal plain(0.8639, 0.4334, 0.5286, 1.3701, 0.9999, 0.0, 0.0, BES.a,
                                                BES.f, 0.0);
  const PelmorKrovakObliqueConicConformalV2 modified(0.8639, 0.4334, 0.5286, 1.3701, 0.9999, 0.0, 0.0, BES.a,
                                                     BES.f, 0.0);
  double x, y, h;
  EXPECT_FALSE(plain.inverse(0.0, 0.0, 0, x, y, h));  // the apex
  EXPECT_TRUE(modified.inverse(0.0, 0.0, 0, x, y, h) || std::isnan(x));
  const std::unique_ptr<PelmorBase> degenerate(plain.create());
  EXPECT_FALSE(degenerate->forward(0.87, 0.3, 0, x, y, h));
  EXPECT_EQ(x, 0.87);
  PelmorKrovakObliqueConicConformalV2 assigned;
  assigned = modified;
  double xp, yp, xm, ym;
  ASSERT_TRUE(plain.forward(50 * kDeg, 15 * kDeg, 0, xp, yp, h));
  ASSERT_TRUE(assigned.forward(50 * kDeg, 15 * kDeg, 0, xm, ym, h));
  // The correction is a few centimetres over the republic.
  EXPECT_GT(std::hypot(xm - xp, ym - yp), 0.01);
  EXPECT_LT(std::hypot(xm - xp, ym - yp), 0.3);
}

// With the cone axis on the meridian (azimuth 0) the south pole lies where sin T = -1, the point
// opposite the apex, with an infinite cone radius.
TEST(Krovak, ThePointOppositeTheApexGivesNaN) {
  for (bool modified : {false, true}) {
    const std::unique_ptr<PelmorBase> axisOnMeridian(
        modified ? static_cast<PelmorBase*>(new PelmorKrovakObliqueConicConformalV2(
                       0.8639, 0.4334, 0.0, 1.3701, 0.9999, 0.0, 0.0, BES.a, BES.f, 0.0))
                 : new PelmorKrovakObliqueConicConformal(0.8639, 0.4334, 0.0, 1.3701, 0.9999, 0.0, 0.0, BES.a,
                                                         BES.f, 0.0));
    double x = 0, y = 0, h = 0;
    // The plain southing comes out infinite, which fails with the inputs kept; the correction of
    // the modified class turns it into NaN, which comes back with success.
    if (modified) {
      EXPECT_TRUE(axisOnMeridian->forward(-PelmorTest::kPi / 2, 0.3, 7, x, y, h));
      EXPECT_TRUE(std::isnan(x) && std::isnan(y));
    } else {
      EXPECT_FALSE(axisOnMeridian->forward(-PelmorTest::kPi / 2, 0.3, 7, x, y, h));
      EXPECT_EQ(x, -PelmorTest::kPi / 2);
      EXPECT_EQ(y, 0.3);
    }
    EXPECT_EQ(h, 7) << modified;
  }
}

// The inverse answers the latitude its last step started from, also when 100 steps did not
// settle it: on a very flat ellipsoid each step gains little.
TEST(Krovak, InverseEndsAfterItsStepCapWithTheLatitudeReached) {
  for (bool modified : {false, true}) {
    const std::unique_ptr<PelmorBase> flat(
        modified ? static_cast<PelmorBase*>(new PelmorKrovakObliqueConicConformalV2(
                       0.8639, 0.4334, 0.5286, 1.3701, 0.9999, 0.0, 0.0, BES.a, 0.9, 0.0))
                 : new PelmorKrovakObliqueConicConformal(0.8639, 0.4334, 0.5286, 1.3701, 0.9999, 0.0, 0.0,
                                                         BES.a, 0.9, 0.0));
    double x, y, h, lat, lon;
    ASSERT_TRUE(flat->forward(50 * kDeg, 15 * kDeg, 0, x, y, h)) << modified;
    ASSERT_TRUE(flat->inverse(x, y, 0, lat, lon, h)) << modified;
    EXPECT_GT(std::fabs(lat - 50 * kDeg), 1e-11) << modified;
    EXPECT_NEAR(lat, 50 * kDeg, 0.1) << modified;
    EXPECT_NEAR(lon, 15 * kDeg, 1e-9) << modified;
  }
}

// ---- transverse Mercator ----

TEST(TransverseMercator, SouthOrientatedZonesPrimeMeridianAndPole) {
  // Southing and westing are the plain northing and easting reflected about the false origin.
  const PelmorTransverseMercator plain(0.1, 29 * kDeg, 0.9996, 5e4, 1e5, WGS.a, WGS.f, 0.0);
  const PelmorTransverseMercatorSouthOrientated south(0.1, 29 * kDeg, 0.9996, 5e4, 1e5, WGS.a, WGS.f, 0.0);
  double n1, e1, n2, e2, h, lat, lon;
  for (const double lonDeg : {26.5, 29.0, 31.5}) {
    ASSERT_TRUE(plain.forward(-30 * kDeg, lonDeg * kDeg, 7, n1, e1, h));
    ASSERT_TRUE(south.forward(-30 * kDeg, lonDeg * kDeg, 7, n2, e2, h));
    EXPECT_NEAR(n2 - 1e5, -(n1 - 1e5), 1e-8) << lonDeg;
    EXPECT_NEAR(e2 - 5e4, -(e1 - 5e4), 1e-8) << lonDeg;
    EXPECT_EQ(h, 7);
    ASSERT_TRUE(south.inverse(n2, e2, 7, lat, lon, h));
    EXPECT_NEAR(lat, -30 * kDeg, 2e-11);  // the round trip of the series, some 0.1 mm
    EXPECT_NEAR(lon, lonDeg * kDeg, 2e-11);
  }
  EXPECT_GT(n2, 1e5);  // south of the origin: a southing beyond the false southing
  EXPECT_LT(e2, 5e4);  // east of the central meridian: a westing below the false westing
  // The pole: every meridian meets on the central one; an inverse whose footpoint is the pole
  // gives the pole on the central meridian whatever the easting.
  ASSERT_TRUE(south.forward(-PelmorTest::kPi / 2, 0.3, 0, n2, e2, h));
  EXPECT_NEAR(e2, 5e4, 1e-6);
  for (const double westing : {5e4, 1.5e5, -2e5}) {
    ASSERT_TRUE(south.inverse(n2, westing, 0, lat, lon, h)) << westing;
    EXPECT_EQ(lat, -PelmorTest::kPi / 2) << westing;
    EXPECT_EQ(lon, 29 * kDeg) << westing;
  }

  // Six-degree zones from the first central meridian 3 E: a point picks its zone's meridian and
  // false easting (the half step east of a meridian falls into the next zone), and the easting
  // brings the inverse back to the same zone, west of the first zone as well.
  const PelmorTransverseMercatorMultiZonal zones(0.0, 3 * kDeg, 6 * kDeg, 1.0, 1.5e6, 1e6, 0.0, WGS.a, WGS.f,
                                                 0.0);
  struct {
    double longitude, centralMeridian, falseEasting;
  } picks[] = {{37, 39, 7.5e6},   {6, 9, 2.5e6},     {5.99, 3, 1.5e6},  {0.1, 3, 1.5e6},
               {-0.1, -3, 0.5e6}, {-5.9, -3, 0.5e6}, {-6.1, -9, -0.5e6}, {-12.1, -15, -1.5e6}};
  for (const auto& pick : picks) {
    const PelmorTransverseMercator zone(0.0, pick.centralMeridian * kDeg, 1.0, pick.falseEasting, 0.0, WGS.a,
                                        WGS.f, 0.0);
    ASSERT_TRUE(zones.forward(55 * kDeg, pick.longitude * kDeg, 0, n1, e1, h));
    ASSERT_TRUE(zone.forward(55 * kDeg, pick.longitude * kDeg, 0, n2, e2, h));
    EXPECT_EQ(n1, n2) << pick.longitude;
    EXPECT_EQ(e1, e2) << pick.longitude;
    ASSERT_TRUE(zones.inverse(n1, e1, 0, lat, lon, h));
    ASSERT_TRUE(zone.inverse(n2, e2, 0, n2, e2, h));
    EXPECT_EQ(lat, n2) << pick.longitude;
    EXPECT_EQ(lon, e2) << pick.longitude;
  }
  // Any zone number a 32-bit integer holds is a zone; beyond, and an infinite longitude, none.
  EXPECT_TRUE(zones.forward(0.9, 3 * kDeg + 1.5e9 * 6 * kDeg, 0, n1, e1, h));
  EXPECT_FALSE(zones.forward(0.9, 3 * kDeg + 3e9 * 6 * kDeg, 0, n1, e1, h));
  EXPECT_FALSE(zones.forward(0.9, kInf, 0, n1, e1, h));
  EXPECT_EQ(n1, 0.9);

  // Longitudes refer to the prime meridian (Paris here); the central meridian to Greenwich.
  const double paris = 2.5969213 * 0.9 * kDeg;
  const PelmorTransverseMercator fromParis(0.0, 3 * kDeg, 0.9996, 5e5, 0.0, WGS.a, WGS.f, paris);
  ASSERT_TRUE(fromParis.forward(48 * kDeg, 1 * kDeg, 0, n1, e1, h));
  const PelmorTransverseMercator fromGreenwich(0.0, 3 * kDeg, 0.9996, 5e5, 0.0, WGS.a, WGS.f, 0.0);
  ASSERT_TRUE(fromGreenwich.forward(48 * kDeg, 1 * kDeg + paris, 0, n2, e2, h));
  EXPECT_NEAR(n1, n2, 1e-6);
  EXPECT_NEAR(e1, e2, 1e-6);
  ASSERT_TRUE(fromParis.inverse(n1, e1, 0, lat, lon, h));
  EXPECT_NEAR(lon, 1 * kDeg, 1e-11);
  // At the pole every meridian meets: the central meridian itself, without the prime meridian,
  // for any easting.
  ASSERT_TRUE(fromParis.forward(PelmorTest::kPi / 2, 0.3, 0, n1, e1, h));
  EXPECT_NEAR(e1, 5e5, 1e-6);
  ASSERT_TRUE(fromParis.inverse(n1, 6e5, 0, lat, lon, h));
  EXPECT_EQ(lat, PelmorTest::kPi / 2);
  EXPECT_EQ(lon, 3 * kDeg);
  // Longitude differences are not reduced: the longitude and the same plus 2 pi map apart.
  ASSERT_TRUE(fromGreenwich.forward(48 * kDeg, 1 * kDeg + 2 * PelmorTest::kPi, 0, n2, e2, h));
  EXPECT_GT(std::fabs(e2 - 5e5), 1e6);

  // A scale factor not above 0 refuses, outputs as inputs; a NaN one is no such number: the
  // formulas run and give NaN.
  const std::unique_ptr<PelmorBase> empty(plain.create());
  EXPECT_FALSE(empty->forward(0.5, 0.1, 0, n1, e1, h));
  EXPECT_EQ(n1, 0.5);
  const PelmorTransverseMercator nanScale(0.0, 3 * kDeg, kNaN, 5e5, 0.0, WGS.a, WGS.f, 0.0);
  EXPECT_TRUE(nanScale.forward(0.5, 0.1, 0, n1, e1, h));
  EXPECT_TRUE(std::isnan(n1));
}

// ---- oblique Mercator ----

TEST(ObliqueMercator, PolesAndAntimeridianLine) {
  const PelmorObliqueMercator centre(0.0698, 2.007, 0.9306, 0.9273, 0.99984, 5.9e5, 4.4e5, WGS.a, WGS.f, 0.0);
  double n, e, h, lat, lon;
  EXPECT_FALSE(centre.forward(PelmorTest::kPi / 2, 2.0, 0, n, e, h));
  EXPECT_EQ(n, PelmorTest::kPi / 2);

  // Two points across the antimeridian: the second longitude moves by a turn (the line is the
  // one through the moved point), copies keep it.
  const PelmorObliqueMercator2Points across(0.5, 0.4, 3.0, 0.6, -3.0, 1.0, 0.0, 0.0, WGS.a, WGS.f, 0.0);
  const PelmorObliqueMercator2Points moved(0.5, 0.4, 3.0, 0.6, -3.0 + 2 * PelmorTest::kPi, 1.0, 0.0, 0.0, WGS.a,
                                           WGS.f, 0.0);
  const std::unique_ptr<PelmorObliqueMercator2Points> copy(across.clone());
  double n2, e2, n3, e3;
  ASSERT_TRUE(across.forward(0.5, -3.1, 0, n, e, h));
  ASSERT_TRUE(moved.forward(0.5, -3.1, 0, n2, e2, h));
  ASSERT_TRUE(copy->forward(0.5, -3.1, 0, n3, e3, h));
  EXPECT_EQ(n, n2);
  EXPECT_EQ(e, e2);
  EXPECT_EQ(n, n3);
  EXPECT_EQ(e, e3);
  ASSERT_TRUE(across.inverse(n, e, 0, lat, lon, h));
  EXPECT_NEAR(lat, 0.5, 1e-11);
  EXPECT_NEAR(lon, -3.1, 1e-11);

  // The poles lie on the aposphere's axis: u = A phi / B, and they invert to the pole.
  const PelmorObliqueMercator2Points twoPoints(0.785, 0.698, -1.745, 0.873, -1.396, 0.9996, 0.0, 0.0, WGS.a,
                                               WGS.f, 0.0);
  double nPole, ePole, nNear, eNear;
  ASSERT_TRUE(twoPoints.forward(PelmorTest::kPi / 2, 0.0, 0, nPole, ePole, h));
  ASSERT_TRUE(twoPoints.forward(PelmorTest::kPi / 2 - 1e-8, -1.5, 0, nNear, eNear, h));
  EXPECT_LT(std::hypot(nPole - nNear, ePole - eNear), 0.1);
  ASSERT_TRUE(twoPoints.inverse(nPole, ePole, 0, lat, lon, h));
  EXPECT_NEAR(lat, PelmorTest::kPi / 2, 1e-8);

  // Longitude differences are reduced: a longitude and the same plus 2 pi map alike, in all
  // three classes.
  const PelmorHotineObliqueMercator hotine(0.0698, 2.007, 0.9306, 0.9273, 0.99984, 0.0, 0.0, WGS.a, WGS.f, 0.0);
  for (const PelmorBase* p : {static_cast<const PelmorBase*>(&hotine), static_cast<const PelmorBase*>(&centre),
                              static_cast<const PelmorBase*>(&twoPoints)}) {
    const double lon0 = p == &twoPoints ? -1.5 : 2.0;
    ASSERT_TRUE(p->forward(0.1, lon0, 0, n, e, h));
    ASSERT_TRUE(p->forward(0.1, lon0 + 2 * PelmorTest::kPi, 0, n2, e2, h));
    EXPECT_NEAR(n, n2, 1e-6);
    EXPECT_NEAR(e, e2, 1e-6);
  }
  // Variant B takes u and the inverse's W by the arctangent of a quotient: beyond a quarter turn
  // of the aposphere from the natural origin the inverse folds back by pi / B.
  ASSERT_TRUE(centre.forward(0.05, 2.007 - 2.0, 0, n, e, h));
  ASSERT_TRUE(centre.inverse(n, e, 0, lat, lon, h));
  EXPECT_GT(std::fabs(lon - (2.007 - 2.0)), 0.5);
  // The Hotine forward at a pole: t(phi) is 0, U is NaN, and so are the coordinates (success).
  ASSERT_TRUE(hotine.forward(PelmorTest::kPi / 2, 2.0, 0, n, e, h));
  EXPECT_TRUE(std::isnan(n) && std::isnan(e));
}

// ---- stereographic ----

TEST(Stereographic, EquatorialPolarAndSouthPoleCases) {
  const PelmorObliqueStereographic usgs(0.0, 0.2, 0.9999, 100.0, 200.0, WGS.a, WGS.f, 0.0);
  const PelmorPolarStereographicVariantA variantA(0.0, 0.2, 0.9999, 100.0, 200.0, WGS.a, WGS.f, 0.0);
  for (const PelmorBase* p :
       {static_cast<const PelmorBase*>(&usgs), static_cast<const PelmorBase*>(&variantA)}) {
    double n, e, h, lat, lon;
    ASSERT_TRUE(p->forward(0.0, 0.2 + 120 * kDeg, 0, n, e, h));
    EXPECT_NEAR(n, 200.0, 1e-6);
    EXPECT_NEAR(e, 100.0 + 2 * std::sqrt(3.0) * WGS.a * 0.9999, 1e-6);
    ASSERT_TRUE(p->inverse(n, e, 0, lat, lon, h));
    EXPECT_NEAR(lon, 0.2 + 120 * kDeg, 1e-12);
  }
  const PelmorObliqueStereographic southUsgs(-PelmorTest::kPi / 2, 0.3, 0.994, 2e6, 2e6, WGS.a, WGS.f, 0.0);
  const PelmorPolarStereographicVariantA southA(-PelmorTest::kPi / 2, 0.3, 0.994, 2e6, 2e6, WGS.a, WGS.f,
                                                0.0);
  for (const PelmorBase* p :
       {static_cast<const PelmorBase*>(&southUsgs), static_cast<const PelmorBase*>(&southA)}) {
    double n, e, h, lat, lon;
    ASSERT_TRUE(p->forward(-80 * kDeg, 0.3 + 45 * kDeg, 0, n, e, h));
    EXPECT_NEAR(n - 2e6, e - 2e6, 1e-6);
    ASSERT_TRUE(p->inverse(n, e, 0, lat, lon, h));
    EXPECT_NEAR(lat, -80 * kDeg, 1e-12);
    EXPECT_NEAR(lon, 0.3 + 45 * kDeg, 1e-12);
  }
  double lat, lon, h;
  ASSERT_TRUE(southUsgs.inverse(2e6 + 5e-5, 2e6, 0, lat, lon, h));
  EXPECT_NEAR(lat, -PelmorTest::kPi / 2, 1e-10);
  EXPECT_EQ(lon, 0.0);
}

// ---- double stereographic ----

// The polar inverse of the general class ends after 20 latitude steps with the latitude reached;
// on a very flat ellipsoid they do not settle it. The variant A class iterates to its tolerance.
TEST(Stereographic, GeneralPolarInverseEndsAfterTwentySteps) {
  const PelmorObliqueStereographic flat(PelmorTest::kPi / 2, 0.0, 0.994, 2e6, 2e6, WGS.a, 0.9, 0.0);
  double n, e, h, lat, lon;
  ASSERT_TRUE(flat.forward(20 * kDeg, 30 * kDeg, 0, n, e, h));
  ASSERT_TRUE(flat.inverse(n, e, 0, lat, lon, h));
  // The steps climb from the conformal latitude towards the geodetic one.
  EXPECT_GT(lat, 0.0);
  EXPECT_LT(lat, 20 * kDeg - 1e-12);
  EXPECT_NEAR(lon, 30 * kDeg, 1e-12);
}

TEST(DoubleStereographic, TheTwoFormulationsAgreeNorthOfTheEquator) {
  for (double phi0 : {52.156 * kDeg, 5 * kDeg, 75 * kDeg}) {
    const PelmorObliqueStereographic70 epsg(phi0, 0.1, 0.9999, 1e5, 2e5, BES.a, BES.f, 0.0);
    const PelmorStereographicNetherlands dutch(phi0, 0.1, 0.9999, 1e5, 2e5, BES.a, BES.f, 0.0);
    for (double dLat : {-4.0, 0.0, 3.0}) {
      for (double dLon : {-5.0, 0.0, 20.0}) {
        double n1, e1, n2, e2, h, lat, lon;
        const double lat0 = phi0 + dLat * kDeg, lon0 = 0.1 + dLon * kDeg;
        ASSERT_TRUE(epsg.forward(lat0, lon0, 0, n1, e1, h));
        ASSERT_TRUE(dutch.forward(lat0, lon0, 0, n2, e2, h));
        EXPECT_NEAR(n1, n2, 1e-6) << phi0 << " " << dLat << " " << dLon;
        EXPECT_NEAR(e1, e2, 1e-6) << phi0 << " " << dLat << " " << dLon;
        ASSERT_TRUE(dutch.inverse(n2, e2, 0, lat, lon, h));
        EXPECT_NEAR(lat, lat0, 1e-11);
        EXPECT_NEAR(lon, lon0, 1e-11);
      }
    }
  }
  // South of the equator the Dutch isometric latitude takes -1 for a negative sine: the two part.
  {
    const PelmorObliqueStereographic70 epsg(-34 * kDeg, 0.1, 0.9999, 1e5, 2e5, BES.a, BES.f, 0.0);
    const PelmorStereographicNetherlands dutch(-34 * kDeg, 0.1, 0.9999, 1e5, 2e5, BES.a, BES.f, 0.0);
    double n1, e1, n2, e2, h;
    ASSERT_TRUE(epsg.forward(-30 * kDeg, 0.2, 0, n1, e1, h));
    ASSERT_TRUE(dutch.forward(-30 * kDeg, 0.2, 0, n2, e2, h));
    EXPECT_GT(std::hypot(n1 - n2, e1 - e2), 1000.0);
  }
  // The Dutch inverse takes the longitude on the sphere by an arcsine: beyond a quarter turn of
  // the meridian it folds back.
  {
    const PelmorStereographicNetherlands dutch(52.156 * kDeg, 0.1, 0.9999, 1e5, 2e5, BES.a, BES.f, 0.0);
    double n, e, h, lat, lon;
    ASSERT_TRUE(dutch.forward(40 * kDeg, 0.1 + 120 * kDeg, 0, n, e, h));
    ASSERT_TRUE(dutch.inverse(n, e, 0, lat, lon, h));
    EXPECT_GT(std::fabs(lon - (0.1 + 120 * kDeg)), 0.1);
  }
  const PelmorStereographicNetherlands rd(0.9103, 0.094, 0.9999079, 1.55e5, 4.63e5, BES.a, BES.f, 0.0);
  double n, e, h;
  ASSERT_TRUE(rd.forward(0.9103, 0.094, 0, n, e, h));
  EXPECT_EQ(n, 4.63e5);
  EXPECT_EQ(e, 1.55e5);
  // A polar origin has no inverse (its constants are 0/0); the pole itself comes out as NaN.
  const PelmorObliqueStereographic70 polar(PelmorTest::kPi / 2, 0.0, 1.0, 0.0, 0.0, BES.a, BES.f, 0.0);
  double lat, lon;
  EXPECT_FALSE(polar.inverse(1000.0, 1000.0, 0, lat, lon, h));
  EXPECT_EQ(lat, 1000.0);
  const PelmorObliqueStereographic70 stereo70(46 * kDeg, 25 * kDeg, 0.99975, 5e5, 5e5, 6378245.0, 1 / 298.3, 0.0);
  ASSERT_TRUE(stereo70.forward(PelmorTest::kPi / 2, 0.3, 0, n, e, h));
  EXPECT_TRUE(std::isnan(n) && std::isnan(e));
}

// Within metres of the origin the Dutch forward keeps the direction of the point: its sine of the
// spherical distance comes from the half angle, where one from the cosine has lost most digits.
TEST(DoubleStereographic, TheDutchFormulationKeepsItsDigitsNearTheOrigin) {
  const PelmorObliqueStereographic70 epsg(0.9103, 0.094, 0.9999079, 1.55e5, 4.63e5, BES.a, BES.f, 0.0);
  const PelmorStereographicNetherlands dutch(0.9103, 0.094, 0.9999079, 1.55e5, 4.63e5, BES.a, BES.f, 0.0);
  for (double d : {1e-8, 3e-8, 1e-7, 1e-6}) {  // about 6 cm to 6 m
    double n1, e1, n2, e2, h;
    ASSERT_TRUE(epsg.forward(0.9103 + d, 0.094 + 2 * d, 0, n1, e1, h));
    ASSERT_TRUE(dutch.forward(0.9103 + d, 0.094 + 2 * d, 0, n2, e2, h));
    EXPECT_NEAR(n1, n2, 1e-7) << d;
    EXPECT_NEAR(e1, e2, 1e-7) << d;
  }
}

// The Dutch inverse takes the latitude reached after 100 steps, settled or not: on a very flat
// ellipsoid they gain little each.
TEST(DoubleStereographic, TheDutchInverseEndsAfterAHundredSteps) {
  const PelmorStereographicNetherlands flat(0.9103, 0.094, 0.9999079, 1.55e5, 4.63e5, BES.a, 0.9, 0.0);
  double n, e, h, lat, lon;
  ASSERT_TRUE(flat.forward(0.8, 0.1, 0, n, e, h));
  ASSERT_TRUE(flat.inverse(n, e, 0, lat, lon, h));
  EXPECT_TRUE(std::isfinite(lat));
  EXPECT_GT(std::fabs(lat - 0.8), 2e-11);
  EXPECT_NEAR(lon, 0.1, 1e-9);
}

// ---- Lambert azimuthal equal-area ----

TEST(LambertAzimuthalEqualArea, InverseIsExactAndEndsNearThePoles) {
  for (double phi0 : {52 * kDeg, 0.0, PelmorTest::kPi / 2, -PelmorTest::kPi / 2}) {
    const PelmorLambertAzimuthalEqualArea p(phi0, 0.17, 4.3e6, 3.2e6, GRS.a, GRS.f, 0.0);
    for (double lat0 : {-60.0, 0.0, 30.0, 72.0, 89.9999, -89.9999}) {
      if (phi0 * lat0 < 0 && std::fabs(phi0) == PelmorTest::kPi / 2)
        continue;  // the far hemisphere of a polar origin
      double n, e, h, lat, lon;
      ASSERT_TRUE(p.forward(lat0 * kDeg, 0.5, 0, n, e, h)) << phi0 << " " << lat0;
      ASSERT_TRUE(p.inverse(n, e, 0, lat, lon, h)) << phi0 << " " << lat0;
      if (std::fabs(lat0) > 89 && std::fabs(phi0) != PelmorTest::kPi / 2) {
        // q' within 1e-10 of +-qP is the pole (within some 60 m of it; 11 m here).
        EXPECT_EQ(lat, std::copysign(PelmorTest::kPi / 2, lat0)) << phi0 << " " << lat0;
      } else {
        EXPECT_NEAR(lat, lat0 * kDeg, 1e-10) << phi0 << " " << lat0;
      }
    }
    // Within metres of the pole the inverse ends too.
    double n, e, h, lat, lon;
    ASSERT_TRUE(p.forward(PelmorTest::kPi / 2 - 1e-7, 0.5, 0, n, e, h));
    EXPECT_TRUE(p.inverse(n, e, 0, lat, lon, h));
    EXPECT_NEAR(lat, PelmorTest::kPi / 2, 1e-6);
  }
  const PelmorLambertAzimuthalEqualArea north(PelmorTest::kPi / 2, 0.0, 0.0, 0.0, WGS.a, WGS.f, 0.0);
  double n, e, h, lat, lon;
  ASSERT_TRUE(north.forward(60 * kDeg, 135 * kDeg, 0, n, e, h));
  EXPECT_NEAR(n, e, 1e-6);  // FN + rho cos 45 and FE + rho sin 45
  EXPECT_GT(n, 0.0);
  ASSERT_TRUE(north.inverse(n, e, 0, lat, lon, h));
  EXPECT_NEAR(lon, 135 * kDeg, 1e-12);
  // On a sphere (f = 0) q is 0/0: NaN coordinates, with success.
  const PelmorLambertAzimuthalEqualArea sphere(52 * kDeg, 0.17, 0.0, 0.0, 6371000.0, 0.0, 0.0);
  ASSERT_TRUE(sphere.forward(50 * kDeg, 0.2, 0, n, e, h));
  EXPECT_TRUE(std::isnan(n) && std::isnan(e));
}

// An origin 5e-11 rad from the pole is oblique in the forward, polar in the inverse. Its oblique
// constants have lost their digits (cos beta0 is 0): the easting comes out infinite, which fails
// with the inputs kept.
TEST(LambertAzimuthalEqualArea, ANearlyPolarOriginIsObliqueForwardAndPolarInverse) {
  const PelmorLambertAzimuthalEqualArea pole(PelmorTest::kPi / 2, 0.17, 2e6, 2e6, WGS.a, WGS.f, 0.0);
  const PelmorLambertAzimuthalEqualArea near(PelmorTest::kPi / 2 - 5e-11, 0.17, 2e6, 2e6, WGS.a, WGS.f, 0.0);
  double n1, e1, n2, e2, h, lat, lon;
  ASSERT_TRUE(pole.forward(75 * kDeg, 0.5, 0, n1, e1, h));
  EXPECT_FALSE(near.forward(75 * kDeg, 0.5, 0, n2, e2, h));
  EXPECT_EQ(n2, 75 * kDeg);
  ASSERT_TRUE(near.inverse(n1, e1, 0, lat, lon, h));
  EXPECT_NEAR(lat, 75 * kDeg, 1e-10);
  EXPECT_NEAR(lon, 0.5, 1e-10);
}

// ---- Lebanon ----

// A residual that is no number ends the inverse's search with what it has: NaN, with success
// (the program's conversions take it for a failure), the height kept.
TEST(StereographicLebanon, NaNResidualsEndTheInverseWithNaN) {
  const PelmorStereographicLebanon p(0.5969, 0.6833, 0.9995341, 1e5, 2e5, IGN.a, IGN.f, 0.0);
  double lat, lon, h;
  ASSERT_TRUE(p.inverse(1e300, 1e300, 4, lat, lon, h));
  EXPECT_TRUE(std::isnan(lat) || std::isnan(lon));
  EXPECT_EQ(h, 4);
}

TEST(StereographicLebanon, OriginMeridianAndRoundTrip) {
  const PelmorStereographicLebanon p(0.5969, 0.6833, 0.9995341, 1e5, 2e5, IGN.a, IGN.f, 0.0);
  double n, e, h, lat, lon;
  ASSERT_TRUE(p.forward(0.5969, 0.6833, 0, n, e, h));
  EXPECT_EQ(n, 0.0);  // no false origin
  EXPECT_EQ(e, 0.0);
  ASSERT_TRUE(p.forward(0.62, 0.6833, 0, n, e, h));
  EXPECT_EQ(e, 0.0);
  for (double dLat : {-1.5, 0.3, 1.8}) {
    for (double dLon : {-1.6, 0.0, 1.2}) {
      const double lat0 = 0.5969 + dLat * kDeg, lon0 = 0.6833 + dLon * kDeg;
      ASSERT_TRUE(p.forward(lat0, lon0, 0, n, e, h));
      ASSERT_TRUE(p.inverse(n, e, 0, lat, lon, h));
      EXPECT_NEAR(lat, lat0, 1e-8 * kDeg);
      EXPECT_NEAR(lon, lon0, 1e-8 * kDeg);
    }
  }
  // Far outside the area the Newton steps do not settle: a failure, not an endless loop.
  EXPECT_FALSE(p.inverse(3e7, -4e7, 0, lat, lon, h));
  EXPECT_TRUE(std::isnan(lat));
}

// The inverse's meridian arc takes its cubic term with e^2 a k0, the forward's with e^2 a: with a
// scale far from 1 the round trip on the central meridian moves the latitude by the arcs' gap.
TEST(StereographicLebanon, TheInverseArcScalesItsCubicTermByK0) {
  const double phi0 = 0.5969, k0 = 2.0, dPhi = 3 * kDeg;
  const PelmorStereographicLebanon p(phi0, 0.6833, k0, 0.0, 0.0, IGN.a, IGN.f, 0.0);
  double n, e, h, lat, lon;
  ASSERT_TRUE(p.forward(phi0 + dPhi, 0.6833, 0, n, e, h));
  ASSERT_TRUE(p.inverse(n, e, 0, lat, lon, h));
  const double e2 = (2.0 - IGN.f) * IGN.f;
  const double sm = std::sin(phi0 + 0.5 * dPhi), wm = 1.0 - e2 * sm * sm;
  const double rhoMk = (1.0 - e2) * IGN.a * k0 / (wm * std::sqrt(wm));
  const double gap = dPhi * e2 * IGN.a * (k0 - 1.0) * std::cos(2.0 * phi0 + dPhi) * dPhi * dPhi / 8.0;
  EXPECT_NEAR(lat - (phi0 + dPhi), -gap / rhoMk, 0.05 * gap / rhoMk);
  EXPECT_NEAR(lon, 0.6833, 1e-15);
}

}  // namespace
