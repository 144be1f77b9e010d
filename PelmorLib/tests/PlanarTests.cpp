/*
 * Exercises three plane transformations through forward and inverse: a seismic bin grid, a plane
 * similarity, and that similarity with a height correction. Known points fix the parameter order
 * and axis directions, and round trips tie each inverse to its forward. The classes differ in what
 * a refused call leaves in the outputs and in whether a NaN height is accepted, so those cases are
 * checked for each separately.
 */
#include <gtest/gtest.h>

#include <memory>

#include "PelmorLib/PelmorGridPlaneAndVerticalLocalization.h"
#include "PelmorLib/PelmorGridPlaneLocalization.h"
#include "PelmorLib/PelmorUkooaP6SeismicBinGridTransformation.h"
#include "TestSupport.h"

using PelmorTest::kNaN;
using PelmorTest::kPi;
using namespace SpacialReferencing;

TEST(SeismicBinGrid, MapsBinsToTheMapGridAndBack) {
  const PelmorUkooaP6SeismicBinGridTransformation grid(1, 1, 0, 0, 1, 25, 25, 0, 1, 1);
  double n, e, h, j, i, hh;
  ASSERT_TRUE(grid.forward(3, 2, kNaN, n, e, h));
  EXPECT_DOUBLE_EQ(n, 50);
  EXPECT_DOUBLE_EQ(e, 25);
  EXPECT_TRUE(std::isnan(h));
  ASSERT_TRUE(grid.inverse(n, e, 7, j, i, hh));
  EXPECT_DOUBLE_EQ(j, 3);
  EXPECT_DOUBLE_EQ(i, 2);
  EXPECT_EQ(hh, 7);

  // EPSG Guidance Note 7-2 example for method 9666: bin (J, I) = (247, 300) lies at
  // E 464 855.62, N 5 837 055.90.
  const double bearing = 20 * kPi / 180;
  const PelmorUkooaP6SeismicBinGridTransformation gn72(1, 1, 456781.0, 5836723.0, 0.99984, 25, 12.5, bearing,
                                                       1, 1);
  ASSERT_TRUE(gn72.forward(247, 300, 0, n, e, h));
  EXPECT_NEAR(e, 464855.62, 0.005);
  EXPECT_NEAR(n, 5837055.90, 0.005);
  ASSERT_TRUE(gn72.inverse(n, e, 0, j, i, hh));
  EXPECT_NEAR(j, 247, 1e-9);
  EXPECT_NEAR(i, 300, 1e-9);
}

TEST(SeismicBinGrid, FailuresLeaveNaNInThePlane) {
  const PelmorUkooaP6SeismicBinGridTransformation grid(1, 1, 0, 0, 1, 25, 25, 0, 1, 1);
  double n, e, h;
  EXPECT_FALSE(grid.forward(kNaN, 2, 5, n, e, h));
  // The easting is NaN too, not the 2 passed in: a refused bin does not leave its inputs in the
  // plane outputs, while the height still comes through.
  EXPECT_TRUE(std::isnan(n) && std::isnan(e));
  EXPECT_EQ(h, 5);
  // All-zero parameters give NaN coefficients: the calls succeed with NaN in the plane.
  std::unique_ptr<PelmorUkooaP6SeismicBinGridTransformation> zero(grid.create());
  EXPECT_TRUE(zero->forward(3, 2, 5, n, e, h));
  EXPECT_TRUE(std::isnan(n) && std::isnan(e));
  EXPECT_EQ(h, 5);
  EXPECT_TRUE(zero->inverse(3, 2, 5, n, e, h));
  EXPECT_TRUE(std::isnan(n) && std::isnan(e));
  // A bin number whose position overflows is refused rather than given as an infinite one.
  EXPECT_FALSE(grid.forward(1e307, 2, 5, n, e, h));
  // (1e307 - 1) * 25 would be 2.5e308, beyond the largest double of about 1.8e308.
  EXPECT_TRUE(std::isnan(n) && std::isnan(e));
}

