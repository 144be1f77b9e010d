/*
 * Checks how polygon corners given as earth-centred coordinates become boundary points in the
 * local frame, and how the perimeter is summed. ProjectPolygon also sets the frame's origin, so
 * each test passes a frame of its own and looks at it afterwards.
 */
#include "Screens/Bases/GuidanceDrawing/PolygonBoundary.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

// About 100 m a side at 48 degrees north.
constexpr double kLat = 48.0;
constexpr double kLon = 11.0;
constexpr double kDLat = 100.0 / 111200.0;
// A degree of longitude shrinks with the cosine of the latitude; without it the east side would be
// about 67 m instead of 100.
const double kDLon = 100.0 / (111320.0 * std::cos(kLat * M_PI / 180));

Geo::Ecef At(double lat, double lon, double height) {
  return Geo::GeodeticToEcef(Geo::LonLatHeight{lon * Geo::kRadiansPerDegree, lat * Geo::kRadiansPerDegree, height});
}

}  // namespace

// Every corner given is a boundary point, a repeated closing one too; the first replaces the
// frame's earlier origin.
TEST(PolygonBoundaryTest, FirstCornerBecomesTheOriginAndEveryCornerIsKept) {
  LocalFrame frame;
  // An origin some 745 m to the east: if it were kept, the first point would lie near x -745
  // instead of 0.
  frame.SetOriginDegrees(kLon + 0.01, kLat, 0);
  const auto boundary = Guidance::ProjectPolygon(
      {At(kLat, kLon, 500), At(kLat, kLon + kDLon, 500), At(kLat + kDLat, kLon + kDLon, 500),
       At(kLat + kDLat, kLon, 500), At(kLat, kLon, 500)},
      frame);
  ASSERT_EQ(boundary.points.size(), 5u);
  EXPECT_NEAR(frame.ProjectEcef(At(kLat, kLon, 500)).Length(), 0, 1e-6);
  EXPECT_NEAR(boundary.points[0][0], 0, 1e-3);
  EXPECT_NEAR(boundary.points[1][0], 100, 1);  // east first
  EXPECT_NEAR(boundary.points[3][1], 100, 1);
  EXPECT_NEAR(boundary.points[4][0], 0, 1e-3);
  // The repeated corner makes the closing side zero long, so the sum stays at four sides of 100 m.
  EXPECT_NEAR(boundary.perimeter, 400, 2);
}

TEST(PolygonBoundaryTest, AnOpenOutlineCountsItsClosingSide) {
  LocalFrame frame;
  const auto boundary =
      Guidance::ProjectPolygon({At(kLat, kLon, 0), At(kLat, kLon + kDLon, 0), At(kLat + kDLat, kLon, 0)}, frame);
  ASSERT_EQ(boundary.points.size(), 3u);
  // Two sides of 100 m and the diagonal of 141.4 m.
  EXPECT_NEAR(boundary.perimeter, 200 + 100 * std::sqrt(2.0), 2);
  LocalFrame untouched;
  EXPECT_TRUE(Guidance::ProjectPolygon({}, untouched).points.empty());
  // Without a first corner there is no origin to take, so the frame stays unset.
  EXPECT_FALSE(untouched.IsSet());
}
