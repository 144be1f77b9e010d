/*
 * Checks the triangle strips and fans built for drawing, by comparing single vertices with
 * positions worked out by hand. A strip holds two vertices per distinct point, left then right of
 * the line, so sizes and even/odd indexes carry meaning. The cache is built from the settings
 * first and is then refilled from a task, a measured pair of points or the recorded path.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Guidance/Hydro/DisplayCache.h"
#include "Guidance/Hydro/Task.h"

using HydroGuidance::Strip;
using HydroGuidance::Vertex2;

TEST(HydroDisplayCacheTest, StripUsesMeanNormalsAndSkipsRepeatedPoints) {
  Strip strip;
  HydroGuidance::BuildStrip({{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 10, 0}}, 2, strip);
  ASSERT_EQ(strip.size(), 6u);
  EXPECT_EQ(strip[0], (Vertex2{0, 1}));
  EXPECT_EQ(strip[1], (Vertex2{0, -1}));
  // At the corner the mean of (0, 1) and (-1, 0), not renormalised: the strip narrows.
  EXPECT_FLOAT_EQ(strip[2].x, 9.5f);
  EXPECT_FLOAT_EQ(strip[2].y, 0.5f);
  EXPECT_EQ(strip[5], (Vertex2{11, 10}));
  for (const auto& v : strip) EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
  // These two points differ only in height, so in plan they are one repeated point and give no
  // segment. The strip still holds the first result here, so the call must also clear it.
  HydroGuidance::BuildStrip({{1, 1, 0}, {1, 1, 5}}, 2, strip);
  EXPECT_TRUE(strip.empty());
}

TEST(HydroDisplayCacheTest, FansSnakeLinksAndMeasurement) {
  HydroGuidance::SettingsSnapshot settings;
  HydroGuidance::DisplayCache cache(settings);
  ASSERT_EQ(cache.circleFan.size(), 22u);
  EXPECT_EQ(cache.circleFan[1], (Vertex2{0.45f, 0}));
  EXPECT_LT(cache.circleFan[2].y, 0);  // clockwise
  HydroGuidance::Task task;
  task.MakeSnake({{{0, 0, 0}, {100, 0, 0}, {100, 10, 0}}}, 5, L"S", 0);
  task.AddSpecialPoint({true, {5, 5, 0}, L"P"});
  cache.RebuildTaskStrips(task);
  ASSERT_EQ(cache.snakeLinkStrips[0].size(), 2u);
  // Link 0 runs from the end of pass 0 (100, 0) to the start of pass 1 (100, 5), 0.1 m inside.
  const Strip& link = cache.snakeLinkStrips[0][0];
  ASSERT_EQ(link.size(), 4u);
  EXPECT_NEAR((link[0].x + link[1].x) * 0.5f, 99.9f, 1e-4);
  EXPECT_NEAR((link[2].y + link[3].y) * 0.5f, 5, 1e-4);
  EXPECT_EQ(cache.pointMarkers[0][0], (Vertex2{5, 5}));
  cache.RebuildMeasurement({0, 0, 0}, {3, 4, 0}, 2);
  EXPECT_EQ(cache.measureMarkers.size(), 2u);
  EXPECT_EQ(cache.measureLines.size(), 1u);
  cache.RebuildMeasurement({0, 0, 0}, {3, 4, 0}, 0);
  EXPECT_TRUE(cache.measureMarkers.empty() && cache.measureLines.empty());
}

TEST(HydroDisplayCacheTest, PathStripWrapsWithTheRing) {
  HydroGuidance::SettingsSnapshot settings;
  HydroGuidance::DisplayCache cache(settings);
  HydroGuidance::RecordedPath path(3);
  auto add = [&](float x) {
    HydroGuidance::PathPoint p;
    p.position = {x, 0, 0};
    path.Append(p, 0.5f);
    cache.UpdatePathStrip(path);
  };
  add(0);
  // One point has no direction yet, so nothing is drawable until the second arrives.
  EXPECT_EQ(cache.pathCount, 0);
  add(1);
  EXPECT_EQ(cache.pathCount, 4);
  // The buffer is sized for the whole ring, 3 slots of 2 vertices; pathCount says how many are in
  // use.
  EXPECT_EQ(cache.pathStrip.size(), 6u);
  add(2);
  add(3);  // overwrites the oldest slot pair
  EXPECT_EQ(cache.pathCount, 6);
  // The newest pair now fills vertices 0 and 1, so the head, 2, is where the oldest remaining pair
  // (x = 1) starts.
  EXPECT_EQ(cache.pathHead, 2);
  EXPECT_FLOAT_EQ(cache.pathStrip[0].x, 3);
  EXPECT_FLOAT_EQ(cache.pathStrip[0].y, 0.15f);
  EXPECT_FLOAT_EQ(cache.pathStrip[4].x, 2);
}
