// The calibration grid's four-corner mapping against a float64 reference (numpy) over jittered
// quadrilaterals, with points inside and above the top edge (tests/fixtures/four_corners_reference.py).

#include <gtest/gtest.h>

#include "Devices/Camera/processing/CameraCalibrator.h"

namespace {

TEST(FourCornersReference, MappingAgreesWithTheReference) {
  const float cases[][20] = {
#include "fixtures/four_corners_reference.inc"
  };
  for (const auto& c : cases) {
    const auto at = [&c](int i) { return Yt::YVector2f(c[i], c[i + 1]); };
    const Yt::YVector2f r =
        CameraCalibrator::MapFourCorners(at(0), at(2), at(4), at(6), at(8), at(10), at(12), at(14), at(16));
    EXPECT_NEAR(r.x, c[18], 2e-5) << "point " << c[0] << ", " << c[1];
    EXPECT_NEAR(r.y, c[19], 2e-5) << "point " << c[0] << ", " << c[1];
  }
}

}  // namespace
