#include "Coordinates/PolygonCuts.h"
#include "TestPoints.h"

#include <gtest/gtest.h>

#include <cmath>

#include "AngleConstants.h"

namespace {

using CoordinatesTest::kPi;

void ExpectCorners(const CoGo::PointList& list, std::initializer_list<std::pair<double, double>> corners) {
  ASSERT_EQ(list.size(), corners.size());
  size_t i = 0;
  for (const auto& c : corners) {
    EXPECT_NEAR(list[i].GetNorth(), c.first, 1e-9) << "corner " << i;
    EXPECT_NEAR(list[i].GetEast(), c.second, 1e-9) << "corner " << i;
    ++i;
  }
}

// Clockwise on a north-up map: north, east, south, west sides.
const CoGo::PointList kSquare = Polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});

TEST(PolygonTest, PerimeterAndSignedArea) {
  double perimeter = 0, area = 0;
  EXPECT_EQ(CoGo::PolygonPerimeter(kSquare, perimeter), 1);
  EXPECT_EQ(perimeter, 40);
  EXPECT_EQ(CoGo::PolygonSignedArea(kSquare, area), 1);
  EXPECT_EQ(area, 100);
  const CoGo::PointList anticlockwise(kSquare.rbegin(), kSquare.rend());
  EXPECT_EQ(CoGo::PolygonSignedArea(anticlockwise, area), 1);
  EXPECT_EQ(area, -100);
  EXPECT_EQ(CoGo::PolygonArea(anticlockwise, area), 1);
  EXPECT_EQ(area, 100);
}

TEST(PolygonTest, ConvexAndSimple) {
  EXPECT_TRUE(CoGo::IsConvexPolygon(kSquare));
  EXPECT_TRUE(CoGo::IsConvexPolygon(Polygon({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}})));
  EXPECT_TRUE(CoGo::IsConvexPolygon(Polygon({{0, 0}, {0.1, 0.1}, {0.3, 0.3}, {0.3, 1}})));
  EXPECT_FALSE(CoGo::IsConvexPolygon(Polygon({{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}})));
  EXPECT_FALSE(CoGo::IsConvexPolygon(Polygon({{0, 0}, {10, 0}})));

  const CoGo::PointList bowTie = Polygon({{0, 0}, {10, 10}, {10, 0}, {0, 10}});
  EXPECT_FALSE(CoGo::IsSimplePolygon(bowTie));
  double area = 7;
  EXPECT_EQ(CoGo::PolygonSignedArea(bowTie, area), 0);
  EXPECT_EQ(area, 7);
  EXPECT_FALSE(CoGo::IsSimplePolygon(Polygon({{0, 0}, {1, 1}})));
  CoGo::PointList many;
  for (int i = 0; i < 51; ++i) many.push_back(NE(i % 2, i));
  EXPECT_TRUE(CoGo::IsSimplePolygon(many));

  // A surveyed parcel with a notch: its corners carry elevations and times, which must not make
  // the shared corner of the first and last sides look like a crossing.
  CoGo::PointList parcel = Polygon({{0, 0}, {20, 5}, {25, 15}, {12, 12}, {10, 25}, {-3, 18}});
  for (auto& p : parcel) {
    p.SetElevation(150.0);
    p.Time.wYear = 2024;
  }
  EXPECT_FALSE(CoGo::IsConvexPolygon(parcel));
  EXPECT_TRUE(CoGo::IsSimplePolygon(parcel));
  EXPECT_EQ(CoGo::PolygonArea(parcel, area), 1);
  EXPECT_EQ(area, 365);
}

