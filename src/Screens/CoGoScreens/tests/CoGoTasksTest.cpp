// The plane computations of the CoGo tasks; expected values were worked out once with Python's
// math.atan2 and math.hypot.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "Screens/CoGoScreens/CoGoTasks.h"

namespace {

using namespace CoGoScreens;

CoordPoint At(double north, double east, double elevation = 0) {
  CoordPoint p;
  p.SetNorth(north).SetEast(east).SetElevation(elevation);
  return p;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(CoGoInverse, AzimuthDistanceAndHeightDifference) {
  struct Case {
    CoordPoint p2;
    double azimuth, distance, dH;
  } cases[] = {
      {At(3, -4, 7.5), 306.86989764584405, 5, -2.5},
      {At(10, 0, 10), 0, 10, 0},
      {At(0, 10, 10), 90, 10, 0},
      {At(-10, 0, 10), 180, 10, 0},
      {At(0, -10, 10), 270, 10, 0},
      {At(0, 0, 12), 0, 0, 2},
  };
  for (const Case& c : cases) {
    InverseResult r;
    ASSERT_TRUE(SolveInverse(At(0, 0, 10), c.p2, r));
    EXPECT_NEAR(c.azimuth, r.azimuthDegrees, 1e-9);
    EXPECT_NEAR(c.distance, r.distance, 1e-12);
    EXPECT_NEAR(c.dH, r.heightDifference, 1e-12);
  }
  InverseResult r;
  EXPECT_FALSE(SolveInverse(At(kNaN, 0), At(1, 1), r));
}

TEST(CoGoDirect, MovesAlongTheAzimuthAndRefusesWhatIsNotANumber) {
  struct Case {
    double azimuth, distance, north, east;
  } cases[] = {{0, 10, 110, 50}, {90, 10, 100, 60}, {180, 10, 90, 50}, {270, 10, 100, 40},
               {0, -10, 90, 50}, {45, 0, 100, 50},  {30, 20, 117.32050807568876, 60}};
  for (const Case& c : cases) {
    CoordPoint p2;
    ASSERT_TRUE(SolveDirect(At(100, 50, 5), c.azimuth, c.distance, 1.5, p2));
    EXPECT_NEAR(c.north, p2.GetNorth(), 1e-9) << c.azimuth;
    EXPECT_NEAR(c.east, p2.GetEast(), 1e-9) << c.azimuth;
    EXPECT_NEAR(6.5, p2.GetElevation(), 1e-12);
  }
  const double inf = std::numeric_limits<double>::infinity();
  for (const auto& [b, d, dh] : {std::tuple{kNaN, 1.0, 0.0}, {0.0, kNaN, 0.0}, {0.0, 1.0, kNaN}, {0.0, inf, 0.0},
                                 {inf, 1.0, 0.0}}) {
    CoordPoint p2 = At(7, 7, 7);
    EXPECT_FALSE(SolveDirect(At(0, 0), b, d, dh, p2));
    EXPECT_EQ(7.0, p2.GetNorth()) << "untouched";
  }
}

TEST(CoGoRing, PerimeterAndAreaWhateverTheOrientationAndCrossingOrdersFlagged) {
  const CoGo::PointList square{At(0, 0), At(0, 100), At(100, 100), At(100, 0)};
  RingMeasure m = MeasureRing(square);
  EXPECT_NEAR(400, m.perimeter, 1e-9);
  EXPECT_NEAR(10000, m.area, 1e-9);
  EXPECT_TRUE(m.simple);
  m = MeasureRing({At(0, 0), At(100, 0), At(100, 100), At(0, 100)});
  EXPECT_NEAR(10000, m.area, 1e-9);
  m = MeasureRing({At(0, 0), At(0, 4), At(3, 0)});
  EXPECT_NEAR(12, m.perimeter, 1e-12);
  EXPECT_NEAR(6, m.area, 1e-12);
  // A bow tie: the shoelace sum would be 0, which is no area of the outline.
  m = MeasureRing({At(0, 0), At(100, 100), At(0, 100), At(100, 0)});
  EXPECT_FALSE(m.simple);
  EXPECT_EQ(0, MeasureRing({}).count);
}

TEST(CoGoDivide, PointsNamesAndRefusals) {
  CoGo::PointList points;
  ASSERT_EQ(DivideOutcome::kSolved, DivideSegment(At(0, 0, 3), At(0, 10, 9), true, 4, points));
  ASSERT_EQ(4u, points.size());
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(2.0 * (i + 1), points[i].GetEast(), 1e-9);
    EXPECT_EQ(3.0, points[i].GetElevation());
    EXPECT_EQ(L"line_0" + std::to_wstring(i + 1), DivisionPointName(i, 4, true, 4));
  }
  EXPECT_EQ(L"line_001", DivisionPointName(0, 1000, true, 0));

  points.clear();
  ASSERT_EQ(DivideOutcome::kSolved, DivideSegment(At(0, 0), At(10, 0), false, -3, points));
  ASSERT_EQ(3u, points.size());
  EXPECT_NEAR(9, points[2].GetNorth(), 1e-9);
  // Named by the chainage of each point, whatever the sign of the increment.
  EXPECT_EQ(L"line_0+3.0", DivisionPointName(0, 3, false, -3));
  EXPECT_EQ(L"line_0+9.0", DivisionPointName(2, 3, false, 3));
  EXPECT_EQ(L"line_1+20.0", DivisionPointName(2, 6, false, 40));

  points.clear();
  ASSERT_EQ(DivideOutcome::kSolved, DivideSegment(At(0, 0), At(250, 0), false, 40, points));
  EXPECT_EQ(6u, points.size());

  struct Refusal {
    CoordPoint b;
    bool numberMode;
    double value;
    DivideOutcome outcome;
  } refusals[] = {
      {At(0, 10), false, 10, DivideOutcome::kNoSolution},   {At(0, 0), true, 3, DivideOutcome::kNoSolution},
      {At(0, 10), true, 0, DivideOutcome::kNoSolution},     {At(0, 10), true, 2.7, DivideOutcome::kNoSolution},
      {At(0, 10), false, kNaN, DivideOutcome::kNoSolution}, {At(0, 10), true, 10001, DivideOutcome::kTooManyPoints},
      {At(0, 1e6), false, 1, DivideOutcome::kTooManyPoints},
  };
  for (const Refusal& r : refusals) {
    points.clear();
    EXPECT_EQ(r.outcome, DivideSegment(At(0, 0), r.b, r.numberMode, r.value, points)) << r.value;
    EXPECT_TRUE(points.empty());
  }
  points.clear();
  EXPECT_EQ(DivideOutcome::kSolved, DivideSegment(At(0, 0), At(0, 10), false, 9.999995, points));
  EXPECT_TRUE(points.empty());
  EXPECT_EQ(DivideOutcome::kSolved, DivideSegment(At(0, 0), At(0, 10), true, 10000, points));
  EXPECT_EQ(10000u, points.size());
}

}  // namespace
