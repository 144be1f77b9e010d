/*
 * Checks the plane geometry of CoGo against figures that can be worked out by hand, first the
 * primitives and then the constructions built on them. Points are given as north, east and an
 * optional elevation; angles are in radians, and azimuths run clockwise from north. A return of 1
 * means a result and 0 means none. Many tests fill the output with odd values first, to show that
 * a failed call leaves it alone.
 */
#include "Coordinates/CoGoComputations.h"
#include "TestPoints.h"

#include <gtest/gtest.h>
#include <GeographicLib/Geocentric.hpp>

#include <cmath>
#include <limits>
#include <utility>

#include "AngleConstants.h"

namespace {

using CoordinatesTest::kPi;

// Looks at north and east only, so tests that care about the elevation check it separately.
void ExpectAt(const CoordPoint& p, double north, double east, double tolerance = 1e-9) {
  EXPECT_NEAR(p.GetNorth(), north, tolerance);
  EXPECT_NEAR(p.GetEast(), east, tolerance);
}

TEST(CoGoPrimitivesTest, InverseAzimuthQuadrants) {
  struct Case {
    double n, e, distance, azimuth;
  } cases[] = {{0, 1, 1, kPi / 2}, {-1, 0, 1, kPi}, {0, -1, 1, 3 * kPi / 2}, {1, 0, 1, 0}, {0, 0, 0, 0}};
  for (const auto& c : cases) {
    // Starting from -1 exposes an output that was not written. The last row, two equal points,
    // still returns 1, with distance and azimuth both 0.
    double d = -1, t = -1;
    EXPECT_EQ(CoGo::Inverse(NE(0, 0), NE(c.n, c.e), d, t), 1);
    EXPECT_NEAR(d, c.distance, 1e-15);
    EXPECT_NEAR(t, c.azimuth, 1e-15);
  }
}

// The normalised range includes 0 and excludes a full turn, so 2 pi and -4 pi both give 0.
TEST(CoGoPrimitivesTest, AngleNormalisationIsBounded) {
  struct Case {
    double in, normalized;
  } cases[] = {{-kPi / 2, 3 * kPi / 2}, {5 * kPi, kPi}, {2 * kPi, 0}, {-4 * kPi, 0}, {1.0, 1.0}};
  for (const auto& c : cases) {
    double a = c.in;
    CoGo::NormalizeAngle(a);
    EXPECT_NEAR(a, c.normalized, 1e-12) << c.in;
  }
  // Huge and infinite angles end at once instead of stepping by 2 pi for ever.
  double huge = 1e300;
  CoGo::NormalizeAngle(huge);
  EXPECT_TRUE(huge >= 0 && huge < 2 * kPi);
  double infinite = std::numeric_limits<double>::infinity();
  CoGo::NormalizeAngle(infinite);
  EXPECT_TRUE(std::isnan(infinite));
  double negative = -1;
  // ReduceAngle takes whole turns off a large angle but leaves -1 negative, where NormalizeAngle
  // would bring it into the positive turn.
  CoGo::ReduceAngle(negative);
  EXPECT_EQ(negative, -1);
  double turns = 4 * kPi + 1;
  CoGo::ReduceAngle(turns);
  EXPECT_NEAR(turns, 1, 1e-12);
}

TEST(CoGoPrimitivesTest, PolarPointAndBacksight) {
  const CoordPoint base = NE(100, 200, 5);
  CoordPoint out = NE(0, 0);
  CoGo::PolarPoint(base, kPi / 2, 10, out);
  EXPECT_EQ(out.GetNorth(), 100);  // the tiny cosine is dropped
  EXPECT_EQ(out.GetEast(), 210);
  EXPECT_EQ(out.GetElevation(), 5);
  CoGo::PolarPoint(base, kPi, 10, out);
  EXPECT_EQ(out.GetEast(), 200);
  EXPECT_EQ(out.GetNorth(), 90);

  // A step of length 0 still has to hand over the rest of the base record, here the time and HRms.
  CoordPoint timed = base;
  timed.Time.wYear = 2024;
  timed.HRms = 0.02;
  CoGo::PolarPoint(timed, 1.0, 0, out);
  EXPECT_EQ(out.Time.wYear, 2024);
  EXPECT_EQ(out.HRms, 0.02);

  // The angle is turned clockwise from the direction to the backsight: 0 looks back at it, pi
  // carries the line on, 3 pi / 2 turns to its right.
  CoGo::PointFromBacksight(NE(0, 0), NE(0, 10), 0, 5, 0, out);
  ExpectAt(out, 0, 5);
  CoGo::PointFromBacksight(NE(0, 0), NE(0, 10), kPi, 5, 0, out);
  ExpectAt(out, 0, 15);
  // Distance 5 with a height difference of 5 leaves a horizontal step of 5 / sqrt(2), about 3.54,
  // while the elevation rises by the full 5, from 1 to 6.
  CoGo::PointFromBacksight(NE(0, 0), NE(0, 10, 1), kPi, 5, 5, out);
  ExpectAt(out, 0, 10 + 5 / std::sqrt(2.0));
  EXPECT_NEAR(out.GetElevation(), 6, 1e-12);
  CoGo::PointFromBacksight(NE(0, 0), NE(0, 10), 3 * kPi / 2, 5, 0, out);
  ExpectAt(out, -5, 10);
}

TEST(CoGoPrimitivesTest, LineIntersections) {
  // The preset elevation 7 must survive, because the intersection writes only the plane
  // coordinates.
  CoordPoint out = NE(-1, -1, 7);
  EXPECT_EQ(CoGo::LineIntersection(NE(0, 0), NE(10, 10), NE(0, 10), NE(10, 0), out), 1);
  ExpectAt(out, 5, 5);
  EXPECT_EQ(out.GetElevation(), 7);
  out = NE(-1, -1);
  EXPECT_EQ(CoGo::LineIntersection(NE(0, 0), NE(10, 10), NE(0, 1), NE(10, 11), out), 0);
  ExpectAt(out, -1, -1);

  // The determinant is only 1e-12, yet the pair is solved; the next one, 1 * 4 - 2 * 2, is exactly
  // 0 and is refused.
  EXPECT_EQ(CoGo::SolveLinePair(1, 1, 0, 1, 1 + 1e-12, 1, out), 1);
  EXPECT_EQ(CoGo::SolveLinePair(1, 2, 0, 2, 4, 1, out), 0);
  // A list with a single point forms no segment, so there is nothing to intersect.
  EXPECT_EQ(CoGo::IntersectSegmentLines({NE(0, 0)}, {NE(0, 1), NE(1, 0)}, out), 0);

  EXPECT_EQ(CoGo::IsOnSegment({NE(0, 0), NE(10, 10)}, NE(5, 5)), 1);
  EXPECT_EQ(CoGo::IsOnSegment({NE(0, 0), NE(10, 10)}, NE(11, 11)), 0);
  EXPECT_EQ(CoGo::IsOnSegment({NE(0, 5), NE(10, 5)}, NE(5, 5)), 0);  // equal east ends

  EXPECT_EQ(CoGo::SegmentsCross({NE(0, 0), NE(10, 10)}, {NE(0, 10), NE(10, 0)}, false), 1);
  EXPECT_EQ(CoGo::SegmentsCross({NE(0, 0), NE(1, 1)}, {NE(0, 10), NE(10, 0)}, false), 0);
  // The crossing at (5, 5) counted with the switch off; with it on it does not, since it is no
  // corner of either segment.
  EXPECT_EQ(CoGo::SegmentsCross({NE(0, 0), NE(10, 10)}, {NE(0, 10), NE(10, 0)}, true), 0);
  // Meeting at a shared corner, the same record at both ends: the adjacent switch decides.
  EXPECT_EQ(CoGo::SegmentsCross({NE(0, 0), NE(10, 10)}, {NE(10, 10), NE(0, 20)}, true), 1);
  EXPECT_EQ(CoGo::SegmentsCross({NE(0, 0), NE(10, 10)}, {NE(10, 10), NE(0, 20)}, false), 0);
  // Corners with elevations are records the crossing point does not equal: with the switch on
  // that is no crossing, with it off the point on both segments is one.
  EXPECT_EQ(CoGo::SegmentsCross({NE(0, 0, 3), NE(10, 10, 3)}, {NE(10, 10, 4), NE(0, 20, 4)}, true), 0);
  EXPECT_EQ(CoGo::SegmentsCross({NE(0, 0, 3), NE(10, 10, 3)}, {NE(10, 10, 4), NE(0, 20, 4)}, false), 1);
}

TEST(CoGoPrimitivesTest, TriangleAndNeighbours) {
  EXPECT_NEAR(CoGo::TriangleArea(NE(0, 0), NE(3, 0), NE(0, 4)), 6, 1e-12);
  // The three points lie on one line, but 3 * k is rounded. The comparison is exact, so the area
  // must be 0 itself and not a small residue.
  for (double k : {0.1, 0.3, 0.7, 1.9, 123.456})
    EXPECT_EQ(CoGo::TriangleArea(NE(0, 0), NE(k, k), NE(3 * k, 3 * k)), 0.0) << k;

  // Indices run round a ring from 0 to last, and the result is the neighbour of a that is not b.
  // For a = 0 and b = 3 in a ring of four, the neighbours are 3 and 1, so the answer is 1.
  struct Case {
    int a, b, last, neighbour;
  } cases[] = {{0, 3, 3, 1}, {3, 0, 3, 2}, {1, 2, 3, 0}, {2, 1, 3, 3}, {0, 1, 3, 3}, {3, 2, 3, 0}};
  for (const auto& c : cases) EXPECT_EQ(CoGo::NeighbourIndex(c.a, c.b, c.last), c.neighbour);
}

TEST(CoGoPrimitivesTest, EarthModel) {
  double factor = 5;
  EXPECT_EQ(CoGo::VerticalScaleFactor({}, 0, factor), 0);
  // An empty list also overwrites the factor with 0, so the old value 5 does not linger.
  EXPECT_EQ(factor, 0);
  CoordPoint a, b;
  a.SetLatitude(44).SetLongitude(10).SetHeight(90);
  b.SetLatitude(46).SetLongitude(11).SetHeight(110);
  EXPECT_EQ(CoGo::VerticalScaleFactor({a, b}, 0, factor), 1);
  // The expected factor uses the means of both points, latitude 45 degrees and height 100 m. The
  // radius r is the geometric mean of the two principal radii of curvature at that latitude.
  const double s = std::sin(45 * kPi / 180);
  const double r = 6378137 * std::sqrt(0.99330562001) / (1 - 0.00669437999 * s * s);
  EXPECT_NEAR(factor, r / (r + 100), 1e-15);

  double x, y, z;
  EXPECT_EQ(CoGo::GeodeticToEcef(0, 0, 0, x, y, z), 1);
  EXPECT_NEAR(x, 6378137, 1e-9);
  EXPECT_NEAR(y, 0, 1e-9);
  EXPECT_NEAR(z, 0, 1e-9);
  double gx, gy, gz;
  // GeographicLib serves as an independent reference. It takes degrees, while GeodeticToEcef takes
  // radians, hence the conversion in the next call.
  GeographicLib::Geocentric::WGS84().Forward(45.5, -120.25, 1234.5, gx, gy, gz);
  CoGo::GeodeticToEcef(45.5 * kPi / 180, -120.25 * kPi / 180, 1234.5, x, y, z);
  EXPECT_NEAR(x, gx, 1e-6);
  EXPECT_NEAR(y, gy, 1e-6);
  EXPECT_NEAR(z, gz, 1e-6);
  // A latitude of 1.6 lies past pi / 2, about 1.5708, and is refused, as are the height of 100001
  // and the NaN below.
  EXPECT_EQ(CoGo::GeodeticToEcef(1.6, 0, 0, x, y, z), 0);
  EXPECT_EQ(CoGo::GeodeticToEcef(0, 0, 100001, x, y, z), 0);
  EXPECT_EQ(CoGo::GeodeticToEcef(std::nan(""), 0, 0, x, y, z), 0);
}

TEST(CoGoComputationsTest, AngleAndAzimuthIntersections) {
  CoordPoint out;
  // Each angle is turned clockwise from the direction to the other point. From the first, pi / 4
  // runs north-east; from the second, which looks south, 7 pi / 4 gives azimuth 3 pi / 4,
  // south-east. They meet at (50, 50).
  EXPECT_EQ(CoGo::IntersectionAA(NE(0, 0), NE(100, 0), kPi / 4, 7 * kPi / 4, out), 1);
  ExpectAt(out, 50, 50);
  EXPECT_EQ(out.Keys.first, L"CSL_SITE$");
  EXPECT_EQ(CoGo::IntersectionAA(NE(0, 0), NE(100, 0), 7 * kPi / 4, kPi / 4, out), 1);
  ExpectAt(out, 50, -50);
  out = NE(1, 2);
  // Three ways to have no triangle: rays on opposite sides of the base, a ray along the base, and
  // rays that diverge so that only their backward extensions would cross.
  EXPECT_EQ(CoGo::IntersectionAA(NE(0, 0), NE(100, 0), kPi / 4, kPi / 4, out), 0);
  EXPECT_EQ(CoGo::IntersectionAA(NE(0, 0), NE(100, 0), 0, 7 * kPi / 4, out), 0);
  EXPECT_EQ(CoGo::IntersectionAA(NE(0, 0), NE(100, 0), 3 * kPi / 4, 5 * kPi / 4, out), 0);
  ExpectAt(out, 1, 2);
  // BB takes azimuths from north, not angles from the base line, so the same two values need a
  // base that runs east.
  EXPECT_EQ(CoGo::IntersectionBB(NE(0, 0), NE(0, 100), kPi / 4, 7 * kPi / 4, out), 1);
  ExpectAt(out, 50, 50);
}

TEST(CoGoComputationsTest, LineAndCircle) {
  const CoordPoint p1 = NE(0, 0), p2 = NE(10, 0);
  // Variant 0 describes the line by its angle to the line p1 p2 and variant 1 by its azimuth; both
  // describe the same line, so the same checks serve for both.
  for (int variant = 0; variant < 2; ++variant) {
    CoordPoint a, b;
    const int result = variant == 0 ? CoGo::IntersectionAD(p1, p2, kPi / 6, 8, a, b)
                                    : CoGo::IntersectionBD(p1, p2, 2 * kPi - kPi / 6, 8, a, b);
    ASSERT_EQ(result, 1);
    for (const CoordPoint* p : {&a, &b}) {
      // On the line of azimuth -pi/6 through p1, 8 m from p2.
      EXPECT_NEAR(p->GetEast() * std::cos(kPi / 6) + p->GetNorth() * std::sin(kPi / 6), 0, 1e-9);
      EXPECT_NEAR(std::hypot(p->GetNorth() - 10, p->GetEast()), 8, 1e-9);
    }
    EXPECT_GT(std::hypot(a.GetNorth() - b.GetNorth(), a.GetEast() - b.GetEast()), 1);
  }
  CoordPoint a = NE(1, 1), b = NE(1, 1);
  // The line passes p2 at 10 * sin(pi / 6) = 5, so a radius of 4 does not reach it while 8 cuts it
  // twice.
  EXPECT_EQ(CoGo::IntersectionAD(p1, p2, kPi / 6, 4, a, b), 0);
  ExpectAt(a, 1, 1);
  // Radius 0 is a special case: it returns p2 itself, although p2 is not on the line.
  EXPECT_EQ(CoGo::IntersectionAD(p1, p2, kPi / 6, 0, a, b), 1);
  ExpectAt(a, 10, 0);
}

TEST(CoGoComputationsTest, TwoCircles) {
  // The centres are 10 apart. Radii 4 and 6 touch between them and 5 and 15 touch beyond the
  // first; a touch fills both outputs with the same point. The last row's radii come from inexact
  // decimals and must still count as touching.
  struct Case {
    double r1, r2;
    int result;
    double n1, e1, n2, e2;
  } cases[] = {
      {10, 10, 1, 8.660254037844386, 5, -8.660254037844386, 5},
      {3, 4, 0, 0, 0, 0, 0},
      {4, 6, 1, 0, 4, 0, 4},
      {10, 0, 1, 0, 10, 0, 10},
      {0, 10, 1, 0, 0, 0, 0},
      {5, 15, 1, 0, -5, 0, -5},
      {0.1 + 0.2, 10 - 0.3, 1, 0, 0.3, 0, 0.3},
  };
  for (const auto& c : cases) {
    CoordPoint a = NE(-7, -7), b = NE(-7, -7);
    EXPECT_EQ(CoGo::IntersectionDD(NE(0, 0), NE(0, 10), c.r1, c.r2, a, b), c.result) << c.r1 << " " << c.r2;
    if (c.result == 0) {
      ExpectAt(a, -7, -7);
      continue;
    }
    ExpectAt(a, c.n1, c.e1, 1e-6);
    ExpectAt(b, c.n2, c.e2, 1e-6);
  }
  // One centre: no unique point for circles of a radius; two circles of radius 0 are the centre.
  for (const double r : {5.0, 0.5}) {
    CoordPoint a = NE(-7, -7), b = NE(-7, -7);
    EXPECT_EQ(CoGo::IntersectionDD(NE(3, 4), NE(3, 4), r, 5.0, a, b), 0) << r;
    ExpectAt(a, -7, -7);
  }
  CoordPoint a = NE(-7, -7), b = NE(-7, -7);
  EXPECT_EQ(CoGo::IntersectionDD(NE(1, 2), NE(3, 4), 0, 0, a, b), 0);
  // The centres differ only in elevation, which does not matter for being the same centre; the
  // result carries the elevation of the second.
  EXPECT_EQ(CoGo::IntersectionDD(NE(3, 4, 1), NE(3, 4, 2), 0, 0, a, b), 1);
  ExpectAt(a, 3, 4);
  ExpectAt(b, 3, 4);
  EXPECT_EQ(a.GetElevation(), 2);
  // A radius that is not a number fails none of the tests; its polar steps are no steps, so both
  // points stay at the first centre.
  EXPECT_EQ(CoGo::IntersectionDD(NE(0, 0), NE(0, 10), std::nan(""), 5, a, b), 1);
  ExpectAt(a, 0, 0);
  ExpectAt(b, 0, 0);
}

TEST(CoGoComputationsTest, HorizontalCurve) {
  CoGo::HorizontalCurve c;
  // For a quarter turn of radius 100 the tangent is 100 * tan(45 degrees) = 100, the arc 100 * pi
  // / 2 and the mid-ordinate 100 * (1 - cos(45 degrees)) = 29.2893.
  EXPECT_EQ(CoGo::HorizontalCurveElements(kPi / 2, 100, c), 1);
  EXPECT_NEAR(c.Tangent, 100, 1e-9);
  EXPECT_NEAR(c.ArcLength, 157.0796, 1e-4);
  EXPECT_NEAR(c.External, 41.4214, 1e-4);
  EXPECT_NEAR(c.TwoTMinusL, 200 - 157.0796, 1e-4);
  EXPECT_NEAR(c.MidOrdinate, 29.2893, 1e-4);
  EXPECT_NEAR(c.HalfChord, 70.7107, 1e-4);
  EXPECT_NEAR(c.SmallTangent, 41.4214, 1e-4);
  // At half a turn the tangents are parallel and never meet, so the tangent length is reported as
  // 0.
  CoGo::HorizontalCurveElements(kPi, 100, c);
  EXPECT_EQ(c.Tangent, 0);
  EXPECT_EQ(c.MidOrdinate, 100);
  CoGo::HorizontalCurveElements(3 * kPi / 2, 100, c);
  // tan(3 pi / 4) is -1, but past half a turn the tangent length is still given as positive; the
  // external is 0 there.
  EXPECT_NEAR(c.Tangent, 100, 1e-9);
  EXPECT_EQ(c.External, 0);
  CoGo::HorizontalCurveElements(2 * kPi, 100, c);
  EXPECT_EQ(c.ArcLength, 0);
  EXPECT_EQ(c.HalfChord, 0);
  // Not a number in either input leaves no element a number, none set to 0 by a special case.
  for (const auto& input : {std::pair<double, double>{std::nan(""), 100}, {kPi / 2, std::nan("")}}) {
    CoGo::HorizontalCurveElements(input.first, input.second, c);
    for (double element : {c.Tangent, c.ArcLength, c.External, c.TwoTMinusL, c.MidOrdinate, c.HalfChord,
                           c.SmallTangent})
      EXPECT_TRUE(std::isnan(element)) << input.first << " " << input.second << " " << element;
  }
}

TEST(CoGoComputationsTest, DivideAndStakeLines) {
  // Without the increment flag the value is a number of points: 3 cut the line into four parts of
  // 2.5. With it the value is a step whose sign is ignored. The line's end is not listed, so a
  // step of 10 gives none, and tiny steps or huge counts are refused.
  struct Case {
    double value;
    bool increment;
    int result;
    std::vector<double> easts;
  } cases[] = {
      {3, false, 1, {2.5, 5, 7.5}}, {4, true, 1, {4, 8}}, {10, true, 0, {}},   {0, true, 0, {}},
      {-4, true, 1, {4, 8}},        {1e-9, true, 0, {}},  {1e9, false, 0, {}},
  };
  for (const auto& c : cases) {
    // One entry is already present, to show that points are appended after it and that a refused
    // call leaves the list as it was.
    CoGo::PointList list{NE(99, 99)};
    EXPECT_EQ(CoGo::DivideLine(NE(0, 0, 2), NE(0, 10), c.value, c.increment, list), c.result) << c.value;
    ASSERT_EQ(list.size(), c.easts.size() + 1) << c.value;
    for (size_t i = 0; i < c.easts.size(); ++i) {
      ExpectAt(list[i + 1], 0, c.easts[i]);
      EXPECT_EQ(list[i + 1].GetElevation(), 2);
    }
  }
  CoGo::PointList list;
  EXPECT_EQ(CoGo::DivideLine(NE(0, 0), NE(0, 0), 3, false, list), 0);
  // A million metres at one millimetre would be a billion points.
  EXPECT_EQ(CoGo::DivideLine(NE(0, 0), NE(0, 1e6), 0.001, true, list), 0);
  EXPECT_TRUE(list.empty());

  // One division point at east 5 comes first, followed by two more at right angles to the line,
  // each 2 further south.
  EXPECT_EQ(CoGo::StakeLine(NE(0, 0), NE(0, 10), 1, false, 2, 2, list), 1);
  ASSERT_EQ(list.size(), 3u);
  ExpectAt(list[0], 0, 5);
  ExpectAt(list[1], -2, 5);
  ExpectAt(list[2], -4, 5);
  EXPECT_EQ(CoGo::StakeLine(NE(0, 0), NE(0, 10), 1, false, 2, 0, list), 0);
}

TEST(CoGoComputationsTest, StakeCurve) {
  CoGo::PointList list;
  // The curve starts northwards at (0, 0) and bends right around (0, 10). Three points include
  // both ends, so they lie at 0, 45 and 90 degrees of the arc.
  EXPECT_EQ(CoGo::StakeCurve(NE(-10, 0), NE(0, 0), kPi / 2, true, 10, 0, 3, list), 1);
  ASSERT_EQ(list.size(), 3u);
  ExpectAt(list[0], 0, 0);
  ExpectAt(list[1], 10 * std::sin(kPi / 4), 10 - 10 * std::cos(kPi / 4));
  ExpectAt(list[2], 10, 10);
  list.clear();
  // A single point falls at the end of the curve, not at its start. The centre is now (0, -10),
  // and the offset of 1 puts the point at radius 11, hence (11, -10).
  EXPECT_EQ(CoGo::StakeCurve(NE(-10, 0), NE(0, 0), kPi / 2, false, 10, 1, 1, list), 1);
  ASSERT_EQ(list.size(), 1u);
  ExpectAt(list[0], 11, -10);
  for (double angle : {0.0, 2 * kPi})
    EXPECT_EQ(CoGo::StakeCurve(NE(-10, 0), NE(0, 0), angle, true, 10, 0, 3, list), 0);
  EXPECT_EQ(CoGo::StakeCurve(NE(-10, 0), NE(0, 0), 1, true, 10, 0, 0, list), 0);
  EXPECT_EQ(CoGo::StakeCurve(NE(-10, 0), NE(0, 0), 1, true, 0, 0, 3, list), 0);
}

// Positive offsets lie to the right of the line. With a negative chainage the offset is taken from
// the reversed direction, so -5 and 2 give (-5, -2). The elevation comes from the first point.
TEST(CoGoComputationsTest, OffsetPoint) {
  struct Case {
    double chainage, offset, north, east;
  } cases[] = {{5, 2, 5, 2}, {5, -2, 5, -2}, {0, 2, 0, 2}, {-5, 2, -5, -2}, {5, 0, 5, 0}};
  for (const auto& c : cases) {
    CoordPoint out = NE(0, 0);
    EXPECT_EQ(CoGo::OffsetPoint(NE(0, 0, 3), NE(10, 0), c.chainage, c.offset, out), 1);
    ExpectAt(out, c.north, c.east);
    EXPECT_EQ(out.GetElevation(), 3);
  }
}

}  // namespace
