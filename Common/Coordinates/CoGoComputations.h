#pragma once
// Coordinate-geometry computations of the CoGo screens and the offset survey tasks, on the plane
// view of CoordPoint. Angles and azimuths are radians (brought into [0, 2 pi) first), distances
// metres. Each returns 1 when it produced its points and 0 when the input admits no solution;
// output lists are appended to, never cleared, and nothing is written on 0.

#include "Coordinates/CoGoPrimitives.h"

namespace CoGo {

struct HorizontalCurve {
  double Tangent = 0;       // T
  double ArcLength = 0;     // L
  double External = 0;      // B
  double TwoTMinusL = 0;    // 2T - L
  double MidOrdinate = 0;   // M
  double HalfChord = 0;     // c
  double SmallTangent = 0;  // s
};

// a1 at p1 clockwise from the direction to p2, a2 at p2 clockwise from the direction to p1; the
// point lies where both sight lines meet.
int IntersectionAA(const CoordPoint& p1, const CoordPoint& p2, double a1, double a2, CoordPoint& out);
// Azimuths b1 from p1 and b2 from p2.
int IntersectionBB(const CoordPoint& p1, const CoordPoint& p2, double b1, double b2, CoordPoint& out);
// The line through p1 at the angle a counter-clockwise from the direction to p2, cut with the
// circle of radius r around p2.
int IntersectionAD(const CoordPoint& p1, const CoordPoint& p2, double a, double r, CoordPoint& first,
                   CoordPoint& second);
// The line through p1 at azimuth b, cut with the circle of radius r around p2.
int IntersectionBD(const CoordPoint& p1, const CoordPoint& p2, double b, double r, CoordPoint& first,
                   CoordPoint& second);
// The circles of radius r1 around p1 and r2 around p2; the first point lies left of p1 -> p2.
// Circles about one centre give 0 (they meet nowhere or all round), unless both radii are 0:
// then the centre twice.
int IntersectionDD(const CoordPoint& p1, const CoordPoint& p2, double r1, double r2, CoordPoint& first,
                   CoordPoint& second);
// Elements of a curve of deflection angle D and radius R; a D or R that is not a number gives
// elements that are not numbers. Always 1.
int HorizontalCurveElements(double deflection, double radius, HorizontalCurve& out);
// Points between a and b (neither end itself): every v metres with the increment switch on, else
// v points evenly spaced. 0 when no point fits or the line would need more than kMaxLinePoints.
int DivideLine(const CoordPoint& a, const CoordPoint& b, double value, bool increment, PointList& list);
// The divided line a-b and n parallel copies at multiples of the offset x (right of a -> b when
// x > 0).
int StakeLine(const CoordPoint& a, const CoordPoint& b, double value, bool increment, double offset,
              int lines, PointList& list);
// n points of the arc that starts at b tangent to a -> b, turning right or left, of central angle
// D and radius R, each offset q from the arc.
int StakeCurve(const CoordPoint& a, const CoordPoint& b, double angle, bool right, double radius,
               double offset, int points, PointList& list);
// The point at chainage v from a towards b and offset o to the right of that direction.
int OffsetPoint(const CoordPoint& a, const CoordPoint& b, double chainage, double offset, CoordPoint& out);

// Bound on the points of one divided line.
constexpr int kMaxLinePoints = 100000;

}  // namespace CoGo
