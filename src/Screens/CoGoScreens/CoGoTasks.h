#pragma once
// The plane computations of the CoGo task screens, free of any window so that the screens and
// `yq-tool cogo` share them. Every point is in the plane north/east frame of the target layer's
// converter; a non-finite input or result is no solution, so nothing that is not a number ever
// reaches the map.

#include <string>
#include <vector>

#include "Coordinates/CoGoComputations.h"
#include "Coordinates/CoGoPrimitives.h"

namespace CoGoScreens {

struct InverseResult {
  double distance = 0;
  double azimuthDegrees = 0;  // clockwise from north, [0, 360)
  double heightDifference = 0;
};

// False when either point holds a coordinate that is not a number.
bool SolveInverse(const CoordPoint& p1, const CoordPoint& p2, InverseResult& result);

// P2 from P1 by azimuth (degrees), horizontal distance and height difference; P2 starts as a
// copy of P1. False when an input or the result is not finite.
bool SolveDirect(const CoordPoint& p1, double azimuthDegrees, double distance, double heightDifference,
                 CoordPoint& p2);

// P3 from the backsight P1 and the station P2: the angle (degrees) turned clockwise at P2 from the
// direction P2 -> P1, the slope distance and the height difference; 180 continues the line P1 -> P2
// and a distance of 0 puts P3 on P2. P3 starts as a copy of P1. False when an input or the result
// is not finite, or when P1 and P2 share their plane position (the backsight gives no direction).
bool SolveTraverse(const CoordPoint& p1, const CoordPoint& p2, double angleDegrees, double distance,
                   double heightDifference, CoordPoint& p3);

// The intersection tasks, named by their two values: A an angle at a known point from the base
// line P1-P2, B a bearing, D a distance (a circle's radius) about the known point.
enum class IntersectionKind { kAngleAngle, kBearingBearing, kAngleDistance, kBearingDistance, kDistanceDistance };

// Both values of kinds with two solutions ("left" and "right" of the task) go to the two points;
// kinds with one give it in both. Angles and bearings are degrees, distances plane metres. The
// results carry P1's coordinate-system keys and no height. False when the task has no solution
// or an input or a result is not finite; the points are then untouched.
bool SolveIntersection(IntersectionKind kind, const CoordPoint& p1, const CoordPoint& p2, double value1, double value2,
                       CoordPoint& left, CoordPoint& right);

struct OffsetResult {
  CoordPoint station;  // on the line, d1 from P1 towards P2
  CoordPoint point;    // d2 square to the line from the station, to the right for d2 > 0
};

// Station and offset from the line P1 -> P2; both points keep P1's record (keys, elevation). The
// square is taken to the direction P1 -> P2 whatever the sign of d1. False when P1 and P2 share
// their plane position or an input or result is not finite.
bool SolveOffset(const CoordPoint& p1, const CoordPoint& p2, double d1, double d2, OffsetResult& result);

struct RingMeasure {
  double perimeter = 0;
  double area = 0;
  int count = 0;
  // False for an order whose sides cross: the shoelace sum is then no area of the outline.
  bool simple = true;
};

// The closed ring of the points in their order (the last joins the first), both values absolute.
RingMeasure MeasureRing(const CoGo::PointList& points);

// At most this many division points are made on one line; more is refused, not capped, so that
// the user sees why.
constexpr int kMaxDivisionPoints = 10000;

enum class DivideOutcome { kSolved, kNoSolution, kTooManyPoints };

// Number mode: `value` points evenly spaced (an integer count); increment mode: a point every
// |value| metres from a. The end b is never a division point.
DivideOutcome DivideSegment(const CoordPoint& a, const CoordPoint& b, bool numberMode, double value,
                            CoGo::PointList& points);

// "line_01" .. in number mode ("line_001" from 1000 points on); in increment mode the chainage of
// point i, (i + 1) x |increment|, as "line_<hundreds>+<rest>" ("line_1+20.0" at 120 m).
std::wstring DivisionPointName(int index, int count, bool numberMode, double increment);

// The crossing of the infinite lines P1-P3 and P2-P4 (the diagonals of the quadrilateral P1 ..
// P4), with P1's record and height. False when the lines are parallel, a diagonal has no length,
// or a coordinate is not a number; p5 is then untouched.
bool SolveDiagonals(const CoordPoint& p1, const CoordPoint& p2, const CoordPoint& p3, const CoordPoint& p4,
                    CoordPoint& p5);

// The elements of the circular curve of central angle `angleDegrees` (any value, brought into one
// turn) and radius; false, and nothing written, when either is not a number.
bool SolveHorizontalCurve(double angleDegrees, double radius, CoGo::HorizontalCurve& curve);

// R / (R + mean height - level), R the mean radius of the WGS-84 ellipsoid at the middle of the
// points' extreme latitudes (degrees, the geographic view). False for no points, a coordinate
// that is not a number, or a factor that is not finite (R + H - level = 0).
bool SolveVerticalScale(const CoGo::PointList& geographic, double level, double& factor);

// One move of every point of a layer, in the plane of the layer's converter.
struct PlaneOffset {
  double north = 0;
  double east = 0;
  double height = 0;
};

// The move along a bearing (degrees clockwise from the plane's north) by a horizontal distance; a
// negative distance moves the other way along the bearing.
PlaneOffset OffsetAlongBearing(double bearingDegrees, double distance, double heightDifference);
// False when a part of the offset is not finite.
bool IsFiniteOffset(const PlaneOffset& offset);

// Stake-out points along P1-P2 (number mode: `value` points evenly spaced, increment mode: one
// every |value| metres) and along `tracks` parallel lines `trackIncrement` apart, to the right of
// P1 -> P2 for a positive increment, to the left for a negative one; an increment of 0 makes the
// base line alone. The points come line by line, base line first. More than kMaxDivisionPoints
// in all are refused before any is made; a line that cannot be divided gives no solution and
// leaves the points of the lines before it.
DivideOutcome StakeOutLine(const CoordPoint& p1, const CoordPoint& p2, bool numberMode, double value,
                           double trackIncrement, int tracks, CoGo::PointList& points);
// "tr_<a>_pnt_<b>" of point `index` of a computation with `tracks` tracks: a = index div tracks
// + 1, b = index mod tracks + 1. The numbers count blocks of `tracks` points; they do not follow
// the lines.
std::wstring StakeLinePointName(int index, int tracks);

// `count` points on the arc that leaves P2 tangent to P1 -> P2 and bends right, sweeping
// `angleDegrees` with the radius; each lies `offset` further from the centre. One point alone is
// the end of the arc. More than kMaxDivisionPoints are refused.
DivideOutcome StakeOutCurve(const CoordPoint& p1, const CoordPoint& p2, double angleDegrees, double radius,
                            double offset, int count, CoGo::PointList& points);

}  // namespace CoGoScreens
