/*
 * Measures points against polylines and finds where segments cross, all in x/y. The two polyline
 * searches share Project, which lays a point onto one segment's line, and then choose between the
 * foot and the segment's ends. SegmentsCross answers yes or no from side tests, while
 * IntersectSegments computes the point and marks a miss in z.
 */
#include "Guidance/Hydro/Geometry.h"

#include <cmath>

namespace HydroGuidance {

namespace {

struct Segment {
  Yt::YVector3f d;  // unit direction, zero for a repeated point
  float length = 0;
  float t = 0;  // projection of p from the start
  Yt::YVector3f foot;
};

Segment Project(const Yt::YVector3f& a, const Yt::YVector3f& b, const Yt::YVector3f& p) {
  Segment s;
  const Yt::YVector3f ab(b.x - a.x, b.y - a.y, 0);
  s.length = ab.Length2();
  // A repeated point has no direction: it acts as the point itself.
  if (s.length > 0) s.d = ab * (1.0f / s.length);
  // d has unit length, so t is a distance: below 0 the foot lies before a, above length beyond b.
  // With d zero, t is 0 and the foot is a.
  s.t = (p - a).Dot2(s.d);
  s.foot = Yt::YVector3f(a.x + s.d.x * s.t, a.y + s.d.y * s.t, 0);
  return s;
}

float Distance2(const Yt::YVector3f& a, const Yt::YVector3f& b) { return (a - b).Length2(); }

// Opposite signs for two points r mean opposite sides of the line p-q; 0 means on the line.
float Side(const Yt::YVector3f& p, const Yt::YVector3f& q, const Yt::YVector3f& r) {
  return (r.y - p.y) * (q.x - p.x) - (r.x - p.x) * (q.y - p.y);
}

}  // namespace

float DistanceToPolyline(const Points& points, const Yt::YVector3f& p) {
  float best = kFarDistance;
  if (points.size() < 2) return best;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Segment s = Project(points[i], points[i + 1], p);
    float dist = Distance2(s.foot, p);
    if (s.t < 0)
      dist = Distance2(points[i], p);
    else if (s.t > s.length)
      dist = Distance2(points[i + 1], p);
    // A NaN distance replaces the best and stays, since no number compares less than it; the
    // caller sees the NaN instead of a plausible distance.
    if (dist < best || std::isnan(dist)) best = dist;
  }
  return best;
}

int NearestPointOnPolyline(const Points& points, const Yt::YVector3f& p, Yt::YVector3f& nearest,
                           Yt::YVector3f& segmentStart, Yt::YVector3f& segmentEnd) {
  nearest = p;
  int code = kOnPolyline;
  if (points.size() < 2) return code;
  float best = kFarDistance;
  const std::size_t last = points.size() - 2;
  for (std::size_t i = 0; i <= last; ++i) {
    const Segment s = Project(points[i], points[i + 1], p);
    float dist = 0;
    Yt::YVector3f candidate = s.foot;
    int candidateCode = kOnPolyline;
    if (s.t < 0) {
      dist = Distance2(points[i], p);
      // Only the outer ends keep the foot on the extension. For (0, 0) to (10, 0), p = (-3, 4)
      // gives t = -3, distance 5, nearest (-3, 0) and code 1; at an inner vertex nearest would be
      // the vertex itself.
      if (i == 0)
        candidateCode = kBeforeStart;
      else
        candidate = points[i];
    } else if (s.t > s.length) {
      dist = Distance2(points[i + 1], p);
      if (i == last)
        candidateCode = kBeyondEnd;
      else
        candidate = points[i + 1];
    } else {
      dist = Distance2(s.foot, p);
    }
    // On a tie the earlier segment stays, so at a shared vertex the segment that ends there is
    // reported.
    if (dist < best || std::isnan(dist)) {
      best = dist;
      nearest = candidate;
      code = candidateCode;
      segmentStart = points[i];
      segmentEnd = points[i + 1];
    }
  }
  return code;
}

bool SegmentsCross(const Yt::YVector3f& a, const Yt::YVector3f& b, const Yt::YVector3f& c, const Yt::YVector3f& d) {
  return Side(c, d, a) * Side(c, d, b) < 0 && Side(a, b, c) * Side(a, b, d) < 0;
}

void IntersectSegments(Yt::YVector3f& out, const Yt::YVector3f& a, const Yt::YVector3f& b, const Yt::YVector3f& c,
                       const Yt::YVector3f& d) {
  out = Yt::YVector3f(0, 0, 0);
  const Yt::YVector3f ab(b.x - a.x, b.y - a.y, 0);
  const Yt::YVector3f cd(d.x - c.x, d.y - c.y, 0);
  const float l1 = ab.Length2();
  const float l2 = cd.Length2();
  if (l1 == 0 || l2 == 0) {
    out.z = kNoIntersection;
    return;
  }
  const Yt::YVector3f u1 = ab * (1.0f / l1);
  const Yt::YVector3f u2 = cd * (1.0f / l2);
  // Up to its sign the sine of the angle between the lines; 0 means parallel.
  const float det = u2.x * u1.y - u1.x * u2.y;
  if (det == 0) {
    out.z = kNoIntersection;
    return;
  }
  // a + u1*s = c + u2*r, solved for s (along a-b) and r (along c-d).
  const Yt::YVector3f w = c - a;
  const float s = (u2.x * w.y - u2.y * w.x) / det;
  const float r = (u1.x * w.y - u1.y * w.x) / det;
  // Set for a miss as well; z tells the two cases apart.
  out.x = a.x + u1.x * s;
  out.y = a.y + u1.y * s;
  // The tolerance grows with the segments: two of 10 m allow 2 mm beyond each end.
  const float eps = 1e-4f * (l1 + l2);
  const bool onBoth = s >= -eps && s <= l1 + eps && r >= -eps && r <= l2 + eps;
  out.z = onBoth ? 0.0f : kNoIntersection;
}

}  // namespace HydroGuidance
