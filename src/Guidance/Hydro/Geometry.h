#pragma once
// Plane geometry of the task: all distances in x/y, float arithmetic, heights ignored.

#include <vector>

#include "Coordinates/YVector.h"

namespace HydroGuidance {

using Points = std::vector<Yt::YVector3f>;

// "Nothing near": the answer for fewer than two points.
constexpr float kFarDistance = 40000000.0f;
// Height of an intersection that lies off either segment, or of parallel lines.
constexpr float kNoIntersection = -65536.0f;

enum EndCode : int { kOnPolyline = 0, kBeforeStart = 1, kBeyondEnd = 2 };

float DistanceToPolyline(const Points& points, const Yt::YVector3f& p);

// The nearest point (on the extension of the first or last segment for codes 1 and 2) and the
// segment it lies on. With fewer than two points: nearest = p, code 0, segment untouched.
int NearestPointOnPolyline(const Points& points, const Yt::YVector3f& p, Yt::YVector3f& nearest,
                           Yt::YVector3f& segmentStart, Yt::YVector3f& segmentEnd);

// Proper crossing only: touching, collinear and end-point contacts do not count.
bool SegmentsCross(const Yt::YVector3f& a, const Yt::YVector3f& b, const Yt::YVector3f& c, const Yt::YVector3f& d);

// The crossing of the lines a-b and c-d; z = 0 when it lies on both segments (ends included),
// kNoIntersection otherwise.
void IntersectSegments(Yt::YVector3f& out, const Yt::YVector3f& a, const Yt::YVector3f& b, const Yt::YVector3f& c,
                       const Yt::YVector3f& d);

}  // namespace HydroGuidance
