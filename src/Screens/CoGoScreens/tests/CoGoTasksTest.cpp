// The plane computations of the CoGo tasks; expected values were worked out once with Python's
// math.atan2 and math.hypot.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "Screens/CoGoScreens/CoGoTasks.h"

namespace {

using namespace CoGoScreens;

// Builds the points that the cases feed to the solvers, in the order north, east, elevation, so
// At(3, -4) lies 3 north and 4 west of the origin. The tests run tables of such points through one
// solver at a time and compare plane coordinates within a tolerance. Many refusal cases preload
// the output with At(7, 7, 7) and then look for the 7, because a solver that refuses must leave
// the caller's value as it was. Elevation defaults to 0 for the cases that don't check height.
CoordPoint At(double north, double east, double elevation = 0) {
  CoordPoint p;
  p.SetNorth(north).SetEast(east).SetElevation(elevation);
  return p;
}

// NaN compares false with everything, itself included, so a range check such as value <= 0 lets it
// through. That is why the refusal tables pass it in as a coordinate, angle, distance or height in
// its own right.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The azimuth is atan2(east, north) brought into 0 to 360: for (3, -4) atan2 gives -53.13 degrees,
// which becomes 306.87. The distance is the plane one, 5 here, and leaves out the height
// difference, which is P2 minus P1: 7.5 - 10 = -2.5. Points that coincide in plan still solve,
// with azimuth 0 and distance 0.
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

// North grows by distance times cosine and east by distance times sine: 30 degrees and 20 m from
// (100, 50) give 100 + 17.32 and 50 + 10. A negative distance is valid and steps backwards, and a
// distance of 0 returns the start. The height difference is simply added, 5 + 1.5 = 6.5.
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
  // Only the first entry spells out std::tuple; the element type is deduced from it and the bare
  // braces after it convert to that type, so the first entry must keep its explicit form and three
  // doubles. An infinite azimuth is refused as well, since it has no sine or cosine.
  for (const auto& [b, d, dh] : {std::tuple{kNaN, 1.0, 0.0}, {0.0, kNaN, 0.0}, {0.0, 1.0, kNaN}, {0.0, inf, 0.0},
                                 {inf, 1.0, 0.0}}) {
    CoordPoint p2 = At(7, 7, 7);
    EXPECT_FALSE(SolveDirect(At(0, 0), b, d, dh, p2));
    EXPECT_EQ(7.0, p2.GetNorth()) << "untouched";
  }
}

// The new azimuth is the azimuth from the station back to the backsight plus the clockwise angle.
// Here the way back is 180 degrees, so an angle of 90 gives 270 and 50 m land at east -50, while
// 180 carries straight on to north 110 and 0 returns towards the backsight.
TEST(CoGoTraverse, TheAngleIsTurnedAtTheStationFromTheBacksight) {
  // Backsight (0, 0), station (100, 0): the line runs north.
  struct Case {
    double angle, distance, dH, north, east, elevation;
  } cases[] = {
      {90, 50, 0, 100, -50, 5},
      {180, 10, 0, 110, 0, 5},
      {0, 10, 0, 90, 0, 5},
      {270, 10, 0, 100, 10, 5},
      // The slope distance: 10 at 45 degrees up is 7.0710678 across.
      {180, 10, 10, 107.07106781186548, 0, 15},
      {90, 0, 3, 100, 0, 5},
  };
  // A distance of 0 still solves: the last case yields the station's own position and its
  // elevation 5, with the 3 of dH not applied.
  for (const Case& c : cases) {
    CoordPoint p3;
    ASSERT_TRUE(SolveTraverse(At(0, 0, 1), At(100, 0, 5), c.angle, c.distance, c.dH, p3)) << c.angle;
    EXPECT_NEAR(c.north, p3.GetNorth(), 1e-9) << c.angle << " " << c.distance;
    EXPECT_NEAR(c.east, p3.GetEast(), 1e-9) << c.angle << " " << c.distance;
    EXPECT_NEAR(c.elevation, p3.GetElevation(), 1e-9) << c.angle << " " << c.distance;
  }
  const double inf = std::numeric_limits<double>::infinity();
  struct Refusal {
    CoordPoint p1;
    double angle, distance, dH;
  } refusals[] = {{At(100, 0, 1), 90, 10, 0},
                  {At(0, 0), kNaN, 10, 0},
                  {At(0, 0), 90, inf, 0},
                  {At(0, 0), 90, 10, kNaN},
                  {At(0, kNaN), 90, 10, 0}};
  // The first refusal has its backsight at the station in plan and differs only in elevation, so
  // there is no direction from which to turn the angle. The others put a NaN or an infinity into
  // one input at a time.
  for (const Refusal& r : refusals) {
    CoordPoint p3 = At(7, 7, 7);
    EXPECT_FALSE(SolveTraverse(r.p1, At(100, 0, 5), r.angle, r.distance, r.dH, p3)) << r.angle;
    EXPECT_EQ(7.0, p3.GetNorth()) << "untouched";
  }
}

