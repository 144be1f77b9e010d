/*
 * Checks the free numeric helpers against hand-worked values, trigonometric identities and round
 * trips. Each test stands alone; what they share is constants. Exact comparisons are used where
 * the arithmetic has no rounding to forgive, and tolerances where series or trigonometric
 * functions come in. NaN is fed to several helpers because it has to come out again as NaN, not as
 * a plausible number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "TestSupport.h"
#include "core/NumericFunctions.h"

namespace SR = SpacialReferencing;
using PelmorTest::kDeg;
using PelmorTest::kNaN;
using PelmorTest::kPi;

namespace {

constexpr double kWgs84A = 6378137.0;
constexpr double kWgs84E2 = 0.00669437999014;

}  // namespace

TEST(NumericFunctions, TransferSignAndNormalizeAngle) {
  // The result is the magnitude of the first argument, negative only where the second is below
  // zero. Negative zero and NaN both count as not below, so std::copysign would not do here: it
  // gives -3 for -0.0.
  EXPECT_EQ(SR::TransferSign(3, -0.0), 3);
  EXPECT_EQ(SR::TransferSign(-3, 2), 3);
  EXPECT_EQ(SR::TransferSign(3, -2), -3);
  EXPECT_EQ(SR::TransferSign(-3, kNaN), 3);

  // Both ends of -pi..pi are kept, and an odd multiple of pi stays on its own side: 7 pi less
  // three turns is pi, -5 pi plus two turns is -pi.
  struct Case {
    double angle, expected;
  } cases[] = {{1.5 * kPi, -0.5 * kPi},
               {-1.5 * kPi, 0.5 * kPi},
               {7 * kPi, kPi},
               {kPi, kPi},
               {-kPi, -kPi},
               {0.25, 0.25},
               {2 * kPi, 0.0},
               {-5 * kPi, -kPi}};
  for (const Case& c : cases) EXPECT_NEAR(SR::NormalizeAngle(c.angle), c.expected, 1e-14) << c.angle;
  EXPECT_EQ(SR::NormalizeAngle(kPi), kPi);
  EXPECT_TRUE(std::isnan(SR::NormalizeAngle(kNaN)));
}

TEST(NumericFunctions, ComplexMultiplyTurnsAngles) {
  double x = 1, y = 2;
  // (3 + 4i)(1 + 2i) = (3 - 8) + (6 + 4)i: the imaginary part 10 is returned, the real part -5
  // replaces x.
  EXPECT_EQ(SR::ComplexMultiply(3, 4, x, y), 10);
  EXPECT_EQ(x, -5);
  // Repeated turns by 2 phi give the sines and cosines of 4 phi and 6 phi.
  const double phi = 0.3;
  double c = std::cos(2 * phi), s = std::sin(2 * phi);
  SR::addAngle(std::cos(2 * phi), std::sin(2 * phi), c, s);
  EXPECT_NEAR(c, std::cos(4 * phi), 1e-15);
  // Starts from the c and s that the call above overwrote with those of 4 phi, so it fails if
  // either was not updated.
  EXPECT_NEAR(SR::addAngle(std::cos(2 * phi), std::sin(2 * phi), c, s), std::sin(6 * phi), 1e-15);
}

TEST(NumericFunctions, MeridianSeriesMatchPublishedLengthAndInvertEachOther) {
  // Quarter meridian of WGS 84: 10 001 965.729 m.
  EXPECT_NEAR(SR::MeridianArc(kWgs84A, kWgs84E2, kPi / 2), 10001965.729, 1e-3);
  const double root = std::sqrt(1 - kWgs84E2);
  const double e1 = (1 - root) / (1 + root);
  const double e4 = kWgs84E2 * kWgs84E2;
  // Mean meridian radius: the arc divided by it is the rectifying latitude that FootpointLatitude
  // takes together with e1. The allowed 1e-9 rad is about 6 mm on the ground.
  const double rectifying = kWgs84A * (1 - kWgs84E2 / 4 - 3 * e4 / 64 - 5 * e4 * kWgs84E2 / 256);
  for (int degrees = 0; degrees <= 85; degrees += 5) {
    const double phi = degrees * kDeg;
    const double mu = SR::MeridianArc(kWgs84A, kWgs84E2, phi) / rectifying;
    EXPECT_NEAR(SR::FootpointLatitude(e1, mu), phi, 1e-9) << degrees;
  }
}

TEST(NumericFunctions, PolynomialInterpolate) {
  const double single[1] = {4.0};
  const double scale[1] = {0.5};
  // The last argument is the degree, one less than the number of samples. With degree 0 the
  // position 123 has no effect: 4 * 0.5 = 2.
  EXPECT_EQ(SR::PolynomialInterpolate(single, scale, 123.0, 0), 2.0);

  // Samples of t^2 + 1 at t = 0, 1, 2 with the inverse of their matrix of powers.
  const double m[9] = {1, 0, 0, -1.5, 2, -0.5, 0.5, -1, 0.5};
  // The rows of m times y give the coefficients 1, 0 and 1, hence 1 + 1.5^2 = 3.25.
  const double y[3] = {1, 2, 5};
  EXPECT_DOUBLE_EQ(SR::PolynomialInterpolate(y, m, 1.5, 2), 3.25);
  const double withNaN[3] = {1, kNaN, 5};
  // At t = 0 the NaN sample has weight 0, but 0 * NaN is still NaN, so it must show.
  EXPECT_TRUE(std::isnan(SR::PolynomialInterpolate(withNaN, m, 0.0, 2)));
}

TEST(NumericFunctions, BicubicPatchReproducesQuadratics) {
  auto monomials = [](double x, double y, double mono[16]) {
    for (int j = 0; j < 4; ++j)
      for (int i = 0; i < 4; ++i) mono[i + 4 * j] = std::pow(x, i) * std::pow(y, j);
  };
  // Samples are indexed by row and column, values by x (along columns) and y (along rows). The
  // patch covers the middle cell of the 4 x 4 block, so x = 0 is column 1 and y = 0 is row 1;
  // hence the 1 + x and 1 + y.
  struct Surface {
    const char* name;
    double (*sample)(int r, int c);
    double (*value)(double x, double y);
  } surfaces[] = {
      {"constant", [](int, int) { return 7.0; }, [](double, double) { return 7.0; }},
      {"column", [](int, int c) { return double(c); }, [](double x, double) { return 1 + x; }},
      {"row squared", [](int r, int) { return double(r * r); },
       [](double, double y) { return (1 + y) * (1 + y); }},
      {"mixed", [](int r, int c) { return double(r * c + c * c - 2 * r); },
       [](double x, double y) { return (1 + y) * (1 + x) + (1 + x) * (1 + x) - 2 * (1 + y); }},
  };
  for (const Surface& s : surfaces) {
    double f[16];
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) f[4 * r + c] = s.sample(r, c);
    for (double x : {0.0, 0.3, 1.0}) {
      for (double y : {0.0, 0.7, 1.0}) {
        double mono[16];
        monomials(x, y, mono);
        EXPECT_NEAR(SR::BicubicPatch(mono, f), s.value(x, y), 1e-12) << s.name << " " << x << " " << y;
      }
    }
  }
  double f[16] = {};
  f[5] = 42;
  // The monomials at x = y = 0: just the constant term is 1, which picks out f[5], row 1 and
  // column 1.
  double corner[16] = {1};
  EXPECT_EQ(SR::BicubicPatch(corner, f), 42);
  f[0] = kNaN;
  EXPECT_TRUE(std::isnan(SR::BicubicPatch(corner, f)));
}

TEST(NumericFunctions, FormatStringHasNoLengthLimit) {
  EXPECT_EQ(SR::FormatString(nullptr), "");
  EXPECT_EQ(SR::FormatString("%.15lg", 6378137.0), "6378137");
  const std::string longText(5000, 'x');
  EXPECT_EQ(SR::FormatString("<%s>", longText.c_str()), "<" + longText + ">");
  // Lengths at and just past powers of two, where a buffer that forgets room for the terminator
  // would cut the last character.
  for (const std::size_t length : {1024u, 1025u, 2048u, 2049u}) {
    const std::string text(length, 'y');
    EXPECT_EQ(SR::FormatString("%s", text.c_str()), text) << length;
  }
  // The %c writes a zero character, and the result ends there although the format goes on.
  EXPECT_EQ(SR::FormatString("a%cb", 0), "a");
  // A wide character the "C" locale cannot write: the text before it is kept.
  const wchar_t accented[] = {L'x', static_cast<wchar_t>(0xE9), 0};
  EXPECT_EQ(SR::FormatString("ab%lsc", accented), "ab");
}
