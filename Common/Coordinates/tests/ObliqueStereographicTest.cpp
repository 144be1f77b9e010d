/*
 * Compares the stereographic projection with PROJ and checks that the inverse leads back to the
 * starting latitude and longitude. Angles are converted from degrees to radians at the calls, and
 * plane results come as north before east. The oblique, equatorial and polar origins are all
 * covered, since the longitude is delicate in different ways near each. Later tests need no
 * reference: they pin the behaviour at the origin, beyond a pole, at half a turn and for input
 * that is not a number.
 */
#include "Coordinates/ObliqueStereographic.h"

#include <gtest/gtest.h>
#include <proj.h>

#include <cmath>
#include <string>

#include "AngleConstants.h"

namespace {

using CoordinatesTest::kPi;
using CoordinatesTest::kRad;

// PROJ's stereographic on the same fixed ellipsoid is the independent reference.
class ProjStereographic {
 public:
  ProjStereographic(double lat0, double lon0) {
    context_ = proj_context_create();
    // std::to_string writes six decimals, which is exact for the whole-degree origins used here; a
    // finer origin would be rounded and the two projections would then differ.
    const std::string definition = "+proj=stere +lat_0=" + std::to_string(lat0) +
                                   " +lon_0=" + std::to_string(lon0) +
                                   " +k_0=1 +x_0=0 +y_0=0 +a=6378137 +es=0.00669438006998 +units=m";
    pj_ = proj_create(context_, definition.c_str());
  }
  ~ProjStereographic() {
    // The projection was created in the context, so it has to be destroyed before the context is.
    proj_destroy(pj_);
    proj_context_destroy(context_);
  }
  bool Valid() const { return pj_ != nullptr; }
  void Forward(double lat, double lon, double& north, double& east) const {
    // PROJ takes longitude before latitude, in radians, and returns east as x and north as y, the
    // reverse of the order used by the functions under test.
    const PJ_COORD out = proj_trans(pj_, PJ_FWD, proj_coord(lon * kRad, lat * kRad, 0, 0));
    east = out.xy.x;
    north = out.xy.y;
  }