TEST(PolygonTest, HingeCut) {
  struct Case {
    double area;
    std::initializer_list<std::pair<double, double>> corners;
  } cases[] = {
      {25, {{0, 0}, {10, 0}, {10, 5}}},
      {50, {{0, 0}, {10, 0}, {10, 10}}},
      {75, {{0, 0}, {10, 0}, {10, 10}, {5, 10}}},
      {100, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
  };
  for (const auto& c : cases) {
    CoGo::PointList list;
    EXPECT_EQ(CoGo::HingeCut(kSquare, 0, 1, c.area, list), 1) << c.area;
    ExpectCorners(list, c.corners);
  }
  CoGo::PointList list;
  EXPECT_EQ(CoGo::HingeCut(kSquare, 0, 2, 25, list), 0);
  EXPECT_EQ(CoGo::HingeCut(kSquare, 0, 1, 100.5, list), 0);
  EXPECT_EQ(CoGo::HingeCut(kSquare, 0, 4, 25, list), 0);
  EXPECT_EQ(CoGo::HingeCut(kSquare, 0, 1, std::nan(""), list), 0);
  CoGo::PointList broken = kSquare;
  broken[2].SetEast(std::nan(""));
  EXPECT_EQ(CoGo::HingeCut(broken, 0, 1, 25, list), 0);
  EXPECT_TRUE(list.empty());

  list.clear();
  EXPECT_EQ(CoGo::HingeCut(kSquare, 1, 0, 25, list), 1);
  ExpectCorners(list, {{10, 0}, {0, 0}, {0, 5}});

  // The screens keep the share within 0..100, so the cuts do not guard the sign: a negative area
  // runs the walk as any other and puts the cut point behind the side, outside the polygon.
  list.clear();
  EXPECT_EQ(CoGo::HingeCut(kSquare, 0, 1, -5, list), 1);
  ExpectCorners(list, {{0, 0}, {10, 0}, {10, -1}});

  // A vertex on the line from the hinge makes a flat fan triangle, whose Heron product rounds a
  // hair below zero here: it counts as no area and the walk goes on to the cut.
  const CoGo::PointList withMidpoint = Polygon({{0, 0}, {1, 1}, {4, 4}, {4, 0}});
  list.clear();
  EXPECT_EQ(CoGo::HingeCut(withMidpoint, 0, 1, 4, list), 1);
  ExpectCorners(list, {{0, 0}, {1, 1}, {4, 4}, {4, 2}});
}

TEST(PolygonTest, ParallelCut) {
  // 10 wide along side 0-3, 20 deep.
  const CoGo::PointList rectangle = Polygon({{0, 0}, {20, 0}, {20, 10}, {0, 10}});
  CoGo::PointList list;
  EXPECT_EQ(CoGo::ParallelCut(rectangle, 0, 3, 50, list), 1);
  ExpectCorners(list, {{5, 0}, {0, 0}, {0, 10}, {5, 10}});
  list.clear();
  EXPECT_EQ(CoGo::ParallelCut(rectangle, 0, 3, 200, list), 1);
  ExpectCorners(list, {{20, 0}, {0, 0}, {0, 10}, {20, 10}});
  list.clear();
  EXPECT_EQ(CoGo::ParallelCut(rectangle, 0, 3, 201, list), 0);
  EXPECT_EQ(CoGo::ParallelCut(rectangle, 0, 2, 50, list), 0);
  EXPECT_TRUE(list.empty());
  // A negative area is not refused: the strip's width comes out negative and its sides as long
  // as those of the same positive area.
  EXPECT_EQ(CoGo::ParallelCut(rectangle, 0, 3, -50, list), 1);
  ExpectCorners(list, {{5, 0}, {0, 0}, {0, 10}, {5, 10}});
  list.clear();

  // A trapezoid: the cut line stays parallel to the base and the strip has the asked area.
  const CoGo::PointList trapezoid = Polygon({{0, 0}, {10, 2}, {10, 8}, {0, 10}});
  EXPECT_EQ(CoGo::ParallelCut(trapezoid, 0, 3, 40, list), 1);
  ASSERT_EQ(list.size(), 4u);
  EXPECT_NEAR(list[0].GetNorth(), list[3].GetNorth(), 1e-9);
  double area = 0;
  EXPECT_EQ(CoGo::PolygonArea(list, area), 1);
  EXPECT_NEAR(area, 40, 1e-6);
  (void)kPi;
}

}  // namespace
