#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Guidance/FieldDrawing.h"
#include "Guidance/GuidanceField.h"
#include "Guidance/traj/Segment.h"

namespace {

// A row a hair longer than the 100 m sampling step: its samples at 100 m and at the end less
// 1e-10 are one float point. The strip must still be finite everywhere.
TEST(GuidanceFieldSamplesTest, SamplesThatRoundToOneFloatPointGiveAFiniteStrip) {
  GuidanceField field;
  traj::CompoundTraj row;
  row.Append(std::make_unique<traj::Segment>(traj::Vector2{1000, 2000}, traj::Vector2{1000, 2100.0000000005}));
  field.path.push_back(std::move(row));
  field.isRow = {true};
  std::vector<Yt::YVector3f> samples;
  ASSERT_TRUE(field.SampleSwath(0, samples, 100));
  ASSERT_EQ(samples.size(), 3u);
  ASSERT_EQ(samples[1].y, samples[2].y);  // the case itself

  const std::vector<Guidance::Strip> strips = Guidance::BuildSwathStrips(field);
  ASSERT_EQ(strips.size(), 1u);
  ASSERT_EQ(strips[0].size(), 4u);  // one pair per distinct point
  for (const auto& point : strips[0]) {
    EXPECT_TRUE(std::isfinite(point[0]) && std::isfinite(point[1]));
  }
}

}  // namespace