// For kAngleAngle both angles turn clockwise from the base line: 30 at P1 gives azimuth 30, and
// 300 at P2 turns from 180 to 120, so the rays meet at (7.5, 4.33). For kAngleDistance the 30
// turns the other way, to azimuth 330, hence the negative easts. Two distances solve as circles:
// with 8 and 6 on a base of 10 the foot is (64 - 36 + 100) / 20 = 6.4 and the half width 4.8, with
// west as the left side. Radii 4 and 6 just touch, so both solutions coincide.
TEST(CoGoIntersection, EachKindItsSolutionsAndItsRefusals) {
  using K = IntersectionKind;
  // P1 (0, 0) and P2 (10, 0) unless a case names its own P2; one-solution kinds give it twice.
  struct Case {
    K kind;
    CoordPoint p2;
    double v1, v2, leftNorth, leftEast, rightNorth, rightEast;
  } cases[] = {
      {K::kAngleAngle, At(10, 0), 30, 300, 7.5, 4.330127018922193, 7.5, 4.330127018922193},
      {K::kBearingBearing, At(0, 10), 45, 315, 5, 5, 5, 5},
      {K::kAngleDistance, At(10, 0), 30, 6, 4.627718676730986, -2.6718150060734484, 10.372281323269014,
       -5.988438744729853},
      {K::kDistanceDistance, At(10, 0), 8, 6, 6.4, -4.8, 6.4, 4.8},
      {K::kDistanceDistance, At(10, 0), 4, 6, 4, 0, 4, 0},
  };
  for (const Case& c : cases) {
    CoordPoint left, right;
    ASSERT_TRUE(SolveIntersection(c.kind, At(0, 0, 3), c.p2, c.v1, c.v2, left, right)) << c.v1 << " " << c.v2;
    EXPECT_NEAR(c.leftNorth, left.GetNorth(), 1e-6) << c.v1 << " " << c.v2;
    EXPECT_NEAR(c.leftEast, left.GetEast(), 1e-6) << c.v1 << " " << c.v2;
    EXPECT_NEAR(c.rightNorth, right.GetNorth(), 1e-6) << c.v1 << " " << c.v2;
    EXPECT_NEAR(c.rightEast, right.GetEast(), 1e-6) << c.v1 << " " << c.v2;
  }
  // Bearing-distance is angle-distance with the angle taken from the bearing: the line at 330
  // degrees through P1 meets the circle of 6 about P2 at the same two points, the farther one
  // along the bearing on the left.
  CoordPoint left, right;
  ASSERT_TRUE(SolveIntersection(K::kBearingDistance, At(0, 0), At(10, 0), 330, 6, left, right));
  EXPECT_NEAR(10.372281323269014, left.GetNorth(), 1e-6);
  EXPECT_NEAR(4.627718676730986, right.GetNorth(), 1e-6);

  struct Refusal {
    K kind;
    double v1, v2;
  } refusals[] = {{K::kAngleAngle, 30, 60},          {K::kAngleAngle, 0, 300},
                  {K::kBearingBearing, 45, 45},      {K::kAngleDistance, 90, 5},
                  {K::kDistanceDistance, 3, 6},      {K::kDistanceDistance, 20, 6},
                  {K::kDistanceDistance, kNaN, 6},   {K::kAngleDistance, 30, kNaN},
                  {K::kBearingBearing, kNaN, 315}};
  // Why these have no solution: angles 30 and 60 send the rays to opposite sides of the base, and
  // angle 0 runs along it. Equal bearings are parallel. The line at 90 degrees passes 10 m from
  // P2, out of reach of a radius of 5. Circles of 3 and 6 are too far apart for a base of 10, and
  // one of 20 encloses the one of 6. Both outputs must stay untouched, not just the first.
  for (const Refusal& r : refusals) {
    CoordPoint l = At(7, 7, 7), q = At(7, 7, 7);
    EXPECT_FALSE(SolveIntersection(r.kind, At(0, 0), At(10, 0), r.v1, r.v2, l, q)) << r.v1 << " " << r.v2;
    EXPECT_EQ(7.0, l.GetNorth()) << "untouched";
    EXPECT_EQ(7.0, q.GetNorth()) << "untouched";
  }
}

