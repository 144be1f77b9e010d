#include "Coordinates/LeastSquaresSvd.h"
#include "Coordinates/LocalizationFit.h"

#include <gtest/gtest.h>
#include <newmat/newmat.h>
#include <proj.h>

#include <cmath>
#include <vector>

#include "AngleConstants.h"

namespace {

using LocalizationFit::IdenticalPoint;
using LocalizationFit::Parameters;
using LocalizationFit::Residual;

using CoordinatesTest::kPi;
using CoordinatesTest::kRad;
constexpr double kA = 6378137.0;
constexpr double kF = 0.0033528106647474805;

IdenticalPoint Point(double first, double second, double height, double h = 1, double v = 1) {
  return {first, second, height, h, v};
}

// The known transformation that the fit must recover.
const Parameters kTruth{6170000.0, 400000.0, 0.01, 2e-5, -12.3, 2e-5, -1e-5, 0, 0};

void ApplyTruth(double n, double e, double h, IdenticalPoint& out) {
  const double k = 1 + kTruth.ScaleMinusOne, c = std::cos(kTruth.Rotation), s = std::sin(kTruth.Rotation);
  out.First = kTruth.ShiftNorth + k * (n * c + e * s);
  out.Second = kTruth.ShiftEast + k * (e * c - n * s);
  out.Height = h + kTruth.VerticalShift + std::tan(kTruth.TiltNorth) * n + std::tan(kTruth.TiltEast) * e;
  out.Horizontal = out.Vertical = 1;
}

// Four identical points near Moscow: the global side on WGS-84, the local side made from PROJ's
// stereographic projection around the centre of the points and the known transformation.
struct FourPoints {
  std::vector<IdenticalPoint> global, local;
  FourPoints() {
    const double latLon[4][2] = {{55.70, 37.50}, {55.80, 37.52}, {55.78, 37.70}, {55.71, 37.68}};
    const double heights[4] = {150, 160, 155, 170};
    PJ_CONTEXT* context = proj_context_create();
    PJ* pj = proj_create(context,
                         "+proj=stere +lat_0=55.75 +lon_0=37.6 +k_0=1 +x_0=0 +y_0=0 +a=6378137 "
                         "+rf=298.257223563 +units=m");
    for (int i = 0; i < 4; ++i) {
      global.push_back(Point(latLon[i][0] * kRad, latLon[i][1] * kRad, heights[i]));
      const PJ_COORD xy = proj_trans(pj, PJ_FWD, proj_coord(latLon[i][1] * kRad, latLon[i][0] * kRad, 0, 0));
      IdenticalPoint local{};
      ApplyTruth(xy.xy.y, xy.xy.x, heights[i], local);
      this->local.push_back(local);
    }
    proj_destroy(pj);
    proj_context_destroy(context);
  }
};

int Fit(const std::vector<IdenticalPoint>& source, bool geographicSource,
        const std::vector<IdenticalPoint>& target, int mask, Parameters& p,
        std::vector<Residual>& residuals) {
  residuals.assign(source.size(), Residual{9, 9, 9});
  const double a = geographicSource ? kA : -1, f = geographicSource ? kF : -1;
  return LocalizationFit::ComputeParameters(source.data(), a, f, target.data(), -1, -1,
                                            static_cast<int>(source.size()), mask, p, residuals.data());
}

TEST(LocalizationFitTest, RecoversAKnownTransformationFromFourPoints) {
  const FourPoints points;
  Parameters p{};
  std::vector<Residual> residuals;
  ASSERT_EQ(Fit(points.global, true, points.local, LocalizationFit::kAllUnknowns, p, residuals), 0);
  EXPECT_NEAR(p.Origin1, 55.75 * kRad, 1e-15);
  EXPECT_NEAR(p.Origin2, 37.60 * kRad, 1e-15);
  EXPECT_NEAR(p.ShiftNorth, kTruth.ShiftNorth, 1e-4);
  EXPECT_NEAR(p.ShiftEast, kTruth.ShiftEast, 1e-4);
  // 1e-10 over the 6 km of the figure is below a micrometre.
  EXPECT_NEAR(p.Rotation, kTruth.Rotation, 1e-10);
  EXPECT_NEAR(p.ScaleMinusOne, kTruth.ScaleMinusOne, 1e-10);
  EXPECT_NEAR(p.VerticalShift, kTruth.VerticalShift, 1e-6);
  EXPECT_NEAR(p.TiltNorth, kTruth.TiltNorth, 1e-11);
  EXPECT_NEAR(p.TiltEast, kTruth.TiltEast, 1e-11);
  for (const auto& r : residuals) {
    EXPECT_NEAR(r.North, 0, 1e-4);
    EXPECT_NEAR(r.East, 0, 1e-4);
    EXPECT_NEAR(r.Height, 0, 1e-6);
  }
}

TEST(LocalizationFitTest, ResidualsOfADisturbedPoint) {
  FourPoints points;
  points.local[2].First += 0.05;
  points.local[2].Height += 0.04;
  Parameters p{};
  std::vector<Residual> residuals;
  ASSERT_EQ(Fit(points.global, true, points.local, LocalizationFit::kAllUnknowns, p, residuals), 0);
  double sumNorth = 0, sumEast = 0, sumHeight = 0;
  for (const auto& r : residuals) {
    sumNorth += r.North;
    sumEast += r.East;
    sumHeight += r.Height;
  }
  // The shift unknowns make every residual sum vanish; the disturbed point shows most of its own
  // error, with the opposite sign.
  EXPECT_NEAR(sumNorth, 0, 1e-6);
  EXPECT_NEAR(sumEast, 0, 1e-6);
  EXPECT_NEAR(sumHeight, 0, 1e-6);
  EXPECT_LT(residuals[2].North, -0.01);
  for (int i : {0, 1, 3}) EXPECT_LT(std::fabs(residuals[i].North), std::fabs(residuals[2].North));
  // Four heights fit a plane of three unknowns: one degree of freedom, spread over all points.
  EXPECT_LT(residuals[2].Height, -0.001);
}

TEST(LocalizationFitTest, FewPairs) {
  Parameters p{};
  std::vector<Residual> residuals;
  // One geographic pair, as the localization screens give it: the point is the projection
  // origin, so the shift is the target itself; rotation 0, the scale field not written.
  ASSERT_EQ(Fit({Point(0.9, 0.6, 10)}, true, {Point(1100, 2200, 15)}, 63, p, residuals), 0);
  EXPECT_NEAR(p.ShiftNorth, 1100, 1e-9);
  EXPECT_NEAR(p.ShiftEast, 2200, 1e-9);
  EXPECT_EQ(p.Rotation, 0);
  EXPECT_EQ(p.ScaleMinusOne, 0);
  EXPECT_NEAR(p.VerticalShift, 5, 1e-12);
  EXPECT_EQ(p.TiltNorth, 0);
  EXPECT_NEAR(residuals[0].North, 0, 1e-9);
  EXPECT_NEAR(residuals[0].East, 0, 1e-9);

  // Shift only observes the target positions themselves: the shift is their mean, and the
  // residuals carry the source positions the model adds to it.
  p = Parameters{};
  ASSERT_EQ(Fit({Point(0, 0, 0), Point(100, 0, 0), Point(0, 100, 0)}, false,
                {Point(10, 20, 0), Point(110, 20, 0), Point(13, 120, 0)}, 1, p, residuals),
            0);
  EXPECT_NEAR(p.ShiftNorth, 133 / 3.0, 1e-9);
  EXPECT_NEAR(p.ShiftEast, 160 / 3.0, 1e-9);
  EXPECT_NEAR(residuals[0].North, 133 / 3.0 - 10, 1e-9);
  EXPECT_NEAR(residuals[1].North, 133 / 3.0 + 100 - 110, 1e-9);

  // Two pairs: shift, rotation and scale exactly; heights by their mean difference.
  p = Parameters{};
  ASSERT_EQ(Fit({Point(0, 0, 10), Point(100, 0, 20)}, false, {Point(50, 60, 11), Point(50, 260, 23)}, 63, p,
                residuals),
            0);
  EXPECT_NEAR(p.Rotation, -kPi / 2, 1e-12);
  EXPECT_NEAR(p.ScaleMinusOne, 1, 1e-12);
  EXPECT_NEAR(p.ShiftNorth, 50, 1e-9);
  EXPECT_NEAR(p.ShiftEast, 60, 1e-9);
  EXPECT_NEAR(p.VerticalShift, 2, 1e-12);
  EXPECT_EQ(p.TiltNorth, 0);
  EXPECT_EQ(p.TiltEast, 0);
  for (const auto& r : residuals) {
    EXPECT_NEAR(r.North, 0, 1e-9);
    EXPECT_NEAR(r.East, 0, 1e-9);
  }
}

// With the tilts switched off (two height pairs) the fit writes the vertical shift only: the tilt
// fields stay as the caller gave them. The callers give a zeroed record, so the height residuals
// show the pairs around their mean difference.
TEST(LocalizationFitTest, AFitWithoutTiltsLeavesTheTiltFieldsAsGiven) {
  Parameters p{};
  p.TiltNorth = 0.1;
  p.TiltEast = 0.2;
  std::vector<Residual> residuals;
  const std::vector<IdenticalPoint> source = {Point(0, 0, 10), Point(100, 0, 20)};
  const std::vector<IdenticalPoint> target = {Point(50, 60, 11), Point(50, 260, 22)};
  ASSERT_EQ(Fit(source, false, target, 63, p, residuals), 0);
  EXPECT_NEAR(p.VerticalShift, 1.5, 1e-12);
  EXPECT_EQ(p.TiltNorth, 0.1);
  EXPECT_EQ(p.TiltEast, 0.2);

  p = Parameters{};
  ASSERT_EQ(Fit(source, false, target, 63, p, residuals), 0);
  EXPECT_EQ(p.TiltNorth, 0);
  EXPECT_NEAR(residuals[0].Height, 0.5, 1e-9);
  EXPECT_NEAR(residuals[1].Height, -0.5, 1e-9);
}

// Around the south pole the projection mirrors the points through the pole's own axis: a point at
// longitude 0 comes out south of the origin, one at longitude 90 degrees west of it.
TEST(LocalizationFitTest, SouthPolarOrigin) {
  const double lat = -kPi / 2 + 1e-4;
  Parameters p{};
  p.Origin1 = -kPi / 2;
  std::vector<Residual> residuals;
  ASSERT_EQ(Fit({Point(lat, 0, 0), Point(lat, kPi / 2, 0)}, true, {Point(-1000, 0, 0), Point(0, -1000, 0)},
                1 | 2 | 4 | 8, p, residuals),
            0);
  EXPECT_NEAR(p.Rotation, 0, 1e-9);
  EXPECT_NEAR(p.ShiftNorth, 0, 1e-6);
  EXPECT_NEAR(p.ShiftEast, 0, 1e-6);
}

TEST(LocalizationFitTest, CollinearHeightsTiltAlongTheLineOnly) {
  // Planar source, origin from the points, shift and heights: the plane fit is rank deficient and
  // the line method takes over.
  const std::vector<IdenticalPoint> source = {Point(0, 0, 0), Point(100, 100, 0), Point(200, 200, 0)};
  std::vector<IdenticalPoint> target = source;
  for (auto& t : target) t.Height = 2 + 0.001 * (t.First - 100);
  Parameters p{};
  std::vector<Residual> residuals;
  ASSERT_EQ(Fit(source, false, target, 1 | 8 | 16 | 32, p, residuals), 0);
  EXPECT_NEAR(p.Origin1, 100, 1e-12);
  EXPECT_NEAR(p.Origin2, 100, 1e-12);
  EXPECT_NEAR(p.VerticalShift, 2, 1e-9);
  EXPECT_NEAR(p.TiltNorth, std::atan(0.0005), 1e-12);
  EXPECT_NEAR(p.TiltEast, std::atan(0.0005), 1e-12);
  for (const auto& r : residuals) EXPECT_NEAR(r.Height, 0, 1e-9);
}

TEST(LocalizationFitTest, FlagsAndFailures) {
  Parameters p{};
  std::vector<Residual> residuals;
  // A pair whose target is not in use takes no part and gets zero residuals.
  std::vector<IdenticalPoint> source = {Point(0, 0, 0), Point(100, 0, 0), Point(0, 100, 0)};
  std::vector<IdenticalPoint> target = {Point(10, 10, 1), Point(110, 10, 1), Point(500, 500, 99, 0, 0)};
  ASSERT_EQ(Fit(source, false, target, 63, p, residuals), 0);
  EXPECT_EQ(residuals[2].North, 0);
  EXPECT_EQ(residuals[2].Height, 0);
  EXPECT_NEAR(p.ShiftNorth, 10, 1e-9);
  EXPECT_NEAR(p.VerticalShift, 1, 1e-12);

  EXPECT_EQ(
      Fit({Point(0, 0, 0), Point(0.5, 0.5, 0)}, false, {Point(0, 0, 0), Point(10, 10, 0)}, 63, p, residuals),
      LocalizationFit::kInvalidPoints);
  EXPECT_EQ(
      Fit({Point(0, 0, 0), Point(10, 10, 0)}, false, {Point(0, 0, 0), Point(0.1, 0, 0)}, 63, p, residuals),
      LocalizationFit::kInvalidPoints);
  const double close = 0.5 / 6371000.0;
  EXPECT_EQ(Fit({Point(0.9, 0.6, 0), Point(0.9 + close, 0.6, 0)}, true, {Point(0, 0, 0), Point(10, 10, 0)},
                63, p, residuals),
            LocalizationFit::kInvalidPoints);
  // A coordinate that is not a number fails the separation from any other point in use.
  EXPECT_EQ(Fit({Point(std::nan(""), 0, 0), Point(10, 10, 0)}, false, {Point(0, 0, 0), Point(10, 10, 0)}, 63,
                p, residuals),
            LocalizationFit::kInvalidPoints);
  EXPECT_EQ(Fit({Point(2.0, 0, 0)}, true, {Point(0, 0, 0)}, 63, p, residuals),
            LocalizationFit::kInvalidPoints);

  residuals.assign(1, Residual{9, 9, 9});
  const IdenticalPoint planar = Point(0, 0, 0), geographic = Point(0.9, 0.6, 0);
  EXPECT_EQ(
      LocalizationFit::ComputeParameters(&planar, -1, -1, &geographic, kA, kF, 1, 63, p, residuals.data()),
      LocalizationFit::kGeographicTargetPlanarSource);
  EXPECT_EQ(residuals[0].North, 9);

  // No pairs at all: nothing to fit the shift from.
  EXPECT_EQ(LocalizationFit::ComputeParameters(nullptr, -1, -1, nullptr, -1, -1, -1, 63, p, nullptr),
            LocalizationFit::kNoHorizontalSolution);
  const std::vector<IdenticalPoint> none = {Point(0, 0, 0, 0, 1)};
  EXPECT_EQ(Fit(none, false, none, 63, p, residuals), LocalizationFit::kNoHorizontalSolution);
  EXPECT_EQ(Fit({Point(0, 0, 0)}, false, {Point(1, 1, 1)}, 2 | 4, p, residuals),
            LocalizationFit::kNoHorizontalSolution);
  EXPECT_EQ(Fit({Point(0, 0, 0, 1, 0)}, false, {Point(1, 1, 1, 1, 0)}, 63, p, residuals),
            LocalizationFit::kNoVerticalPair);
  // Rotation without scale has no linear column of its own.
  EXPECT_EQ(
      Fit({Point(0, 0, 0), Point(100, 0, 0)}, false, {Point(1, 1, 1), Point(101, 1, 1)}, 1 | 2, p, residuals),
      LocalizationFit::kNoHorizontalSolution);
  // Scale without rotation is a column of its own.
  p = Parameters{};
  ASSERT_EQ(
      Fit({Point(0, 0, 0), Point(100, 0, 0)}, false, {Point(1, 1, 1), Point(201, 1, 1)}, 1 | 4, p, residuals),
      0);
  EXPECT_NEAR(p.ScaleMinusOne, 1, 1e-12);
  EXPECT_EQ(p.Rotation, 0);
}

// The steps of the fit as a caller uses them one by one.
TEST(LocalizationFitTest, StepsOnTheirOwn) {
  using LocalizationFit::PlanePosition;
  // A line e = 3 + n through positions relative to (10, 20); a line without north spread.
  const PlanePosition onLine[] = {{10, 23}, {11, 24}, {14, 27}};
  double angle = 0, intercept = 0;
  LocalizationFit::FitLine(onLine, 3, 10, 20, angle, intercept);
  EXPECT_NEAR(angle, kPi / 4, 1e-12);
  EXPECT_NEAR(intercept, 3, 1e-12);
  const PlanePosition upright[] = {{5, 1}, {5, 9}};
  LocalizationFit::FitLine(upright, 2, 0, 0, angle, intercept);
  EXPECT_EQ(angle, kPi / 2);
  EXPECT_EQ(intercept, 5);

  const double x[] = {0, 1, 2, 4}, y[] = {1, 3, 5, 9};
  double b0 = 0, b1 = 0;
  EXPECT_TRUE(LocalizationFit::FitRegression(x, y, 4, b0, b1));
  EXPECT_NEAR(b0, 1, 1e-12);
  EXPECT_NEAR(b1, 2, 1e-12);
  const double same[] = {2, 2};
  EXPECT_FALSE(LocalizationFit::FitRegression(same, y, 2, b0, b1));
  EXPECT_EQ(b0, 2);
  EXPECT_EQ(b1, 0);

  // Two positions 10 m apart along the east with the height difference rising 1 m: the tilt lies
  // along the line only, and the east switch goes off.
  const PlanePosition pair[] = {{0, 0}, {0, 10}};
  const double h[] = {100, 200}, H[] = {105, 206};
  LocalizationFit::Switches sw{true, true, true, true, true, true, 0};
  Parameters p{};
  LocalizationFit::FitVerticalAlongLine(pair, h, H, 2, sw, p);
  EXPECT_NEAR(p.VerticalShift, 5, 1e-12);
  EXPECT_NEAR(p.TiltNorth, 0, 1e-12);
  EXPECT_NEAR(p.TiltEast, 0.1, 1e-12);
  EXPECT_FALSE(sw.TiltEast);

  // On a sphere with an equatorial origin a point on the equator lies 2a tan(dl / 2) east.
  const LocalizationFit::ProjectionConstants sphere{0, 0, 1, 0, 1, 1, 0};
  double north = 1, east = 1;
  LocalizationFit::ProjectStereographic(0, 0.3, kA, sphere, 0.1, north, east);
  EXPECT_NEAR(north, 0, 1e-6);
  EXPECT_NEAR(east, 2 * kA * std::tan(0.1), 1e-6);

  const IdenticalPoint close[] = {Point(0, 0, 0), Point(0.6, 0.6, 0), Point(0.3, 0.3, 0, 0)};
  EXPECT_FALSE(LocalizationFit::ValidatePoints(close, 2, false));
  EXPECT_TRUE(LocalizationFit::ValidatePoints(close + 1, 2, false));
  EXPECT_TRUE(TestBit(48, 4));
  EXPECT_FALSE(TestBit(48, 3));
}

TEST(LeastSquaresSvdTest, RankIsReported) {
  NEWMAT::Matrix a(3, 2);
  a << 1 << 2 << 2 << 4 << 3 << 6;
  NEWMAT::ColumnVector b(3);
  b << 1 << 2 << 3;
  NEWMAT::ColumnVector x;
  EXPECT_EQ(SolveLeastSquaresSvd(a, b, x), 2);
  // The minimum-norm solution of the consistent system.
  EXPECT_NEAR(x(1) + 2 * x(2), 1, 1e-12);

  a << 1 << 0 << 0 << 1 << 1 << 1;
  EXPECT_EQ(SolveLeastSquaresSvd(a, b, x), 0);
  EXPECT_NEAR(x(1), 1.0, 1e-12);
  EXPECT_NEAR(x(2), 2.0, 1e-12);

  a = 0.0;
  EXPECT_EQ(SolveLeastSquaresSvd(a, b, x), -1);

  NEWMAT::Matrix wide(1, 2);
  wide << 1 << 1;
  NEWMAT::ColumnVector one(1);
  one << 2;
  EXPECT_EQ(SolveLeastSquaresSvd(wide, one, x), 2);
  EXPECT_NEAR(x(1), 1, 1e-12);
  EXPECT_NEAR(x(2), 1, 1e-12);
}

}  // namespace
