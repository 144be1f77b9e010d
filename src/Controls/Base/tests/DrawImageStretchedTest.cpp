// The padded-texture window of a stretched picture and the power-of-two rounding.

#include <gtest/gtest.h>

#include "Controls/Base/DrawImageStretched.h"

namespace {

using ImageDrawing::NextPowerOfTwo;
using ImageDrawing::WindowOf;

TEST(DrawImageStretchedTest, NextPowerOfTwo) {
  struct Case {
    float size;
    unsigned expected;
  };
  for (const Case c : {Case{1, 1}, {2, 2}, {5, 8}, {8, 8}, {8.9f, 8}, {100, 128}, {129, 256}, {1024, 1024}})
    EXPECT_EQ(NextPowerOfTwo(c.size), c.expected) << c.size;
}

TEST(DrawImageStretchedTest, OnlyPicturesWithoutPowerOfTwoSidesAreScaledAndShiftedByHalfATexel) {
  const auto whole = WindowOf(64, 32);
  EXPECT_FALSE(whole.scaled);
  EXPECT_FLOAT_EQ(whole.s0, 0);
  EXPECT_FLOAT_EQ(whole.s1, 1);
  EXPECT_FLOAT_EQ(whole.t1, 1);
  const auto part = WindowOf(100, 20);
  EXPECT_TRUE(part.scaled);
  EXPECT_FLOAT_EQ(part.s1 - part.s0, 0.78125f);
  EXPECT_FLOAT_EQ(part.t1 - part.t0, 0.625f);
  EXPECT_FLOAT_EQ(part.s0, -0.5f / 128);
  EXPECT_FLOAT_EQ(part.t0, -0.5f / 32);
}

}  // namespace