// The first distance runs from P1 along the line and the second runs square to it, positive to the
// right. In the diagonal case 5 times the root of 2 leads to the station (5, 5), and the root of 2
// to the right, at azimuth 135, adds (-1, 1) and gives (4, 6). A negative first distance or one
// past P2 is valid.
TEST(CoGoOffset, StationAlongTheLineAndTheSquareToTheRightOfP1ToP2) {
  // P1 -> P2 runs east; its right is south.
  struct Case {
    CoordPoint p2;
    double d1, d2, stationNorth, stationEast, north, east;
  } cases[] = {
      {At(0, 10), 4, 3, 0, 4, -3, 4},
      {At(0, 10), 4, -3, 0, 4, 3, 4},
      // Behind P1 the square still follows P1 -> P2, not the way back to the station.
      {At(0, 10), -4, 3, 0, -4, -3, -4},
      {At(0, 10), 0, 2, 0, 0, -2, 0},
      {At(0, 10), 12, 0, 0, 12, 0, 12},
      {At(10, 10), 5 * std::sqrt(2.0), std::sqrt(2.0), 5, 5, 4, 6},
  };
  for (const Case& c : cases) {
    OffsetResult r;
    ASSERT_TRUE(SolveOffset(At(0, 0, 5), c.p2, c.d1, c.d2, r)) << c.d1 << " " << c.d2;
    EXPECT_NEAR(c.stationNorth, r.station.GetNorth(), 1e-9) << c.d1 << " " << c.d2;
    EXPECT_NEAR(c.stationEast, r.station.GetEast(), 1e-9) << c.d1 << " " << c.d2;
    EXPECT_NEAR(c.north, r.point.GetNorth(), 1e-9) << c.d1 << " " << c.d2;
    EXPECT_NEAR(c.east, r.point.GetEast(), 1e-9) << c.d1 << " " << c.d2;
    // The point takes P1's elevation as it is, with no slope from P1 to P2 worked in, so the
    // comparison can be exact.
    EXPECT_EQ(5.0, r.point.GetElevation());
  }
  // The station is a polar point: a component below 1e-8 m is not added, so along a line due
  // east its north stays exactly 0.
  OffsetResult east;
  ASSERT_TRUE(SolveOffset(At(0, 0), At(0, 10), 4, 0, east));
  EXPECT_EQ(0.0, east.station.GetNorth());
  const double inf = std::numeric_limits<double>::infinity();
  struct Refusal {
    CoordPoint p1, p2;
    double d1, d2;
  } refusals[] = {{At(3, 3, 1), At(3, 3, 9), 1, 1},
                  {At(0, 0), At(0, 10), kNaN, 1},
                  {At(0, 0), At(0, 10), 1, inf},
                  {At(kNaN, 0), At(0, 10), 1, 1}};
  // P1 and P2 at (3, 3) with elevations 1 and 9 are refused, because only a plane distance between
  // them gives the line a direction.
  for (const Refusal& r : refusals) {
    OffsetResult result;
    result.point = At(7, 7, 7);
    EXPECT_FALSE(SolveOffset(r.p1, r.p2, r.d1, r.d2, result));
    EXPECT_EQ(7.0, result.point.GetNorth()) << "untouched";
  }
}

