// The inline sin/cos, exp and atan2 of the projections against the C library, densely over their
// ranges (node boundaries and octants included), and the cases they hand to the library.
#include <gtest/gtest.h>

#include <cmath>

#include "TestSupport.h"
#include "projections/ElementaryFunctions.h"
#include "projections/ProjectionMath.h"

namespace P = SpacialReferencing::Projection;
using PelmorTest::kInf;
using PelmorTest::kNaN;

namespace {

// Units in the last place of the reference, with a floor at 1e-300 so that zeros compare.
double ulps(double value, double reference) {
  const double ulp = std::fmax(std::fabs(std::nextafter(reference, kInf) - reference), 1e-300);
  return std::fabs(value - reference) / ulp;
}

}  // namespace

TEST(ElementaryFunctions, SinCosWithinTwoUlpsOrAnAbsolute2e17) {
  double worst = 0;
  for (int i = -40000; i <= 40000; ++i) {
    const double x = i * 3.3 / 40000;  // out to the fallback beyond 3.25
    double s, c;
    P::sinCos(x, s, c);
    // Near a zero of the function the error is absolute (the node and the series cancel): 2e-17.
    if (std::fabs(std::sin(x)) > 0.25) worst = std::fmax(worst, ulps(s, std::sin(x)));
    if (std::fabs(std::cos(x)) > 0.25) worst = std::fmax(worst, ulps(c, std::cos(x)));
    ASSERT_LE(std::fabs(s - std::sin(x)), 2e-17 + 4.5e-16 * std::fabs(std::sin(x))) << x;
    ASSERT_LE(std::fabs(c - std::cos(x)), 2e-17 + 4.5e-16 * std::fabs(std::cos(x))) << x;
  }
  EXPECT_LE(worst, 2.0);
  double s, c;
  P::sinCos(-0.0, s, c);
  EXPECT_TRUE(s == 0.0 && std::signbit(s));
  EXPECT_EQ(c, 1.0);
  P::sinCos(kNaN, s, c);
  EXPECT_TRUE(std::isnan(s) && std::isnan(c));
}

TEST(ElementaryFunctions, ExpPairWithinThreeUlpsAndSmallArgumentsWithinTwo) {
  for (int i = -30000; i <= 30000; ++i) {
    const double x = i * 1.2 / 30000;  // out to the fallback beyond 1.0625
    double up, down;
    P::expPair(x, up, down);
    ASSERT_LE(ulps(up, std::exp(x)), 3.0) << x;
    ASSERT_LE(ulps(down, std::exp(-x)), 3.0) << x;
  }
  for (int i = -1000; i <= 1000; ++i) {
    const double x = i * 2e-6;
    double s = 0, c = 0, up = 0, down = 0;
    ASSERT_TRUE(P::smallSinCos(x, s, c));
    ASSERT_TRUE(P::smallExpPair(x, up, down));
    EXPECT_LE(ulps(s, std::sin(x)), 2.0) << x;
    EXPECT_LE(ulps(c, std::cos(x)), 2.0) << x;
    EXPECT_LE(ulps(up, std::exp(x)), 2.0) << x;
    EXPECT_LE(ulps(down, std::exp(-x)), 2.0) << x;
  }
  double s = 7, c = 7, up = 7, down = 7;
  EXPECT_FALSE(P::smallSinCos(0.00201, s, c));
  EXPECT_FALSE(P::smallExpPair(-0.00201, up, down));
  EXPECT_FALSE(P::smallSinCos(kNaN, s, c));
  EXPECT_EQ(s + c + up + down, 28);
}

// The last node of exp's tables is reached at the very end of its range, where rounding up
// would read past them.
TEST(ElementaryFunctions, ExpPairAtTheEndsOfItsRange) {
  for (double x : {1.0625, -1.0625, std::nextafter(1.0625, 0.0), 1.0625 - 1.0 / 16}) {
    double up, down;
    P::expPair(x, up, down);
    EXPECT_LE(ulps(up, std::exp(x)), 3.0) << x;
    EXPECT_LE(ulps(down, std::exp(-x)), 3.0) << x;
  }
}

