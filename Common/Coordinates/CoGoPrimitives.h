#pragma once
// Plane geometry on the north/east/elevation view of CoordPoint (metres). Azimuths are radians
// clockwise from north in [0, 2 pi). Functions that return int give 1 when they produced their
// result and 0 otherwise; on 0 the outputs are untouched. A function that creates a point writes
// only its north, east and elevation into the caller's record (the caller sets its keys).

#include "Coordinates/AngleUnits.h"
#include "Coordinates/CoordPoint.h"

#include <vector>

namespace CoGo {

using PointList = std::vector<CoordPoint>;

// Distance and azimuth from a to b; coincident points give 0 and 0. Always 1.
int Inverse(const CoordPoint& a, const CoordPoint& b, double& distance, double& azimuth);
// Into [0, 2 pi); a value that is not finite becomes NaN.
void NormalizeAngle(double& angle);
// Whole turns removed from a value of 2 pi or more; smaller values stay.
void ReduceAngle(double& angle);
// The point at the azimuth and horizontal distance from the base, its elevation; a distance of
// 0 copies the whole base record. Always 1.
int PolarPoint(const CoordPoint& base, double azimuth, double distance, CoordPoint& out);
// The angle is turned clockwise at the station from the direction to the backsight; the slope
// distance and the height difference give the horizontal distance. Always 1.
int PointFromBacksight(const CoordPoint& backsight, const CoordPoint& station, double angle, double distance,
                       double heightDifference, CoordPoint& out);
// Line p1-p2 with line p3-p4; 0 when the determinant is within 1e-8. Elevation untouched.
int LineIntersection(const CoordPoint& p1, const CoordPoint& p2, const CoordPoint& p3, const CoordPoint& p4,
                     CoordPoint& out);
// a E + b N + c = 0 through p1 and p2.
void LineCoefficients(const CoordPoint& p1, const CoordPoint& p2, double& a, double& b, double& c);
// 0 only when the determinant is exactly 0.
int SolveLinePair(double a1, double b1, double c1, double a2, double b2, double c2, CoordPoint& out);
// Both lists must hold exactly two points.
int IntersectSegmentLines(const PointList& first, const PointList& second, CoordPoint& out);
// 1 when p lies on the segment; a segment with equal east ends holds no point.
int IsOnSegment(const PointList& segment, const CoordPoint& p);
// 1 when the segments cross. Where the lines meet at an end point of both, the answer is the
// adjacent switch; with the switch on, any other meeting is no crossing.
int SegmentsCross(const PointList& first, const PointList& second, bool adjacent);
// Heron's formula; a degenerate triangle gives 0.
double TriangleArea(const CoordPoint& a, const CoordPoint& b, const CoordPoint& c);
// The neighbour of vertex a other than b in a closed polygon whose last index is last.
int NeighbourIndex(int a, int b, int last);
const CoordPoint& PointAt(const PointList& points, int index);
// R / (R + mean height - reference height) at the mean latitude of the points (geographic view,
// degrees); 0 for an empty list.
int VerticalScaleFactor(const PointList& points, double referenceHeight, double& factor);
// WGS-84; 0 when |latitude| > pi/2 or |height| > 100 km.
int GeodeticToEcef(double latitude, double longitude, double height, double& x, double& y, double& z);

}  // namespace CoGo
