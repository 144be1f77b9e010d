#include <gtest/gtest.h>

#include "ShiftRanking.h"

namespace {

TEST(AreaOfUse, IntersectionAndCoverAcrossTheAntimeridian) {
  const AreaOfUse fiji{-20.0, -12.0, 176.0, -178.0};  // crosses 180
  const AreaOfUse world{-90.0, 90.0, -180.0, 180.0};
  const AreaOfUse east{-25.0, -10.0, 170.0, 180.0};

  ASSERT_TRUE(world.covers(fiji));
  EXPECT_FALSE(east.covers(fiji));
  EXPECT_FALSE(fiji.covers(east));
  const auto shared = fiji.intersection(east);
  ASSERT_TRUE(shared.has_value());
  EXPECT_DOUBLE_EQ(shared->west, 176.0);
  EXPECT_DOUBLE_EQ(shared->east, 180.0);
  EXPECT_DOUBLE_EQ(shared->south, -20.0);
  EXPECT_DOUBLE_EQ(shared->north, -12.0);
  const auto withWorld = world.intersection(fiji);
  ASSERT_TRUE(withWorld.has_value());
  EXPECT_DOUBLE_EQ(withWorld->size(), fiji.size());
  EXPECT_TRUE(fiji.covers(*withWorld));
  EXPECT_FALSE(AreaOfUse({0.0, 10.0, 0.0, 10.0}).intersection({20.0, 30.0, 0.0, 10.0}).has_value());
  EXPECT_FALSE(AreaOfUse({0.0, 10.0, 0.0, 10.0}).intersection({0.0, 10.0, 20.0, 30.0}).has_value());
}

// The shift for a whole region beats a more accurate one for a part of it; among the shifts that
// cover the region the accuracy decides, then the larger area; an unknown accuracy comes last.
TEST(ShiftRanking, CoverThenAccuracyThenSize) {
  const AreaOfUse europe{34.0, 72.0, -10.0, 32.0};
  const AreaOfUse offshore{50.0, 62.0, -5.0, 8.0};
  const AreaOfUse wider{30.0, 75.0, -15.0, 40.0};
  const std::vector<ShiftCandidate> candidates = {
      {1.0, offshore},      // 0: most accurate, but only a part
      {10.0, europe},       // 1
      {std::nullopt, wider},  // 2: covers, accuracy unknown
      {10.0, wider},        // 3: as accurate as 1, larger
      {6.0, std::nullopt},  // 4: no area of use
  };
  EXPECT_EQ(rankShifts(candidates, europe), (std::vector<std::size_t>{3, 1, 2, 0, 4}));
  // Without an area of interest the accuracy alone ranks them.
  EXPECT_EQ(rankShifts(candidates, std::nullopt), (std::vector<std::size_t>{0, 4, 3, 1, 2}));
  EXPECT_TRUE(rankShifts({}, europe).empty());
}

}  // namespace
