/*
 * Nearest-point and height queries about a point p, built on a few vector helpers that work in
 * doubles. The triangle query first projects p onto the plane and, if that lands outside, falls
 * back to the segment query on the three edges. The vertical offset is separate: it takes z as the
 * vertical and tests p against the triangle in x and y. No state is kept between calls.
 */
#include "Surface/SurfaceGeometry.h"

#include <cmath>

namespace {
SurfaceVec3 Sub(const SurfaceVec3& a, const SurfaceVec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
SurfaceVec3 Add(const SurfaceVec3& a, const SurfaceVec3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
SurfaceVec3 Scale(const SurfaceVec3& a, double s) { return {a[0] * s, a[1] * s, a[2] * s}; }
double Dot(const SurfaceVec3& a, const SurfaceVec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
SurfaceVec3 Cross(const SurfaceVec3& a, const SurfaceVec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Dist(const SurfaceVec3& a, const SurfaceVec3& b) { return std::sqrt(Dot(Sub(a, b), Sub(a, b))); }
}  // namespace

SurfaceVec3 ClosestPointOnSegment(const SurfaceVec3& a, const SurfaceVec3& b, const SurfaceVec3& p) {
  const double len = Dist(a, b);
  // A segment of no length has no direction, and the division below would fail.
  if (len == 0.0) return a;
  const SurfaceVec3 u = Scale(Sub(b, a), 1.0 / len);
  // Since u has unit length, t is the distance along the segment and can be compared with len.
  // From (0,0,0) to (4,0,0), p = (3,2,0) gives t = 3 and the point (3,0,0), while x = 5 gives b.
  const double t = Dot(Sub(p, a), u);
  if (t <= 0) return a;
  if (t >= len) return b;
  return Add(a, Scale(u, t));
}

SurfaceVec3 ClosestPointOnTriangle(const SurfaceVec3& a, const SurfaceVec3& b, const SurfaceVec3& c,
                                   const SurfaceVec3& p) {
  const SurfaceVec3 e1 = Sub(b, a), e2 = Sub(c, a);
  const SurfaceVec3 n = Cross(e1, e2);
  const double nn = std::sqrt(Dot(n, n));
  if (nn >= 1e-8) {
    // Inside the triangle the nearest point is the projection onto its plane.
    const SurfaceVec3 q = Sub(p, Scale(n, Dot(Sub(p, a), n) / (nn * nn)));
    // Each cross product points along n when q is on the inner side of that edge. As n comes from
    // the same corner order, either winding works.
    const bool inside = Dot(Cross(e1, Sub(q, a)), n) >= 0 && Dot(Cross(Sub(c, b), Sub(q, b)), n) >= 0 &&
                        Dot(Cross(Sub(a, c), Sub(q, c)), n) >= 0;
    if (inside) return q;
  }
  // Otherwise (and for a degenerate triangle) it lies on an edge. Corners closer than 1e-7 to
  // each other count as one point.
  const SurfaceVec3 b1 = Dist(b, a) < 1e-7 ? a : b;
  const SurfaceVec3 c1 = Dist(c, a) < 1e-7 ? a : Dist(c, b1) < 1e-7 ? b1 : c;
  SurfaceVec3 best = ClosestPointOnSegment(a, b1, p);
  for (const auto& q : {ClosestPointOnSegment(b1, c1, p), ClosestPointOnSegment(c1, a, p)})
    if (Dist(q, p) < Dist(best, p)) best = q;
  return best;
}

std::optional<SurfaceTriangleOffset> TriangleOffset(const SurfaceVec3& a, const SurfaceVec3& b,
                                                    const SurfaceVec3& c, const SurfaceVec3& p) {
  const SurfaceVec3 e1 = Sub(b, a), e2 = Sub(c, a), d = Sub(p, a);
  const SurfaceVec3 n = Cross(e1, e2);
  if (std::fabs(n[2]) < 1e-7) return std::nullopt;
  auto side = [&](const SurfaceVec3& from, const SurfaceVec3& to, const SurfaceVec3& q) {
    // The factor n[2] carries the sign of the winding seen from above, so both windings pass;
    // points on an edge count as inside.
    return ((to[0] - from[0]) * (q[1] - from[1]) - (to[1] - from[1]) * (q[0] - from[0])) * n[2] >= 0;
  };
  if (!side(a, b, p) || !side(b, c, p) || !side(c, a, p)) return std::nullopt;
  // For a level triangle at z = 1 and p at z = 3 the offset is 2, negative when p is below.
  const double o = Dot(n, d) / n[2];
  return SurfaceTriangleOffset{o, {p[0], p[1], p[2] - o}};
}
