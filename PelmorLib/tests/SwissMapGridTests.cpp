#include <gtest/gtest.h>

#include <cmath>

#include "PelmorLib/PelmorSwissMapGrid.h"
#include "TestSupport.h"

using PelmorTest::kDeg;
using PelmorTest::kInf;
using PelmorTest::kNaN;
using PelmorTest::ProjOperation;
using SpacialReferencing::PelmorSwissMapGrid;

namespace {

// CH1903 / LV03: the old observatory of Bern on the Bessel ellipsoid.
constexpr double kLat0Deg = 46.952405555555555;
constexpr double kLon0Deg = 7.439583333333333;

PelmorSwissMapGrid lv03() {
  return PelmorSwissMapGrid(kLat0Deg * kDeg, kLon0Deg * kDeg, 200000, 600000, 6377397.155, 1 / 299.1528128,
                            0);
}

}  // namespace

TEST(SwissMapGrid, CentreMapsToItsOrdinates) {
  const auto grid = lv03();
  double n, e, h, lat, lon;
  ASSERT_TRUE(grid.forward(kLat0Deg * kDeg, kLon0Deg * kDeg, kNaN, n, e, h));
  EXPECT_NEAR(n, 200000, 1e-6);
  EXPECT_NEAR(e, 600000, 1e-6);
  EXPECT_TRUE(std::isnan(h));
  ASSERT_TRUE(grid.inverse(200000, 600000, 5, lat, lon, h));
  EXPECT_NEAR(lat, kLat0Deg * kDeg, 1e-14);
  EXPECT_NEAR(lon, kLon0Deg * kDeg, 1e-14);
  EXPECT_EQ(h, 5);
}

// PROJ's somerc is the reference (LV03 definition). Tolerance 1e-6 m over Switzerland and its
// surroundings; the inverse returns the point to 1e-13 rad.
TEST(SwissMapGrid, AgreesWithProjAndRoundTrips) {
  const ProjOperation somerc(
      "+proj=somerc +lat_0=46.952405555555555 +lon_0=7.439583333333333 +k_0=1 +x_0=600000 +y_0=200000 "
      "+ellps=bessel");
  const auto grid = lv03();
  for (double latDeg = 44.0; latDeg <= 50.0; latDeg += 0.75) {
    for (double lonDeg = 3.0; lonDeg <= 12.0; lonDeg += 1.5) {
      const double lat = latDeg * kDeg, lon = lonDeg * kDeg;
      const PJ_COORD expected = somerc.forward(lon, lat, 0);
      double n, e, h, lat2, lon2;
      ASSERT_TRUE(grid.forward(lat, lon, 0, n, e, h));
      EXPECT_NEAR(n, expected.xy.y, 1e-6) << latDeg << " " << lonDeg;
      EXPECT_NEAR(e, expected.xy.x, 1e-6) << latDeg << " " << lonDeg;
      ASSERT_TRUE(grid.inverse(n, e, 0, lat2, lon2, h));
      EXPECT_NEAR(lat2, lat, 1e-13);
      EXPECT_NEAR(lon2, lon, 1e-13);
    }
  }
}

TEST(SwissMapGrid, RefusesWhatItCannotComputeWithoutHanging) {
  const auto grid = lv03();
  double y1, y2, y3;
  for (double bad : {kNaN, kInf, -kInf}) {
    EXPECT_FALSE(grid.forward(bad, 0.1, 0, y1, y2, y3));
    EXPECT_FALSE(grid.inverse(200000, bad, 0, y1, y2, y3));
    EXPECT_EQ(y1, 200000);
  }
  // A NaN flattening reaches the inverse latitude iteration; it must end, and as a failure.
  const PelmorSwissMapGrid broken(kLat0Deg * kDeg, kLon0Deg * kDeg, 200000, 600000, 6377397.155, kNaN, 0);
  EXPECT_FALSE(broken.inverse(210000, 610000, 0, y1, y2, y3));
  EXPECT_FALSE(broken.forward(0.8, 0.13, 0, y1, y2, y3));
}

// A latitude beyond the pole has no isometric latitude (the logarithm of a negative tangent): the
// formulas give NaN, which is a failed computation, not a grid coordinate.
TEST(SwissMapGrid, ANonFiniteResultFailsWithNaNInAllThree) {
  const auto grid = lv03();
  double n = 0, e = 0, h = 0;
  EXPECT_FALSE(grid.forward(2.0, 0.13, 500, n, e, h));
  EXPECT_TRUE(std::isnan(n) && std::isnan(e) && std::isnan(h));
}
