// The closed-form plane similarity, and the stereographic way back against PROJ.

#include <gtest/gtest.h>
#include <proj.h>

#include <cmath>
#include <vector>

#include "Coordinates/PlaneSimilarity.h"

namespace {

using namespace PlaneSimilarity;

// Builds the target points for a known similarity, so that the fit can be compared with the
// numbers put in. The sign convention matters: a rotation of +90 degrees takes (x, y) to (y, -x),
// before the shift is added.
std::vector<PlanePoint> Transformed(const std::vector<PlanePoint>& source, double tx, double ty, double scale,
                                    double rotation) {
  const double a = scale * std::cos(rotation), b = scale * std::sin(rotation);
  std::vector<PlanePoint> target;
  for (const PlanePoint& p : source) target.push_back({a * p.x + b * p.y + tx, a * p.y - b * p.x + ty});
  return target;
}

TEST(PlaneSimilarity, RecoversASimilarityOfPointsFarFromTheOrigin) {
  const std::vector<PlanePoint> source = {{5512000, 401000}, {5512800, 401300}, {5511700, 402100}, {5512300, 400200}};
  const double rotation = M_PI / 180;
  const std::vector<PlanePoint> target = Transformed(source, 1200.5, -830.25, 1.0001, rotation);
  FitResult fit{};
  // The three flags choose what is estimated, in the order shift, scale, rotation.
  ASSERT_EQ(FitPlaneSimilarity(source.data(), target.data(), 4, {1, 1, 1}, fit), kFitOk);
  EXPECT_NEAR(fit.scale, 1.0001, 1e-12);
  EXPECT_NEAR(fit.rotation, rotation, 1e-12);
  // The shift is looser than the scale because it refers to the distant coordinate origin: an
  // error of 1e-12 in the scale, times 5.5 million, already moves it by 5.5e-6.
  EXPECT_NEAR(fit.shiftX, 1200.5, 1e-5);
  EXPECT_NEAR(fit.shiftY, -830.25, 1e-5);
}

TEST(PlaneSimilarity, PartsAndRefusals) {
  const std::vector<PlanePoint> source = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  std::vector<PlanePoint> turned;
  // (x, y) to (-y, x) is a quarter turn against the positive sense of the fit, hence the expected
  // -pi/2.
  for (const PlanePoint& p : source) turned.push_back({-p.y, p.x});
  FitResult fit{};
  ASSERT_EQ(FitPlaneSimilarity(source.data(), turned.data(), 4, {1, 1, 1}, fit), kFitOk);
  EXPECT_NEAR(fit.rotation, -M_PI / 2, 1e-12);
  EXPECT_NEAR(fit.scale, 1, 1e-12);
  EXPECT_NEAR(fit.shiftX, 0, 1e-12);

  const std::vector<PlanePoint> shifted = {{2, 3}, {3, 4}, {5, 2}, {1, 9}};
  ASSERT_EQ(FitPlaneSimilarity(source.data(), shifted.data(), 4, {1, 0, 0}, fit), kFitOk);
  // The x differences are 3, 2, 4 and 2, with mean 2.75; those in y are 4, 5, 1 and 8, with mean
  // 4.5.
  EXPECT_DOUBLE_EQ(fit.shiftX, (3 + 2 + 4 + 2) / 4.0) << "the mean of the differences";
  EXPECT_DOUBLE_EQ(fit.shiftY, (4 + 5 + 1 + 8) / 4.0);
  EXPECT_EQ(fit.scale, 1.0);
  EXPECT_EQ(fit.rotation, 0.0);

  ASSERT_EQ(FitPlaneSimilarity(source.data(), turned.data(), 4, {0, 0, 1}, fit), kFitOk);
  EXPECT_EQ(fit.scale, 1.0) << "scale kept";
  EXPECT_NEAR(fit.rotation, -M_PI / 2, 1e-12);

  EXPECT_EQ(FitPlaneSimilarity(source.data(), turned.data(), 4, {0, 0, 0}, fit), kNothingToEstimate);
  // One point cannot fix a scale or a rotation, so without the shift the fit is refused with a
  // code of its own.
  EXPECT_EQ(FitPlaneSimilarity(source.data(), turned.data(), 1, {0, 1, 1}, fit), kSinglePointWithoutShift);
  ASSERT_EQ(FitPlaneSimilarity(source.data(), shifted.data(), 1, {1, 1, 1}, fit), kFitOk);
  EXPECT_EQ(fit.shiftX, 3.0) << "one point: the shift alone";
  // Coinciding source points have no extent from which to take a scale or rotation, and here the
  // whole fit is refused, although a shift was asked for too.
  const std::vector<PlanePoint> same(4, PlanePoint{7, 7});
  EXPECT_EQ(FitPlaneSimilarity(same.data(), shifted.data(), 4, {1, 1, 1}, fit), kNothingToEstimate)
      << "no spread, no numbers made up";
}

TEST(PlaneSimilarity, BackProjectionAgreesWithProjAt25Kilometres) {
  const double lat0 = 47.3, lon0 = 8.5;
  PJ_CONTEXT* context = proj_context_create();
  PJ* stere = proj_create(context, "+proj=stere +lat_0=47.3 +lon_0=8.5 +k=1 +ellps=WGS84");
  ASSERT_NE(stere, nullptr);
  for (const auto& [north, east] : std::vector<std::pair<double, double>>{{25000, 0}, {-17677.7, 17677.7}, {3, -25000}}) {
    double lat = 0, lon = 0;
    ASSERT_EQ(ConformalPlaneToGeodetic(lat0 * M_PI / 180, lon0 * M_PI / 180, 1.0, 0, 0, north, east, lat, lon), 0);
    // The inverse gives radians, which PROJ takes with longitude first. Projecting forward again
    // compares metres in the plane instead of small angles.
    const PJ_COORD back = proj_trans(stere, PJ_FWD, proj_coord(lon, lat, 0, 0));
    EXPECT_NEAR(back.enu.n, north, 1e-6) << north << " " << east;
    EXPECT_NEAR(back.enu.e, east, 1e-6);
  }
  double lat = 0, lon = 0;
  // 5e-5 m would be about 8e-12 radians, more than the tolerance, so the origin itself must come
  // back.
  ConformalPlaneToGeodetic(0.8, 0.1, 1.0, 0, 0, 5e-5, 0, lat, lon);
  EXPECT_NEAR(lat, 0.8, 1e-12) << "within 0.1 mm of the origin is the origin";
  EXPECT_NEAR(lon, 0.1, 1e-12);
  // The projection goes before the context it was created in.
  proj_destroy(stere);
  proj_context_destroy(context);
}

}  // namespace
