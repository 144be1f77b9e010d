#include <gtest/gtest.h>

#include <cmath>

#include "Guidance/Hydro/RecordedPath.h"

using HydroGuidance::PathPoint;
using HydroGuidance::RecordedPath;

namespace {
PathPoint At(float x) {
  PathPoint p;
  p.position = {x, 0, 0};
  return p;
}
}  // namespace

TEST(HydroRecordedPathTest, SpacingWrapAndShift) {
  RecordedPath path(4);
  EXPECT_TRUE(path.Append(At(0), 1));  // the first point of an empty ring is always taken
  EXPECT_FALSE(path.Append(At(0.5f), 1));
  EXPECT_FALSE(path.Append(At(std::nanf("")), 1));
  for (int i = 1; i <= 5; ++i) EXPECT_TRUE(path.Append(At(static_cast<float>(i)), 1));
  ASSERT_EQ(path.Count(), 4);
  // Newest first, the two oldest overwritten.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(path.At(-k).position.x, static_cast<float>(5 - k));
  // The shift reaches every stored point across the wrap, each once.
  path.Shift({10, -2, 0});
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(path.At(-k).position.x, static_cast<float>(5 - k - 10));
    EXPECT_EQ(path.At(-k).position.y, 2);
  }
  path.Clear();
  EXPECT_EQ(path.Count(), 0);
  EXPECT_TRUE(path.Append(At(-5), 1));
  EXPECT_EQ(path.At(0).position.x, -5);
  EXPECT_EQ(RecordedPath().Capacity(), 3000);
}
