#pragma once
// The plane computations of the CoGo task screens, free of any window so that the screens and
// `yq-tool cogo` share them. Every point is in the plane north/east frame of the target layer's
// converter; a non-finite input or result is no solution, so nothing that is not a number ever
// reaches the map.

#include <string>
#include <vector>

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

}  // namespace CoGoScreens