// The ring closes itself from the last point to the first, so four corners give all four sides and
// the start must not be repeated to get the 400 m perimeter.
TEST(CoGoRing, PerimeterAndAreaWhateverTheOrientationAndCrossingOrdersFlagged) {
  const CoGo::PointList square{At(0, 0), At(0, 100), At(100, 100), At(100, 0)};
  RingMeasure m = MeasureRing(square);
  EXPECT_NEAR(400, m.perimeter, 1e-9);
  EXPECT_NEAR(10000, m.area, 1e-9);
  EXPECT_TRUE(m.simple);
  // The same square walked the other way round. The sign of a shoelace sum depends on the
  // direction, so the area has to be its absolute value.
  m = MeasureRing({At(0, 0), At(100, 0), At(100, 100), At(0, 100)});
  EXPECT_NEAR(10000, m.area, 1e-9);
  m = MeasureRing({At(0, 0), At(0, 4), At(3, 0)});
  EXPECT_NEAR(12, m.perimeter, 1e-12);
  EXPECT_NEAR(6, m.area, 1e-12);
  // A bow tie: the shoelace sum would be 0, which is no area of the outline.
  m = MeasureRing({At(0, 0), At(100, 100), At(0, 100), At(100, 0)});
  EXPECT_FALSE(m.simple);
  // An empty list is valid input and reports a count of 0, which callers can test before using the
  // other measures.
  EXPECT_EQ(0, MeasureRing({}).count);
}

// In number mode the value is the count of inner points, and the ends are left out: 4 points split
// 10 m into 5 parts, giving easts 2, 4, 6 and 8. Elevations come from the first end, 3, and do not
// slope towards the 9 of the other.
TEST(CoGoDivide, PointsNamesAndRefusals) {
  CoGo::PointList points;
  ASSERT_EQ(DivideOutcome::kSolved, DivideSegment(At(0, 0, 3), At(0, 10, 9), true, 4, points));
  ASSERT_EQ(4u, points.size());
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(2.0 * (i + 1), points[i].GetEast(), 1e-9);
    EXPECT_EQ(3.0, points[i].GetElevation());
    EXPECT_EQ(L"line_0" + std::to_wstring(i + 1), DivisionPointName(i, 4, true, 4));
  }
  // The zero padding grows with the number of points: the first of 4 is line_01, the first of 1000
  // is line_001.
  EXPECT_EQ(L"line_001", DivisionPointName(0, 1000, true, 0));

  points.clear();
  // In increment mode the value is a spacing and only its size counts: -3 still steps from the
  // first end towards the second, to 3, 6 and 9, and the last metre stays as a remainder.
  ASSERT_EQ(DivideOutcome::kSolved, DivideSegment(At(0, 0), At(10, 0), false, -3, points));
  ASSERT_EQ(3u, points.size());
  EXPECT_NEAR(9, points[2].GetNorth(), 1e-9);
  // Named by the chainage of each point, whatever the sign of the increment.
  EXPECT_EQ(L"line_0+3.0", DivisionPointName(0, 3, false, -3));
  EXPECT_EQ(L"line_0+9.0", DivisionPointName(2, 3, false, 3));
  // Chainage is (index + 1) times the increment, written as whole hundreds, a plus and the rest: 3
  // * 40 = 120 becomes 1+20.0.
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
  // An increment equal to the length leaves no inner point and counts as no solution, as does a
  // point count that is not whole, such as 2.7. The limit is 10000 points: 10001 is refused here,
  // while 10000 is accepted below.
  for (const Refusal& r : refusals) {
    points.clear();
    EXPECT_EQ(r.outcome, DivideSegment(At(0, 0), r.b, r.numberMode, r.value, points)) << r.value;
    EXPECT_TRUE(points.empty());
  }
  points.clear();
  // kSolved does not promise any points. This increment is shorter than the line, so it is not
  // refused, but its one point would fall 0.000005 m before the end and is left out. Callers have
  // to cope with an empty list.
  EXPECT_EQ(DivideOutcome::kSolved, DivideSegment(At(0, 0), At(0, 10), false, 9.999995, points));
  EXPECT_TRUE(points.empty());
  EXPECT_EQ(DivideOutcome::kSolved, DivideSegment(At(0, 0), At(0, 10), true, 10000, points));
  EXPECT_EQ(10000u, points.size());
}

