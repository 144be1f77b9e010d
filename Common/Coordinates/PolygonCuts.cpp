/*
 * Measures closed polygons and cuts a given area off convex ones. Both cuts first pass the same
 * gate, which needs a convex polygon, an area no larger than the whole and two adjacent vertices.
 * The hinge cut then adds up a fan of triangles until the area is reached, and the parallel cut
 * solves a quadratic for the width of a strip. Points are only appended to the caller's list, so
 * whatever it held before stays in front.
 */
#include "Coordinates/PolygonCuts.h"

#include <algorithm>
#include <cmath>

namespace CoGo {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;
constexpr double kTurnTolerance = kPi / 1000;
constexpr size_t kSimpleTestLimit = 50;

// Indices wrap, so index + 1 on the last vertex gives the first and closes the ring. The polygon
// must not be empty, since the modulus would then be zero.
const CoordPoint& Vertex(const PointList& polygon, size_t index) { return polygon[index % polygon.size()]; }

PointList Side(const PointList& polygon, size_t from) {
  return {Vertex(polygon, from), Vertex(polygon, from + 1)};
}

// The preconditions shared by both cuts.
bool CanCut(const PointList& polygon, int a, int b, double area) {
  // The index and convexity tests come first, so the area is computed only for a polygon of at
  // least three points. The negated comparison also refuses a NaN area.
  const int count = static_cast<int>(polygon.size());
  if (a < 0 || b < 0 || a >= count || b >= count) return false;
  if (!IsConvexPolygon(polygon)) return false;
  double whole = 0;
  if (!PolygonSignedArea(polygon, whole) || !(area <= std::fabs(whole))) return false;
  const int last = count - 1;
  return std::abs(a - b) == 1 || (a == 0 && b == last) || (a == last && b == 0);
}

// Relative for small areas and capped for larger ones: area 0.005 gets 0.000005, while everything
// from 0.01 upwards gets 0.00001.
double Tolerance(double area) { return std::min(0.001 * area, 1e-5); }

}  // namespace

int PolygonPerimeter(const PointList& polygon, double& perimeter) {
  double sum = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    double d = 0, azimuth = 0;
    Inverse(Vertex(polygon, i), Vertex(polygon, i + 1), d, azimuth);
    sum += d;
  }
  perimeter = sum;
  return 1;
}

// Two tests together: the cross products of successive sides may not change sign, and the turning
// angles must add up to one full turn. The second is needed because a five-pointed star also turns
// one way throughout, but its angles add up to 4 pi. A square gives four turns of pi/2, which is 2
// pi.
bool IsConvexPolygon(const PointList& polygon) {
  if (polygon.size() < 3) return false;
  bool negative = false, positive = false;
  double sum = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const CoordPoint& p0 = Vertex(polygon, i);
    const CoordPoint& p1 = Vertex(polygon, i + 1);
    const CoordPoint& p2 = Vertex(polygon, i + 2);
    const double x = (p1.GetNorth() - p0.GetNorth()) * (p2.GetEast() - p1.GetEast()) -
                     (p1.GetEast() - p0.GetEast()) * (p2.GetNorth() - p1.GetNorth());
    negative = negative || x < 0;
    positive = positive || x > 0;
    if (negative && positive) return false;
    double d01 = 0, d12 = 0, azimuth = 0;
    Inverse(p0, p1, d01, azimuth);
    Inverse(p1, p2, d12, azimuth);
    // Must come before the cosine, which divides by both lengths.
    if (d01 == 0 || d12 == 0) return false;
    const double cosine = ((p2.GetEast() - p1.GetEast()) * (p0.GetEast() - p1.GetEast()) +
                           (p2.GetNorth() - p1.GetNorth()) * (p0.GetNorth() - p1.GetNorth())) /
                          (d12 * d01);
    // Rounding can push the cosine of a straight angle just past -1.
    sum += kPi - std::acos(std::clamp(cosine, -1.0, 1.0));
  }
  return std::fabs(sum - kTwoPi) <= kTurnTolerance;
}

bool IsSimplePolygon(const PointList& polygon) {
  const size_t count = polygon.size();
  if (count < 3) return false;
  if (count > kSimpleTestLimit) return true;
  // Each pair of sides is tested once, so the work grows with the square of the count. In a
  // triangle every pair is adjacent, and it passes.
  for (size_t i = 0; i + 1 < count; ++i) {
    for (size_t j = i + 1; j < count; ++j) {
      // The last side ends where the first begins: those two are neighbours as well.
      const bool adjacent = j == i + 1 || (i == 0 && j == count - 1);
      const int cross = SegmentsCross(Side(polygon, i), Side(polygon, j), adjacent);
      if (!adjacent && cross) return false;
    }
  }
  return true;
}

// Sums the signed trapezoids between each side and the north axis. For the unit square (north,
// east) = (0,0), (1,0), (1,1), (0,1), only the third side counts, with (1 + 1) * (1 - 0) / 2 = 1,
// positive for this clockwise order.
int PolygonSignedArea(const PointList& polygon, double& area) {
  if (!IsConvexPolygon(polygon) && !IsSimplePolygon(polygon)) return 0;
  double sum = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const CoordPoint& p = Vertex(polygon, i);
    const CoordPoint& q = Vertex(polygon, i + 1);
    sum += (p.GetEast() + q.GetEast()) * (p.GetNorth() - q.GetNorth()) / 2;
  }
  area = sum;
  return 1;
}