 private:
  PJ_CONTEXT* context_ = nullptr;
  PJ* pj_ = nullptr;
};

struct Aspect {
  double lat0, lon0;
};

TEST(ObliqueStereographicTest, MatchesProjInAllFourAspects) {
  const Aspect aspects[] = {{45, 10}, {-60, -70}, {0, 30}, {90, 0}, {-90, 45}};
  const double offsets[][2] = {{0.01, 0.01}, {-0.5, 0.3}, {1.5, -2}, {5, 20}, {-10, -60}};
  for (const auto& aspect : aspects) {
    ProjStereographic reference(aspect.lat0, aspect.lon0);
    ASSERT_TRUE(reference.Valid());
    for (const auto& offset : offsets) {
      double lat = aspect.lat0 + offset[0];
      // An offset may carry the latitude over the pole. It is folded back and moved 0.2 degrees
      // further away, so 90 + 5 = 95 becomes 84.8 and 90.01 becomes 89.79. The longitude need not
      // turn with it, because both projections get the same folded point.
      if (lat > 89.9) lat = 180 - lat - 0.2;
      if (lat < -89.9) lat = -180 - lat + 0.2;
      const double lon = aspect.lon0 + offset[1];
      double north = 0, east = 0, refNorth = 0, refEast = 0;
      ObliqueStereographicForward(aspect.lat0 * kRad, aspect.lon0 * kRad, 1, 0, 0, lat * kRad, lon * kRad,
                                  north, east);
      reference.Forward(lat, lon, refNorth, refEast);
      // The tolerance is one part in 1e9 of the distance from the origin, but not less than 1e-9
      // m, so that near points are not held to less than rounding allows.
      const double tolerance = 1e-9 * std::fmax(1.0, std::hypot(refNorth, refEast));
      EXPECT_NEAR(north, refNorth, tolerance) << aspect.lat0 << " " << lat << " " << lon;
      EXPECT_NEAR(east, refEast, tolerance) << aspect.lat0 << " " << lat << " " << lon;

      double phi = 0, lambda = 0;
      ObliqueStereographicInverse(aspect.lat0 * kRad, aspect.lon0 * kRad, 1, 0, 0, north, east, phi, lambda);
      EXPECT_NEAR(phi, lat * kRad, 1e-11) << aspect.lat0 << " " << lat << " " << lon;
      // The remainder compares the longitudes modulo a full turn, so an inverse that answers 190
      // degrees as -170 still passes.
      EXPECT_NEAR(std::remainder(lambda - lon * kRad, 2 * kPi), 0, 1e-11)
          << aspect.lat0 << " " << lat << " " << lon;
    }
  }
}

TEST(ObliqueStereographicTest, InverseKeepsTheQuadrantFarFromTheOrigin) {
  // 120 degrees of longitude from an origin near the pole: the denominator of the longitude is
  // negative there.
  double north = 0, east = 0, phi = 0, lambda = 0;
  ObliqueStereographicForward(80 * kRad, 0, 1, 0, 0, 85 * kRad, 120 * kRad, north, east);
  ObliqueStereographicInverse(80 * kRad, 0, 1, 0, 0, north, east, phi, lambda);
  EXPECT_NEAR(phi, 85 * kRad, 1e-11);
  EXPECT_NEAR(lambda, 120 * kRad, 1e-11);
}

// A job begun a couple of kilometres from a pole, with points beyond it: the plane's origin is
// oblique (not on the pole), and for a point past the pole the longitude's denominator is
// negative. The arctangent of the quotient alone would put such a point half a turn away.
TEST(ObliqueStereographicTest, PointsPastAPoleNearTheOriginKeepTheirLongitude) {
  const struct {
    double originLatitude, latitude, longitude;  // degrees
  } cases[] = {{89.98, 89.985, 180}, {89.98, 89.99, 150}, {-89.98, -89.985, 180}, {-89.97, -89.99, -120}};
  for (const auto& c : cases) {
    double north = 0, east = 0, phi = 0, lambda = 0;
    ObliqueStereographicForward(c.originLatitude * kRad, 0, 1, 0, 0, c.latitude * kRad, c.longitude * kRad, north,
                                east);
    // Confirms that the case is near the origin: from 89.98 over the pole to 89.985 on the far
    // side is 0.035 degrees, roughly 3.9 km.
    ASSERT_LT(std::hypot(north, east), 5000) << c.latitude;
    ObliqueStereographicInverse(c.originLatitude * kRad, 0, 1, 0, 0, north, east, phi, lambda);
    EXPECT_NEAR(phi, c.latitude * kRad, 1e-11) << c.latitude << " " << c.longitude;
    // Longitude is less well determined this near the pole. At 89.99 degrees the parallel has a
    // radius of about 1.1 km, so 1e-6 radians is about a millimetre on the ground.
    EXPECT_NEAR(std::remainder(lambda - c.longitude * kRad, 2 * M_PI), 0, 1e-6) << c.latitude << " " << c.longitude;
  }
}

TEST(ObliqueStereographicTest, OriginAndFalseOrigin) {
  for (const auto& aspect : {Aspect{45, 10}, Aspect{0, 30}, Aspect{90, 0}, Aspect{-90, 45}}) {
    double north = 0, east = 0;
    // The scale of 0.9996 has no effect here, because the origin lies at distance zero and must
    // land on the false north and east alone.
    ObliqueStereographicForward(aspect.lat0 * kRad, aspect.lon0 * kRad, 0.9996, 1000, 2000,
                                aspect.lat0 * kRad, aspect.lon0 * kRad, north, east);
    EXPECT_NEAR(north, 1000, 1e-6) << aspect.lat0;
    EXPECT_NEAR(east, 2000, 1e-6) << aspect.lat0;
  }
  double phi = 0, lambda = 0;
  // The point is 0.05 mm north of the false origin, which would be about 8e-12 radians of
  // latitude. The tolerance of 1e-12 below is tighter than that, so the test requires the origin
  // itself as the answer.
  ObliqueStereographicInverse(45 * kRad, 10 * kRad, 1, 1000, 2000, 1000.00005, 2000, phi, lambda);
  EXPECT_EQ(lambda, 10 * kRad);
  EXPECT_NEAR(phi, 45 * kRad, 1e-12);
}

TEST(ObliqueStereographicTest, InverseIterationIsBounded) {
  double phi = 0, lambda = 0;
  // An iteration that waits for its correction to become small would never end on NaN, as
  // comparisons with NaN are false. The call must return, and with true; the NaN shows only in the
  // latitude. The first call has an oblique origin, the second a polar one.
  EXPECT_TRUE(ObliqueStereographicInverse(45 * kRad, 0, 1, 0, 0, std::nan(""), 5, phi, lambda));
  EXPECT_TRUE(std::isnan(phi));
  EXPECT_TRUE(ObliqueStereographicInverse(kPi / 2, 0, 1, 0, 0, std::nan(""), 5, phi, lambda));
  EXPECT_TRUE(std::isnan(phi)) << phi;
}

TEST(ObliqueStereographicTest, PolarLongitudeKeepsMinusHalfTurnAndWrapsOnlyBeyondIt) {
  struct Case {
    double lon0, north, east, lambda;
  } cases[] = {
      {-kPi, -1000, 0, -kPi},                 // the origin's meridian, exactly at -pi: kept
      {-kPi, -1000, 1000, -kPi + kPi / 4},    // east of it
      {kPi, -1000, 1000, -kPi + kPi / 4},     // past +pi: wrapped
      {kPi / 2, -1000, 0, kPi / 2},
  };
  for (const Case& c : cases) {
    double phi = 0, lambda = 0;
    // At the north pole the longitude is the origin's plus the angle of (east, -north). North
    // -1000 and east 1000 add pi/4, so from +pi the sum of 5pi/4 wraps to -3pi/4.
    ObliqueStereographicInverse(kPi / 2, c.lon0, 1, 0, 0, c.north, c.east, phi, lambda);
    EXPECT_NEAR(lambda, c.lambda, 1e-12) << c.lon0 << " " << c.north << " " << c.east;
  }
}

}  // namespace