// North is the cosine part and east the sine part, so 30 degrees and 2 m give (1.732, 1). A
// negative distance reverses the direction, and the height passes through unchanged.
TEST(CoGoMove, OffsetAlongTheBearingClockwiseFromNorth) {
  struct Case {
    double bearing, distance;
    double north, east;
  } cases[] = {
      {90, 10, 0, 10},
      {0, 10, 10, 0},
      {90, -10, 0, -10},
      {30, 2, 1.7320508075688772, 1.0},
      {225, 1, -0.7071067811865476, -0.7071067811865476},
  };
  for (const Case& c : cases) {
    const PlaneOffset offset = OffsetAlongBearing(c.bearing, c.distance, -0.5);
    EXPECT_NEAR(c.north, offset.north, 1e-12) << c.bearing;
    EXPECT_NEAR(c.east, offset.east, 1e-12) << c.bearing;
    EXPECT_EQ(-0.5, offset.height);
    EXPECT_TRUE(IsFiniteOffset(offset));
  }
  // OffsetAlongBearing has no failure result: a NaN in the input comes out in the offset.
  // IsFiniteOffset is therefore the check to make before an offset is applied, and it has to look
  // at the height as well as the plane parts.
  EXPECT_FALSE(IsFiniteOffset(OffsetAlongBearing(kNaN, 1, 0)));
  EXPECT_FALSE(IsFiniteOffset(OffsetAlongBearing(0, 1, kNaN)));
}

