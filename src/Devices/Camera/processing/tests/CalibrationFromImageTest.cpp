/*
 * Runs the calibration on drawn target pictures and compares the result with the geometry the
 * pictures were drawn from. CalibrationTarget supplies both the image and the true marker centres,
 * so no picture files are needed. The tests cover the resulting grids, the grade given to
 * imperfect pictures, the separation of the two cameras and the limits of the blob search. Every
 * calibrator gets a data folder that is not meant to exist, which keeps stored calibrations out of
 * the results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "Devices/Camera/processing/CalibrationTarget.h"
#include "Devices/Camera/processing/CameraCalibrator.h"

namespace {

// What a calibration run is judged by: its return value and the grade stored for the camera that
// took the picture.
struct Outcome {
  bool calibrated;
  int quality;
};

// Draws the target, calibrates from it and picks the grade of the camera chosen in the options:
// index 1 for the bottom camera, 0 for the top one. The image is a local copy because the
// calibration draws into it.
Outcome Calibrate(CameraCalibrator& calibrator, const CalibrationTarget::Options& options) {
  CameraImage image = CalibrationTarget::Make(options);
  const bool ok = calibrator.CalibrateFromImage(image, &options.distance);
  return {ok, calibrator.Calibration().quality[options.bottomCamera ? 1 : 0]};
}

// Without a distance the call must fail before it changes anything: the built-in calibration
// loaded first keeps its grade and type, and a sampled pixel shows no overlay.
TEST(CalibrationFromImageTest, NoDistanceCalibratesNothing) {
  CameraCalibrator calibrator("/nonexistent-camera-data");
  calibrator.LoadUniversal();
  CalibrationTarget::Options options;
  CameraImage image = CalibrationTarget::Make(options);
  const CameraImage before = image;
  EXPECT_FALSE(calibrator.CalibrateFromImage(image, nullptr));
  EXPECT_EQ(calibrator.Calibration().quality[0], kClbQualityDoubtful);
  EXPECT_EQ(calibrator.Calibration().clbType, kClbTypeUniversal);
  EXPECT_EQ(image.GetPixel(100, 100), before.GetPixel(100, 100));
}

// Follows one clean picture through the whole result: marker nodes, border nodes, directions, the
// paired grid, the overlay and the mapping back to the screen.
TEST(CalibrationFromImageTest, CleanTargetIsGoodAndTheGridReachesTheBorders) {
  CameraCalibrator calibrator("/nonexistent-camera-data");
  CalibrationTarget::Options options;
  CameraImage image = CalibrationTarget::Make(options);
  ASSERT_TRUE(calibrator.CalibrateFromImage(image, &options.distance));
  const CameraCalibration& s = calibrator.Calibration();
  EXPECT_EQ(s.quality[0], kClbQualityGood);
  EXPECT_EQ(s.isCalibrated[0], 1);
  EXPECT_EQ(s.clbType, kClbTypeUser);
  // The target has 19 x 13 markers; one ring of border nodes around them makes 21 x 15.
  ASSERT_EQ(s.grid3d[0].size(), 21u);
  ASSERT_EQ(s.grid3d[0][0].size(), 15u);
  EXPECT_EQ(s.gridW, 21);
  EXPECT_EQ(s.gridH, 15);
  // Every inner node sits on its marker (within the integer centre), in order.
  for (int i = 0; i < 19; ++i) {
    for (int j = 0; j < 13; ++j) {
      double x = 0, y = 0;
      CalibrationTarget::MarkerCentre(options, i, j, x, y);
      // Marker (i, j) is node (i + 1, j + 1), since index 0 belongs to the border ring.
      const Yt::YVector3d& p = s.grid3d[0][i + 1][j + 1].screenPoint;
      EXPECT_NEAR(p.x, x, 1.5) << i << "," << j;
      EXPECT_NEAR(p.y, y, 1.5) << i << "," << j;
    }
  }
  // Outer nodes lie on the image border, the outer corners on its corners.
  for (int i = 1; i < 20; ++i) {
    // The picture is 2048 x 1536, so its last row is 1535 and its last column 2047.
    EXPECT_EQ(s.grid3d[0][i][0].screenPoint.y, 0);
    EXPECT_EQ(s.grid3d[0][i][14].screenPoint.y, 1535);
  }
  for (int j = 1; j < 14; ++j) {
    EXPECT_EQ(s.grid3d[0][0][j].screenPoint.x, 0);
    EXPECT_EQ(s.grid3d[0][20][j].screenPoint.x, 2047);
  }
  EXPECT_EQ(s.grid3d[0][20][14].screenPoint, Yt::YVector3d(2047, 1535, 0));
  // The centre marker looks straight ahead; the 2f grid follows.
  const Yt::YVector3d& centre = s.grid3d[0][10][7].realVector;
  // Node (10, 7) is marker (9, 6), the middle one of 19 x 13; a unit vector with z = 1 has no
  // sideways part.
  EXPECT_NEAR(centre.z, 1, 1e-9);
  ASSERT_EQ(s.grid2f[0].size(), 21u);
  // The paired grid holds x / z and y / z for this camera. The last marker lies 360 to the side
  // and 240 down at a distance of 800, which gives 0.45 and 0.3.
  EXPECT_NEAR(s.grid2f[0][19][13].realVector.x, 360.0 / 800, 1e-6);
  EXPECT_NEAR(s.grid2f[0][19][13].realVector.y, 240.0 / 800, 1e-6);
  // The overlay was drawn: grid lines green, marker rectangles yellow.
  const Yt::YVector3d& node = s.grid3d[0][10][7].screenPoint;
  const CameraImage::Colour green{0, 255, 0};
  // 45 pixels to the side of the node the grid line is clear of the marker rectangle; the row
  // below is accepted too, as rounding may put the line there.
  const int mx = static_cast<int>(node.x) + 45, my = static_cast<int>(node.y);
  EXPECT_TRUE(image.GetPixel(mx, my) == green || image.GetPixel(mx, my + 1) == green);
  EXPECT_EQ(image.GetPixel(static_cast<int>(node.x) - 10, static_cast<int>(node.y) - 17), (CameraImage::Colour{255, 255, 0}));
  double x = 0, y = 0;
  // A calibrated camera maps the corner marker's direction back onto its pixel.
  const Yt::YVector3d p = calibrator.CameraToScreen(Yt::YVector3d(-360, -240, 800).Normalized(), 0);
  CalibrationTarget::MarkerCentre(options, 0, 0, x, y);
  EXPECT_NEAR(p.x, x, 1.5);
  EXPECT_NEAR(p.y, y, 1.5);

  std::vector<std::vector<Yt::YVector3d>> points;
  calibrator.GetGridScreenPoints(0, points);
  ASSERT_EQ(points.size(), 21u);
  EXPECT_EQ(points[1][1], s.grid3d[0][1][1].screenPoint);
  // Camera 1 was never calibrated, so it has no grid, and the caller's vector must keep its single
  // element.
  std::vector<std::vector<Yt::YVector3d>> untouched(1);
  calibrator.GetGridScreenPoints(1, untouched);
  EXPECT_EQ(untouched.size(), 1u);
}

// Each case changes one property of the clean target. Losing markers makes the calibration fail,
// while one object too many only lowers the grade.
TEST(CalibrationFromImageTest, VariantsGradeTheCalibration) {
  struct Case {
    const char* name;
    CalibrationTarget::Options options;
    Outcome expected;
  };
  // The full target has 19 x 13 = 247 markers, so one dropped leaves 246 and one stray object
  // makes 248 blobs.
  CalibrationTarget::Options dropped;
  dropped.drop = 1;
  CalibrationTarget::Options stray;
  stray.strayObject = true;
  CalibrationTarget::Options noisy;
  noisy.noise = 12;
  CalibrationTarget::Options farther;
  farther.distance = 1000;
  CalibrationTarget::Options tooClose;
  tooClose.distance = 600;
  CalibrationTarget::Options tilted;
  tilted.tiltDegrees = 25;
  const Case cases[] = {
      {"246 markers", dropped, {false, kClbQualityNone}},
      {"248 blobs", stray, {true, kClbQualityDoubtful}},
      {"noise", noisy, {true, kClbQualityGood}},
      {"1000 mm", farther, {true, kClbQualityGood}},
      {"markers off the picture", tooClose, {false, kClbQualityNone}},
      {"tilted 25 degrees", tilted, {true, kClbQualityGood}},
  };
  for (const Case& c : cases) {
    // A new calibrator per case, so that no grade or grid carries over from the case before.
    CameraCalibrator calibrator("/nonexistent-camera-data");
    const Outcome got = Calibrate(calibrator, c.options);
    EXPECT_EQ(got.calibrated, c.expected.calibrated) << c.name;
    EXPECT_EQ(got.quality, c.expected.quality) << c.name;
    // The type becomes the user's even when the calibration fails; only the calibrated flag and
    // the grade tell the two outcomes apart.
    EXPECT_EQ(calibrator.Calibration().clbType, kClbTypeUser) << c.name;
    EXPECT_EQ(calibrator.Calibration().isCalibrated[0], c.expected.calibrated ? 1 : 0) << c.name;
  }
}

// The built-in calibration fills both cameras first, so a write to the wrong index would show up
// as a change in camera 0.
TEST(CalibrationFromImageTest, BottomCameraLeavesTheTopCameraAlone) {
  CameraCalibrator calibrator("/nonexistent-camera-data");
  ASSERT_EQ(calibrator.LoadUniversal(), 1);
  const CameraCalibration before = calibrator.Calibration();
  CalibrationTarget::Options options;
  options.bottomCamera = true;
  const Outcome got = Calibrate(calibrator, options);
  EXPECT_TRUE(got.calibrated);
  const CameraCalibration& s = calibrator.Calibration();
  EXPECT_EQ(s.quality[1], kClbQualityGood);
  EXPECT_EQ(s.grid3d[1].size(), 21u);
  EXPECT_EQ(s.quality[0], before.quality[0]);
  EXPECT_EQ(s.isCalibrated[0], before.isCalibrated[0]);
  EXPECT_EQ(s.grid2f[0].size(), before.grid2f[0].size());
  EXPECT_EQ(s.grid2f[0][1][1].screenPoint, before.grid2f[0][1][1].screenPoint);
}

// One rectangular blob per case, extents (w - 1, h - 1), about the middle of a 200 x 200 mask.
TEST(CalibrationFromImageTest, BlobExtentAndSearchAreaLimits) {
  struct Case {
    int w, h;
    int margin;
    bool kept;
  };
  const Case cases[] = {
      {6, 20, 0, false},    // extent 5
      {7, 20, 0, true},     // extent 6
      {20, 80, 0, true},    // extent 79
      {20, 81, 0, false},   // extent 80
      {20, 20, 98, true},   // centre x 99 (mean of 90..109) inside a 98-pixel left margin
      {20, 20, 99, false},  // and on the line of a 99-pixel one
  };
  for (const Case& c : cases) {
    CameraCalibrator calibrator("/nonexistent-camera-data");
    calibrator.SetMargins(c.margin, 0, 0, 0);
    // The stride is 10 pixels wider than the picture, which catches any mix-up of the two in the
    // index calculation.
    const int stride = 210, height = 200;
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(stride) * height, 0);
    // For a width of 20 the blob covers columns 90 to 109, whose mean 99.5 becomes the integer
    // centre 99.
    const int x0 = 100 - c.w / 2, y0 = 100 - c.h / 2;
    for (int y = y0; y < y0 + c.h; ++y) {
      for (int x = x0; x < x0 + c.w; ++x) mask[static_cast<std::size_t>(y) * stride + x] = 1;
    }
    std::vector<MarkerBlob> blobs;
    calibrator.FindMarkerBlobs(mask, blobs, 200, height, stride);
    ASSERT_EQ(blobs.size(), c.kept ? 1u : 0u) << c.w << "x" << c.h << " margin " << c.margin;
    // The search overwrites the blob's pixels with 255 whether the blob is kept or dropped. Pixel
    // (100, 100) lies inside the blob in every case.
    EXPECT_EQ(mask[100u * stride + 100], 255);
  }
}

}  // namespace
