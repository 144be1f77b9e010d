/*
 * Checks how CameraCalibrator converts between screen pixels, camera directions and world
 * directions, and how it fills target directions, extrapolates grid nodes and paints the detection
 * overlay. The mapping tests take a calibrator from BuiltIn, which loads the universal
 * calibration; calibrators built without that step show what an uncalibrated one answers. The
 * trailing 0 or 1 in the mapping calls picks the camera, and vectors are compared component by
 * component through ExpectNear.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Devices/Camera/processing/CameraCalibrator.h"
#include "Devices/Camera/processing/MarkerColorFilter.h"

namespace {

using Yt::YVector3d;

// A tolerance of 0 demands equal components; it is used for fixed fallback values and for two
// routes through the same arithmetic.
void ExpectNear(const YVector3d& a, const YVector3d& b, double tol) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

CameraCalibrator BuiltIn() {
  CameraCalibrator c("/nonexistent");
  c.LoadUniversal();
  return c;
}

TEST(CameraGeometryTest, ScreenAndCameraDirectionsMapBothWays) {
  const CameraCalibrator c = BuiltIn();
  const CameraClbPoint2f a = c.Calibration().grid2f[0][1][1];
  ExpectNear(c.CameraToScreen({a.realVector.x, a.realVector.y, 1}, 0), {a.screenPoint.x, a.screenPoint.y, 0}, 1e-2);
  const CameraClbPoint2f b1 = c.Calibration().grid2f[1][19][1];
  // Camera 1 looks along y, so the node's two plane coordinates go into x and z with the 1 in y;
  // camera 0 has its 1 in z.
  ExpectNear(c.CameraToScreen({b1.realVector.x, 1, b1.realVector.y}, 1), {b1.screenPoint.x, b1.screenPoint.y, 0}, 1e-2);

  // Round trip through a point inside the frame: the two mappings are each linear along the
  // edges, not exact inverses of each other on a quadrilateral that is not a parallelogram, so
  // the built-in corners come back within about a pixel.
  const YVector3d d = c.ScreenToCamera({700, 900, 0}, 0);
  EXPECT_NEAR(d.Length(), 1, 1e-12);
  ExpectNear(c.CameraToScreen(d, 0), {700, 900, 0}, 1.5);

  // Columns -1 and 2048 are off the frame: both give one fixed direction instead of an
  // extrapolated one.
  ExpectNear(c.ScreenToCamera({-1, 10, 0}, 0), YVector3d(-1000, 0, 1).Normalized(), 1e-12);
  ExpectNear(c.ScreenToCamera({2048, 10, 0}, 0), YVector3d(-1000, 0, 1).Normalized(), 1e-12);
  const CameraCalibrator empty("/nonexistent");
  // Without a calibration the answers are straight ahead and the screen origin.
  ExpectNear(empty.ScreenToCamera({100, 100, 0}, 0), {0, 0, 1}, 0);
  ExpectNear(empty.CameraToScreen({0.1, 0.1, 1}, 0), {0, 0, 0}, 0);
}

TEST(CameraGeometryTest, WorldAndCameraAxes) {
  // A yaw of 90 degrees: instrument x becomes world y.
  const Yt::Matrix3 r{0, -1, 0, 1, 0, 0, 0, 0, 1};
  // The transpose of r, which for a rotation is its inverse: CameraToWorld takes r and
  // WorldToCamera takes rt, so the round trip below needs both.
  const Yt::Matrix3 rt{0, 1, 0, -1, 0, 0, 0, 0, 1};
  // Camera z (looking ahead) is the instrument's x axis.
  ExpectNear(CameraCalibrator::CameraToWorld({0, 0, 1}, r), {0, 1, 0}, 1e-15);
  const YVector3d w(0.3, -0.4, 0.5);
  ExpectNear(CameraCalibrator::CameraToWorld(CameraCalibrator::WorldToCamera(w, rt), r), w, 1e-15);
  const CameraCalibrator c = BuiltIn();
  ExpectNear(c.ScreenToWorld({700, 900, 0}, r, 0), CameraCalibrator::CameraToWorld(c.ScreenToCamera({700, 900, 0}, 0), r), 0);
}

TEST(CameraGeometryTest, InViewInsideTheOuterCornersOnly) {
  const CameraCalibrator c = BuiltIn();
  EXPECT_TRUE(c.IsInView({0, 0, 1}, 0));
  EXPECT_TRUE(c.IsInView(c.ScreenToCamera({1000, 700, 0}, 0), 0));
  EXPECT_FALSE(c.IsInView({0, 0, 0}, 0));
  EXPECT_FALSE(c.IsInView({0, 0, -1}, 0));
  // A positive z is not enough: slopes of 2 and -2 point past the outer corners.
  EXPECT_FALSE(c.IsInView({2, 0, 1}, 0));
  EXPECT_FALSE(c.IsInView({0, -2, 1}, 0));
  EXPECT_FALSE(CameraCalibrator("/nonexistent").IsInView({0, 0, 1}, 0));
}

TEST(CameraGeometryTest, TargetDirectionsAndExtrapolation) {
  CameraCalibrator c("/nonexistent");
  c.FillTargetDirections(1000, 0);
  const auto& g = c.Calibration().grid3d[0];
  ExpectNear(g[9][6].realVector, {0, 0, 1}, 1e-15);
  // Node [9][6] is on the axis and [0][0] is 9 columns and 6 rows away, so 360 / 9 and 240 / 6
  // both give a spacing of 40 at distance 1000.
  ExpectNear(g[0][0].realVector, YVector3d(-360, -240, 1000).Normalized(), 1e-15);
  c.FillTargetDirections(1000, 1);
  // Camera 1 has the distance in y, and the row offset moves to z with its sign turned, -240 to
  // 240.
  ExpectNear(c.Calibration().grid3d[1][0][0].realVector, YVector3d(-360, 1000, 240).Normalized(), 1e-15);

  CameraClbPoint3d a{{0, 0, 0}, {0.1, 0, 2}}, b{{10, 0, 0}, {0.2, 0, 1}}, n{{30, 0, 0}, {}};
  // On screen n lies (30 - 10) / (10 - 0) = 2 steps past b, so x = 0.2 + 2 x 0.15 = 0.5. The
  // result stays on the z = 1 plane and is not normalised.
  CameraCalibrator::ExtrapolateNode(a, b, n);
  // a' = (0.05, 0, 1), b' = (0.2, 0, 1), twice the step beyond b.
  ExpectNear(n.realVector, {0.5, 0, 1}, 1e-12);
}

TEST(CameraGeometryTest, DetectionOverlayPaintsClassesAndDarkensTheSearchArea) {
  CameraCalibrator c("/nonexistent");
  c.SetMargins(2, 2, 2, 2);
  CameraImage image(12, 12, 16, 12);
  image.SetDrawingColour({100, 100, 100});
  image.FillRect(0, 0, 16, 12);
  image.SetFormat(12, 12, 16, 12);
  image.SetPixel(5, 8, 200, 20, 20);
  image.SetPixel(1, 1, 200, 20, 20);
  std::vector<std::uint8_t> mask(16 * 12);
  c.DrawDetectionOverlay(image, mask);
  EXPECT_EQ(image.GetPixel(5, 8), (CameraImage::Colour{255, 0, 0}));
  // Painted although it lies outside the margins, which limit only the darkening.
  EXPECT_EQ(image.GetPixel(1, 1), (CameraImage::Colour{255, 0, 0}));
  // Halved from 100, since 5 is between the left margin 2 and 12 - 2 = 10, both of which are
  // themselves outside.
  EXPECT_EQ(image.GetPixel(5, 5), (CameraImage::Colour{50, 50, 50}));
  EXPECT_EQ(image.GetPixel(2, 5), (CameraImage::Colour{100, 100, 100}));  // on the margin: outside
  EXPECT_EQ(image.GetPixel(9, 5), (CameraImage::Colour{50, 50, 50}));
  EXPECT_EQ(image.GetPixel(10, 5), (CameraImage::Colour{100, 100, 100}));

  CameraImage small(9, 9, 9, 9);
  small.SetPixel(4, 4, 10, 10, 10);
  std::vector<std::uint8_t> m(81);
  c.DrawDetectionOverlay(small, m);  // refused: left as it is
  EXPECT_EQ(small.GetPixel(4, 4), (CameraImage::Colour{10, 10, 10}));
}

}  // namespace