int PolygonArea(const PointList& polygon, double& area) {
  double signedArea = 0;
  if (!PolygonSignedArea(polygon, signedArea)) return 0;
  area = std::fabs(signedArea);
  return 1;
}

// Walks the boundary from b away from a; hinge, p and q form the next triangle of the fan, and sum
// holds the area of the triangles already passed. Convexity keeps these triangles from
// overlapping, so their areas simply add up.
int HingeCut(const PointList& polygon, int a, int b, double area, PointList& list) {
  if (!CanCut(polygon, a, b, area)) return 0;
  const int last = static_cast<int>(polygon.size()) - 1;
  const double tolerance = Tolerance(area);
  const CoordPoint& hinge = PointAt(polygon, a);
  list.push_back(hinge);
  double sum = 0;
  int g = NeighbourIndex(b, a, last);
  while (g != a) {
    const CoordPoint& p = PointAt(polygon, b);
    const CoordPoint& q = PointAt(polygon, g);
    const double t = TriangleArea(hinge, p, q);
    const double accumulated = sum + t;
    if (std::fabs(area - accumulated) <= tolerance) {
      list.push_back(p);
      list.push_back(q);
      return 1;
    }
    // The cut ends inside this triangle. Its area is proportional to the distance along p-q, so
    // the end point divides that side in the ratio of the areas: with sum 20, t 10 and area 26,
    // the excess is 4 and the point lies at 6/10 of the length from p.
    if (area < accumulated) {
      double length = 0, azimuth = 0;
      Inverse(p, q, length, azimuth);
      CoordPoint x = q;
      PolarPoint(p, azimuth, length * (t - (accumulated - area)) / t, x);
      list.push_back(p);
      list.push_back(x);
      return 1;
    }
    list.push_back(p);
    sum = accumulated;
    const int next = NeighbourIndex(g, b, last);
    b = g;
    g = next;
  }
  return 0;
}

int ParallelCut(const PointList& polygon, int a, int b, double area, PointList& list) {
  if (!CanCut(polygon, a, b, area)) return 0;
  const int last = static_cast<int>(polygon.size()) - 1;
  const CoordPoint& pa = PointAt(polygon, a);
  const CoordPoint& pb = PointAt(polygon, b);
  const CoordPoint& qa = PointAt(polygon, NeighbourIndex(a, b, last));
  const CoordPoint& qb = PointAt(polygon, NeighbourIndex(b, a, last));
  double f = 0;
  // The strip may not reach past the nearer of the two neighbouring vertices, so the quadrilateral
  // on side a-b and its two adjoining sides has to hold the whole area. The sign of f also gives
  // the direction of the points for the angles below.
  if (!PolygonSignedArea({qa, pa, pb, qb}, f) || !(std::fabs(f) >= area)) return 0;
  if (std::fabs(std::fabs(f) - area) <= Tolerance(area)) {
    list.insert(list.end(), {qa, pa, pb, qb});
    return 1;
  }
  double d = 0, tab = 0, tba = 0, da = 0, ta = 0, db = 0, tb = 0;
  Inverse(pa, pb, d, tab);
  Inverse(pb, pa, d, tba);
  Inverse(pa, qa, da, ta);
  Inverse(pb, qb, db, tb);
  // Interior angles at a and b, with the difference taken the other way round when the points run
  // counter-clockwise. Less pi/2, they become the lean of each adjoining side from the
  // perpendicular: 0 in a rectangle, positive where the strip widens.
  double ua = f >= 0 ? ta - tab : tab - ta;
  double ub = f >= 0 ? tba - tb : tb - tba;
  NormalizeAngle(ua);
  NormalizeAngle(ub);
  ua -= kPi / 2;
  ub -= kPi / 2;
  if (!(kPi - std::fabs(ua) > 1e-8) || !(kPi - std::fabs(ub) > 1e-8)) return 0;
  // Solves area = d * w + w * w * (tan ua + tan ub) / 2 for the width w, in the form that does not
  // divide by the tangent sum and so also holds for parallel sides. In a rectangle with d = 10 and
  // area 30 it gives 60 / (10 + 10) = 3.
  const double width = 2 * area / (d + std::sqrt(d * d + 2 * area * (std::tan(ua) + std::tan(ub))));
  double ca = std::cos(ua), cb = std::cos(ub);
  if (ca < 1e-8) ca = 1;
  if (cb < 1e-8) cb = 1;
  const double la = std::fabs(width / ca);
  const double lb = std::fabs(width / cb);
  // The corners must lie on the adjoining sides, not beyond their ends. A negative radicand makes
  // the width NaN, and the negated comparisons refuse that too.
  if (!(la <= da) || !(lb <= db)) return 0;
  CoordPoint xa = pa, xb = pa;
  PolarPoint(pa, ta, la, xa);
  PolarPoint(pb, tb, lb, xb);
  list.insert(list.end(), {xa, pa, pb, xb});
  return 1;
}

}  // namespace CoGo