TEST(CoGoStakeLine, BaseLineThenTracksNamedByLine) {
  CoGo::PointList points;
  // East along N 0 for 100 m; 3 points and one track 10 m to the right (south).
  ASSERT_EQ(DivideOutcome::kSolved, StakeOutLine(At(0, 0, 5), At(0, 100, 9), true, 3, 10, 1, points));
  ASSERT_EQ(6u, points.size());
  // The order is part of the contract: the whole base line first, then the track, each running
  // from the first end. Names are built from the index alone, so a different order would attach
  // them to other points.
  const double expected[6][2] = {{0, 25}, {0, 50}, {0, 75}, {-10, 25}, {-10, 50}, {-10, 75}};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_NEAR(expected[i][0], points[i].GetNorth(), 1e-9) << i;
    EXPECT_NEAR(expected[i][1], points[i].GetEast(), 1e-9) << i;
    EXPECT_EQ(5, points[i].GetElevation()) << i;
  }
  // Blocks of m (the track count) points, not lines: one track gives tr_1_pnt_1 ... tr_6_pnt_1.
  const std::pair<int, int> names[] = {{0, 1}, {2, 1}, {5, 1}, {0, 2}, {1, 2}, {2, 2}, {5, 2}};
  const wchar_t* const expectedNames[] = {L"tr_1_pnt_1", L"tr_3_pnt_1", L"tr_6_pnt_1", L"tr_1_pnt_1",
                                          L"tr_1_pnt_2", L"tr_2_pnt_1", L"tr_3_pnt_2"};
  // The name comes from index / m + 1 and index % m + 1: index 5 with 2 tracks gives 5 / 2 + 1 = 3
  // and 5 % 2 + 1 = 2, so tr_3_pnt_2.
  for (std::size_t i = 0; i < 7; ++i)
    EXPECT_EQ(expectedNames[i], StakeLinePointName(names[i].first, names[i].second)) << i;

  points.clear();
  // An increment of 30 puts 3 points on each of three lines, the base and two tracks, hence 9. The
  // last is the third point of the second track, 2 * 10 m to the left, which is north for a line
  // running east.
  ASSERT_EQ(DivideOutcome::kSolved, StakeOutLine(At(0, 0), At(0, 100), false, 30, -10, 2, points));
  ASSERT_EQ(9u, points.size());
  EXPECT_NEAR(30, points[0].GetEast(), 1e-9);
  EXPECT_NEAR(90, points[2].GetEast(), 1e-9);
  EXPECT_NEAR(20, points[8].GetNorth(), 1e-9) << "a negative increment puts the tracks on the left";

  points.clear();
  ASSERT_EQ(DivideOutcome::kSolved, StakeOutLine(At(0, 0), At(0, 100), true, 3, 0, 4, points));
  EXPECT_EQ(3u, points.size()) << "no track increment: the base line alone";

  struct Refusal {
    bool numberMode;
    double value, trackIncrement;
    int tracks;
    DivideOutcome outcome;
  } refusals[] = {
      {true, 0, 10, 1, DivideOutcome::kNoSolution},
      {true, 3, 10, 0, DivideOutcome::kNoSolution},
      {false, 200, 10, 1, DivideOutcome::kNoSolution},
      {true, kNaN, 10, 1, DivideOutcome::kNoSolution},
      {true, 3, kNaN, 1, DivideOutcome::kNoSolution},
      {true, 6000, 10, 1, DivideOutcome::kTooManyPoints},
      {true, 3, 10, 1000000, DivideOutcome::kTooManyPoints},
  };
  // The point limit applies to the base line and tracks together: 6000 points with one track make
  // 12000 and are refused, although 6000 on a single line would pass. A track count of 0 is
  // refused, unlike a track increment of 0, which gives the base line alone.
  for (const Refusal& r : refusals) {
    CoGo::PointList none;
    EXPECT_EQ(r.outcome, StakeOutLine(At(0, 0), At(0, 100), r.numberMode, r.value, r.trackIncrement, r.tracks, none))
        << r.value << " " << r.tracks;
    EXPECT_TRUE(none.empty());
  }
  CoGo::PointList none;
  EXPECT_EQ(DivideOutcome::kNoSolution, StakeOutLine(At(0, 0), At(0, 0), true, 3, 10, 1, none));

  // A track so far off that its ends fall together cannot be divided: no solution, and the base
  // line's points stay.
  CoGo::PointList partial;
  EXPECT_EQ(DivideOutcome::kNoSolution,
            StakeOutLine(At(0, 0), At(0, 100), true, 3, std::numeric_limits<double>::max(), 2, partial));
  // Here the failure comes after the base line has been added, so kNoSolution does not always mean
  // an empty list; callers must not rely on that.
  ASSERT_EQ(3u, partial.size());
  EXPECT_NEAR(75, partial[2].GetEast(), 1e-9);
}

