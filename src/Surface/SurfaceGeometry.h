#pragma once
// Nearest points and vertical offsets on segments and triangles, in doubles, for the
// measurements on a model.
#include <array>
#include <optional>

using SurfaceVec3 = std::array<double, 3>;

SurfaceVec3 ClosestPointOnSegment(const SurfaceVec3& a, const SurfaceVec3& b, const SurfaceVec3& p);
SurfaceVec3 ClosestPointOnTriangle(const SurfaceVec3& a, const SurfaceVec3& b, const SurfaceVec3& c,
                                   const SurfaceVec3& p);

struct SurfaceTriangleOffset {
  double offset;      // height of p above the triangle's plane, measured vertically
  SurfaceVec3 point;  // the point of the plane straight below or above p
};
// None when the triangle is seen edge-on from above or p lies outside its horizontal projection.
std::optional<SurfaceTriangleOffset> TriangleOffset(const SurfaceVec3& a, const SurfaceVec3& b,
                                                    const SurfaceVec3& c, const SurfaceVec3& p);