TEST(GridPlaneLocalization, IsAPlaneSimilarity) {
  double y1, y2, y3;
  // The object from create does not take over the parameters 1, 2, 3, 4. It starts from zeros,
  // which here mean no change, since the last parameter is the scale's difference from 1.
  std::unique_ptr<PelmorGridPlaneLocalization> identity(PelmorGridPlaneLocalization(1, 2, 3, 4).create());
  ASSERT_TRUE(identity->forward(10, 20, kNaN, y1, y2, y3));
  EXPECT_EQ(y1, 10);
  EXPECT_EQ(y2, 20);
  EXPECT_TRUE(std::isnan(y3));

  const PelmorGridPlaneLocalization quarterTurn(0, 0, kPi / 2, 0);
  // A positive angle turns the first axis towards the second. The tolerance is for cos(pi / 2),
  // which is not exactly 0 in doubles.
  ASSERT_TRUE(quarterTurn.forward(1, 0, 0, y1, y2, y3));
  EXPECT_NEAR(y1, 0, 1e-15);
  EXPECT_NEAR(y2, 1, 1e-15);

  const PelmorGridPlaneLocalization general(1000, -2000, 0.3, 2e-5);
  double z1, z2, z3;
  ASSERT_TRUE(general.forward(5e5, 3e5, 12, y1, y2, y3));
  ASSERT_TRUE(general.inverse(y1, y2, y3, z1, z2, z3));
  EXPECT_NEAR(z1, 5e5, 1e-9);
  EXPECT_NEAR(z2, 3e5, 1e-9);
  EXPECT_EQ(z3, 12);

  EXPECT_FALSE(general.forward(kNaN, 1, 2, y1, y2, y3));
  // Here a refusal keeps the inputs in the outputs, unlike the bin grid above.
  EXPECT_EQ(y2, 1);
  const PelmorGridPlaneLocalization collapsed(0, 0, 0, -1);  // scale 0 has no inverse
  EXPECT_FALSE(collapsed.inverse(1, 1, 0, y1, y2, y3));
}

TEST(GridPlaneAndVerticalLocalization, MovesGridAndHeights) {
  const PelmorGridPlaneAndVerticalLocalization shift(100, 200, 0, 0, 1.5, 0.001, -0.002, 5000, 6000);
  double y1, y2, y3, z1, z2, z3;
  ASSERT_TRUE(shift.forward(5000, 6000, 10, y1, y2, y3));
  EXPECT_EQ(y1, 5100);
  EXPECT_EQ(y2, 6200);
  // The plane shift has already moved the point to (5100, 6200), yet no tilt shows: the slopes are
  // measured from the source position. The inverse therefore needs the source plane coordinates
  // before it can take the tilt off the height.
  EXPECT_DOUBLE_EQ(y3, 11.5);  // at the evaluation point only the offset applies

  const PelmorGridPlaneAndVerticalLocalization general(100, 200, 0.01, 3e-5, 1.5, 0.001, -0.002, 5000, 6000);
  ASSERT_TRUE(general.forward(5200, 5900, 10, y1, y2, y3));
  ASSERT_TRUE(general.inverse(y1, y2, y3, z1, z2, z3));
  EXPECT_NEAR(z1, 5200, 1e-9);
  EXPECT_NEAR(z2, 5900, 1e-9);
  EXPECT_NEAR(z3, 10, 1e-9);
}

TEST(GridPlaneAndVerticalLocalization, RefusesMissingHeightsAndExtremeScales) {
  double y1, y2, y3;
  const PelmorGridPlaneAndVerticalLocalization plain(0, 0, 0, 0, 0, 0, 0, 0, 0);
  // All parameters are zero, so NaN is the sole reason to refuse: the height takes part in this
  // class's formulas.
  EXPECT_FALSE(plain.forward(1, 2, kNaN, y1, y2, y3));
  EXPECT_EQ(y1, 1);
  // The scale difference must lie strictly between -0.5 and 0.5, and both directions apply the
  // same limits.
  struct Case {
    double s;
    bool works;
  } cases[] = {{-0.5, false}, {0.5, false}, {0.4999, true}, {-0.4999, true}};
  for (const Case& c : cases) {
    const PelmorGridPlaneAndVerticalLocalization scaled(0, 0, 0, c.s, 0, 0, 0, 0, 0);
    EXPECT_EQ(scaled.forward(1, 2, 3, y1, y2, y3), c.works) << c.s;
    EXPECT_EQ(scaled.inverse(1, 2, 3, y1, y2, y3), c.works) << c.s;
  }
}
