#include <gtest/gtest.h>

#include "Surface/SurfaceGeometry.h"

namespace {
void ExpectNear(const SurfaceVec3& got, const SurfaceVec3& want, const char* name) {
  for (int a = 0; a < 3; ++a) EXPECT_NEAR(got[static_cast<size_t>(a)], want[static_cast<size_t>(a)], 1e-9) << name;
}
}  // namespace

TEST(SurfaceGeometry, ClosestPointOnTriangleRegions) {
  const SurfaceVec3 a{0, 0, 0}, b{4, 0, 0}, c{0, 4, 0};
  struct Case { const char* name; SurfaceVec3 p, want; };
  const Case cases[] = {
      {"above the inside", {1, 1, 3}, {1, 1, 0}},
      {"beyond corner a", {-2, -3, 1}, {0, 0, 0}},
      {"beyond corner b", {6, -1, 0}, {4, 0, 0}},
      {"beside edge ab", {2, -5, 0}, {2, 0, 0}},
      {"beside the hypotenuse", {3, 3, 0}, {2, 2, 0}},
  };
  for (const auto& k : cases) ExpectNear(ClosestPointOnTriangle(a, b, c, k.p), k.want, k.name);
  // Corners on one line behave as their segment; coincident corners as one point.
  ExpectNear(ClosestPointOnTriangle(a, {2, 0, 0}, b, {3, 1, 0}), {3, 0, 0}, "collinear");
  ExpectNear(ClosestPointOnTriangle(a, a, a, {1, 1, 1}), a, "one point");
  // Corners closer than 1e-7 are one point too, not a tiny edge whose middle lies nearer.
  ExpectNear(ClosestPointOnTriangle(a, {5e-8, 0, 0}, {0, 5e-8, 0}, {1, 1, 0}), a, "corners 5e-8 apart");
  ExpectNear(ClosestPointOnSegment(a, a, {1, 2, 3}), a, "zero segment");
}

TEST(SurfaceGeometry, TriangleOffsetAboveBelowOutsideAndEdgeOn) {
  const SurfaceVec3 a{0, 0, 0}, b{4, 0, 4}, c{0, 4, 0};  // a plane rising with x
  const auto above = TriangleOffset(a, b, c, {1, 1, 5});
  ASSERT_TRUE(above);
  EXPECT_NEAR(above->offset, 4.0, 1e-12);
  ExpectNear(above->point, {1, 1, 1}, "foot");
  const auto below = TriangleOffset(c, b, a, {1, 1, 0});  // the other winding gives the same height
  ASSERT_TRUE(below);
  EXPECT_NEAR(below->offset, -1.0, 1e-12);
  EXPECT_TRUE(TriangleOffset(a, b, c, {0, 0, 2}));  // a corner counts as inside
  EXPECT_FALSE(TriangleOffset(a, b, c, {3, 3, 0}));
  EXPECT_FALSE(TriangleOffset(a, {4, 0, 0}, {4, 0, 4}, {2, 0, 1}));  // a vertical wall
}