// P1 to P2 gives the heading, east, and the centre lies one radius to the right of P2, at (-10,
// 0). Both ends of the arc are staked, so 3 points over 90 degrees are 90 / (3 - 1) = 45 apart;
// the middle one is at north -10 + 7.071 and east 7.071.
TEST(CoGoStakeCurve, ArcFromP2BendingRight) {
  CoGo::PointList points;
  ASSERT_EQ(DivideOutcome::kSolved, StakeOutCurve(At(0, -100, 1), At(0, 0, 4), 90, 10, 0, 3, points));
  ASSERT_EQ(3u, points.size());
  const double expected[3][2] = {{0, 0}, {-2.9289321881345245, 7.0710678118654755}, {-10, 10}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(expected[i][0], points[i].GetNorth(), 1e-9) << i;
    EXPECT_NEAR(expected[i][1], points[i].GetEast(), 1e-9) << i;
    EXPECT_NEAR(4, points[i].GetElevation(), 1e-12) << "P2's height";
  }
  points.clear();
  ASSERT_EQ(DivideOutcome::kSolved, StakeOutCurve(At(0, -100), At(0, 0), 90, 10, 0, 1, points));
  ASSERT_EQ(1u, points.size()) << "one point is the end of the arc";
  EXPECT_NEAR(-10, points[0].GetNorth(), 1e-9);
  EXPECT_NEAR(10, points[0].GetEast(), 1e-9);
  points.clear();
  // The offset is added to the radius about the same centre: 10 + 2 puts the end of the quarter
  // turn at east 12.
  ASSERT_EQ(DivideOutcome::kSolved, StakeOutCurve(At(0, -100), At(0, 0), 90, 10, 2, 1, points));
  EXPECT_NEAR(12, points[0].GetEast(), 1e-9) << "the offset moves the arc away from the centre";

  struct Refusal {
    double angle, radius, offset;
    int count;
    DivideOutcome outcome;
  } refusals[] = {
      {360, 10, 0, 3, DivideOutcome::kNoSolution}, {0, 10, 0, 3, DivideOutcome::kNoSolution},
      {90, 0, 0, 3, DivideOutcome::kNoSolution},   {90, 10, 0, 0, DivideOutcome::kNoSolution},
      {kNaN, 10, 0, 3, DivideOutcome::kNoSolution}, {90, kNaN, 0, 3, DivideOutcome::kNoSolution},
      {90, 10, 0, 20000, DivideOutcome::kTooManyPoints},
  };
  // A full turn of 360 is refused just like 0, and so are a radius of 0 and a count of 0.
  for (const Refusal& r : refusals) {
    CoGo::PointList none;
    EXPECT_EQ(r.outcome, StakeOutCurve(At(0, -100), At(0, 0), r.angle, r.radius, r.offset, r.count, none))
        << r.angle << " " << r.radius << " " << r.count;
    EXPECT_TRUE(none.empty());
  }
  CoGo::PointList none;
  EXPECT_EQ(DivideOutcome::kNoSolution, StakeOutCurve(At(0, 0), At(0, 0), 90, 10, 0, 3, none));
}