// The two-lane forms against the library, over both ranges at once (and beyond, where they hand
// each function to its own form), with the bounds of the single forms.
TEST(ElementaryFunctions, PairedSinCosAndExpKeepTheSingleFormsBounds) {
  for (int i = -400; i <= 400; ++i) {
    for (int j = -60; j <= 60; ++j) {
      const double x = i * 3.3 / 400, y = j * 1.2 / 60 + 1e-7 * i;
      double s = 0, c = 0, up = 0, down = 0;
      P::sinCosAndExpPair(x, y, s, c, up, down);
      ASSERT_LE(std::fabs(s - std::sin(x)), 2e-17 + 4.5e-16 * std::fabs(std::sin(x))) << x;
      ASSERT_LE(std::fabs(c - std::cos(x)), 2e-17 + 4.5e-16 * std::fabs(std::cos(x))) << x;
      ASSERT_LE(ulps(up, std::exp(y)), 3.0) << y;
      ASSERT_LE(ulps(down, std::exp(-y)), 3.0) << y;
    }
  }
  for (int i = -100; i <= 100; ++i) {
    const double x = i * 2e-5, y = -i * 1.3e-5;
    double s = 0, c = 0, up = 0, down = 0;
    ASSERT_TRUE(P::smallSinCosAndExpPair(x, y, s, c, up, down));
    EXPECT_LE(ulps(s, std::sin(x)), 2.0) << x;
    EXPECT_LE(ulps(c, std::cos(x)), 2.0) << x;
    EXPECT_LE(ulps(up, std::exp(y)), 2.0) << y;
    EXPECT_LE(ulps(down, std::exp(-y)), 2.0) << y;
  }
  double s = 7, c = 7, up = 7, down = 7;
  EXPECT_FALSE(P::smallSinCosAndExpPair(0.001, 0.00201, s, c, up, down));
  EXPECT_FALSE(P::smallSinCosAndExpPair(-0.00201, 0.001, s, c, up, down));
  EXPECT_FALSE(P::smallSinCosAndExpPair(kNaN, 0.0, s, c, up, down));
  EXPECT_EQ(s + c + up + down, 28);
}

TEST(ElementaryFunctions, ArcTangent2WithinTwoUlpsInEveryOctant) {
  double worst = 0;
  for (int i = 0; i < 20000; ++i) {
    // Directions all round, with radii from 1e-3 to 1e3 and the node ratios k/16 hit exactly.
    const double angle = i * 2 * PelmorTest::kPi / 20000;
    const double radius = std::pow(10.0, (i % 7) - 3.0);
    for (const auto& [y, x] : {std::pair{radius * std::sin(angle), radius * std::cos(angle)},
                               std::pair{(i % 17) / 16.0, 1.0}, std::pair{-1.0, -(i % 17) / 16.0}}) {
      worst = std::fmax(worst, ulps(P::arcTangent2(y, x), std::atan2(y, x)));
    }
  }
  EXPECT_LE(worst, 2.0);
  // Zeros, signed zeros, infinities and NaN behave as the library's.
  const double special[] = {0.0, -0.0, 1.0, -1.0, kInf, -kInf, 1e-310, 1e308};
  for (double y : special) {
    for (double x : special) {
      EXPECT_LE(ulps(P::arcTangent2(y, x), std::atan2(y, x)), 1.0) << y << " " << x;
      EXPECT_EQ(std::signbit(P::arcTangent2(y, x)), std::signbit(std::atan2(y, x))) << y << " " << x;
    }
  }
  EXPECT_TRUE(std::isnan(P::arcTangent2(kNaN, 1.0)));
  EXPECT_TRUE(std::isnan(P::arcTangent2(1.0, kNaN)));
}

// The isometric latitude against its closed form, and its poles.
TEST(ElementaryFunctions, IsometricLatitudeAndItsPoles) {
  const double e = std::sqrt(0.00669437999014);
  for (int i = -89; i <= 89; ++i) {
    const double phi = i * PelmorTest::kDeg, s = std::sin(phi);
    // asinh(tan phi) is atanh(sin phi) without the rounding of sin phi near the poles.
    const double expected = std::asinh(std::tan(phi)) - e * std::atanh(e * s);
    EXPECT_NEAR(P::isometricLatitude(s, std::cos(phi), e), expected, 1e-15 * (1 + std::fabs(expected))) << i;
  }
  EXPECT_EQ(P::isometricLatitude(1.0, 6e-17, e), kInf);
  EXPECT_EQ(P::isometricLatitude(-1.0, 6e-17, e), -kInf);
  EXPECT_TRUE(std::isnan(P::isometricLatitude(0.5, -0.8, e)));  // beyond the pole
  // A larger eccentricity takes the library's atanh.
  EXPECT_NEAR(P::eAtanhE(0.5, 0.7), 0.5 * std::atanh(0.35), 1e-16);
}
