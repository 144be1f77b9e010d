#pragma once
// A point list read as a closed polygon (the last point joins the first) in the plane view of
// CoordPoint: perimeter, convexity, simplicity, area, and the two land-division cuts. Vertex
// indices run from 0 to count - 1. Cut results are appended to the list; 0 means no solution.

#include "Coordinates/CoGoPrimitives.h"

namespace CoGo {

// Always 1.
int PolygonPerimeter(const PointList& polygon, double& perimeter);
// Collinear neighbours are allowed, a zero-length side is not.
bool IsConvexPolygon(const PointList& polygon);
// No two non-adjacent sides cross; polygons of more than 50 points are taken as simple untested.
bool IsSimplePolygon(const PointList& polygon);
// Positive when the points run clockwise on a north-up map; 0 for a polygon that is neither
// convex nor simple (the area is then not written).
int PolygonSignedArea(const PointList& polygon, double& area);
int PolygonArea(const PointList& polygon, double& area);
// A line through vertex a cuts off the area on the side of the adjacent vertex b; the list gets
// a, the vertices from b on, and the end of the cut (a vertex or a point on a side).
int HingeCut(const PointList& polygon, int a, int b, double area, PointList& list);
// A line parallel to side a-b cuts off a strip of the area along it; the list gets the strip's
// four corners.
int ParallelCut(const PointList& polygon, int a, int b, double area, PointList& list);

}  // namespace CoGo
