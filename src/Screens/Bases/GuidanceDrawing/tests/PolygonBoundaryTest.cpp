#include "Screens/Bases/GuidanceDrawing/PolygonBoundary.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

// About 100 m a side at 48 degrees north.
constexpr double kLat = 48.0;
constexpr double kLon = 11.0;
constexpr double kDLat = 100.0 / 111200.0;
const double kDLon = 100.0 / (111320.0 * std::cos(kLat * M_PI / 180));

}  // namespace

TEST(PolygonBoundaryTest, ClosedSquareStartsTheFrameAtItsFirstCornerAndDropsTheRepeat) {
  LocalFrame frame;
  const auto boundary = Guidance::ProjectPolygon({{kLat, kLon, 500},
                                                  {kLat, kLon + kDLon, 500},
                                                  {kLat + kDLat, kLon + kDLon, 500},
                                                  {kLat + kDLat, kLon, 500},
                                                  {kLat, kLon, 500}},
                                                 frame);
  ASSERT_TRUE(frame.IsSet());
  ASSERT_EQ(boundary.points.size(), 4u);
  EXPECT_NEAR(boundary.points[0][0], 0, 1e-3);
  EXPECT_NEAR(boundary.points[0][1], 0, 1e-3);
  EXPECT_NEAR(boundary.points[1][0], 100, 1);  // east first
  EXPECT_NEAR(boundary.points[3][1], 100, 1);
  EXPECT_NEAR(boundary.perimeter, 400, 2);
}

TEST(PolygonBoundaryTest, OpenOutlineCountsItsClosingSideAndSkipsBadCorners) {
  LocalFrame frame;
  const auto boundary = Guidance::ProjectPolygon(
      {{kLat, kLon, 0}, {NAN, kLon, 0}, {kLat, kLon + kDLon, 0}, {kLat + kDLat, kLon, 0}, {95.0, kLon, 0}}, frame);
  ASSERT_EQ(boundary.points.size(), 3u);
  EXPECT_NEAR(boundary.perimeter, 200 + 100 * std::sqrt(2.0), 2);
  EXPECT_TRUE(Guidance::ProjectPolygon({}, frame).points.empty());
}