// The angle is first reduced to one turn, so 450 acts as 90, -90 as 270 and 360 as 0. At radius
// 100 and 90 degrees the tangent is 100 * tan(45) = 100 and the arc 157.08, so TwoTMinusL is 200 -
// 157.08 = 42.92. At 180 the tangent would be infinite and is given as 0. External and TwoTMinusL
// are 0 at 180 and 270, while SmallTangent, from a quarter of the angle, stays finite: 100 *
// tan(67.5) = 241.42.
TEST(CoGoHorizontalCurve, ElementsOverTheWholeTurn) {
  struct Case {
    double angle;
    double tangent, arc, external, domer, mid, halfChord, small;
  } cases[] = {
      {90, 100, 157.07963267948966, 41.42135623730951, 42.92036732051034, 29.289321881345245, 70.71067811865476,
       41.42135623730951},
      {450, 100, 157.07963267948966, 41.42135623730951, 42.92036732051034, 29.289321881345245, 70.71067811865476,
       41.42135623730951},
      {-90, 100, 471.23889803846896, 0, 0, 170.71067811865476, 70.71067811865476, 241.42135623730948},
      {180, 0, 314.1592653589793, 0, 0, 100, 100, 100},
      {0, 0, 0, 0, 0, 0, 0, 0},
      {360, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    CoGo::HorizontalCurve curve;
    ASSERT_TRUE(SolveHorizontalCurve(c.angle, 100, curve));
    EXPECT_NEAR(c.tangent, curve.Tangent, 1e-6) << c.angle;
    EXPECT_NEAR(c.arc, curve.ArcLength, 1e-6) << c.angle;
    EXPECT_NEAR(c.external, curve.External, 1e-6) << c.angle;
    EXPECT_NEAR(c.domer, curve.TwoTMinusL, 1e-6) << c.angle;
    EXPECT_NEAR(c.mid, curve.MidOrdinate, 1e-6) << c.angle;
    EXPECT_NEAR(c.halfChord, curve.HalfChord, 1e-6) << c.angle;
    EXPECT_NEAR(c.small, curve.SmallTangent, 1e-6) << c.angle;
  }
  CoGo::HorizontalCurve untouched;
  untouched.Tangent = 7;
  EXPECT_FALSE(SolveHorizontalCurve(kNaN, 100, untouched));
  EXPECT_FALSE(SolveHorizontalCurve(90, kNaN, untouched));
  EXPECT_EQ(7, untouched.Tangent);
}

// Longitude is fixed at 15 because the cases vary only latitude and height.
CoordPoint Geographic(double latitude, double height) {
  CoordPoint p;
  p.SetLatitude(latitude).SetLongitude(15).SetHeight(height);
  return p;
}

// The factor is R / (R + H - level), with H the mean height. Heights 100 and 300 average 200, so a
// level of 200 cancels them and the factor is exactly 1; points above the level give a factor
// below 1.
TEST(CoGoVerticalScale, MeanRadiusOverMeanHeightAboveTheLevel) {
  struct Case {
    CoGo::PointList points;
    double level, factor;
  } cases[] = {
      {{Geographic(0, 0), Geographic(0, 0)}, 0, 1.0},
      {{Geographic(0, 100)}, 0, 0.999984268943959},
      {{Geographic(0, 100), Geographic(0, 300)}, 200, 1.0},
      // The middle of the extreme latitudes (30), not their mean.
      {{Geographic(10, 50), Geographic(10, 50), Geographic(50, 50)}, 0, 0.9999921475738209},
  };
  for (const Case& c : cases) {
    double factor = 0;
    ASSERT_TRUE(SolveVerticalScale(c.points, c.level, factor));
    EXPECT_NEAR(c.factor, factor, 1e-9) << c.level;
  }
  double untouched = 7;
  EXPECT_FALSE(SolveVerticalScale({}, 0, untouched));
  EXPECT_FALSE(SolveVerticalScale({Geographic(0, kNaN)}, 0, untouched));
  EXPECT_FALSE(SolveVerticalScale({Geographic(0, 0)}, kNaN, untouched));
  // At latitude 0 and height 0 this level equals the radius, so the divisor is 0 and the call must
  // refuse rather than return an infinite factor.
  EXPECT_FALSE(SolveVerticalScale({Geographic(0, 0)}, 6356752.314245631, untouched)) << "R + H - level = 0";
  EXPECT_EQ(7, untouched);
}

// The diagonals join P1 to P3 and P2 to P4, so the corners have to be passed in order around the
// figure. Swapping two neighbours turns sides into diagonals: the first refusal below is a square
// given that way, and its diagonals are parallel.
TEST(CoGoDiagonals, CrossingOfTheInfiniteDiagonals) {
  struct Case {
    CoordPoint p1, p2, p3, p4;
    double north, east;
  } cases[] = {
      {At(0, 0, 7), At(0, 10, 9), At(10, 10, 9), At(10, 0, 9), 5, 5},
      // Not convex: the lines still cross, beyond the end P3 of the diagonal P1-P3.
      {At(0, 0, 7), At(0, 10, 9), At(2, 2, 9), At(10, 0, 9), 5, 5},
  };
  for (const Case& c : cases) {
    CoordPoint p5;
    ASSERT_TRUE(SolveDiagonals(c.p1, c.p2, c.p3, c.p4, p5));
    EXPECT_NEAR(c.north, p5.GetNorth(), 1e-9);
    EXPECT_NEAR(c.east, p5.GetEast(), 1e-9);
    EXPECT_EQ(7, p5.GetElevation()) << "P1's height";
  }
  CoordPoint untouched = At(-1, -1);
  // Parallel diagonals, a diagonal of no length, a coordinate that is no number.
  EXPECT_FALSE(SolveDiagonals(At(0, 0), At(0, 10), At(10, 0), At(10, 10), untouched));
  EXPECT_FALSE(SolveDiagonals(At(0, 0), At(0, 10), At(0, 0), At(10, 0), untouched));
  EXPECT_FALSE(SolveDiagonals(At(0, 0), At(0, 10), At(10, kNaN), At(10, 0), untouched));
  EXPECT_EQ(-1, untouched.GetNorth());
}

}  // namespace
