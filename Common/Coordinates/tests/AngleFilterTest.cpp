#include "Coordinates/AngleFilter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(AngleFilter, PlainMeanThenExponentialSmoothing) {
  AngleFilter f(5);
  for (double v : {0.1, 0.2, 0.3, 0.4, 0.5}) f.Add(v);
  EXPECT_NEAR(f.Mean(), 0.3, 1e-12);
  EXPECT_EQ(f.Count(), 5);
  // Past the window the newest sample weighs 1/5.
  EXPECT_NEAR(f.Add(1.3), 0.3 * 0.8 + 1.3 * 0.2, 1e-12);
  EXPECT_EQ(f.Count(), 5);
}

TEST(AngleFilter, AveragesAcrossThePiSeam) {
  AngleFilter f(5);
  double mean = 0;
  for (int i = 0; i < 5; ++i) mean = f.Add(i % 2 == 0 ? 3.1 : -3.1);
  // Near +pi or -pi (or a whole turn away), never near 0.
  EXPECT_NEAR(std::fabs(std::remainder(mean, 2 * M_PI)), M_PI, 0.1);
}

TEST(AngleFilter, NotANumberLeavesTheFilter) {
  AngleFilter f(5);
  f.Add(0.5);
  EXPECT_EQ(f.Add(std::nan("")), 0.0);
  EXPECT_EQ(f.Count(), 1);
  EXPECT_DOUBLE_EQ(f.Mean(), 0.5);
  EXPECT_EQ(AngleFilter().Window(), 100);
}

}  // namespace
