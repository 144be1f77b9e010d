#pragma once

// The built-in ("universal") calibration as the calibrator reads it: the four inner corners of
// both cameras, corners numbered 0 - 1 on the top line and 3 - 2 on the bottom line. The values
// come from the compiled-in CameraUniversalCalibration.h, the header the calibrator generates
// onto the storage card; a newly generated one replaces that file as it stands.

#include <array>
#include <cstddef>

#include "Devices/Camera/processing/CameraUniversalCalibration.h"

namespace BuiltInCalibration {

constexpr int kGridW = CameraUniversalCalibration::gridW;
constexpr int kGridH = CameraUniversalCalibration::gridH;

struct Corner {
  float screenX, screenY, realX, realY;
};

using CornerTable = std::array<std::array<Corner, 4>, 2>;

inline CornerTable ReadCorners() {
  const CameraUniversalCalibration universal;
  CornerTable table{};
  for (std::size_t c = 0; c < 2; ++c) {
    for (std::size_t k = 0; k < 4; ++k) {
      const CameraClbPoint2f& p = universal.cornerPoints[c][k];
      table[c][k] = {p.screenPoint.x, p.screenPoint.y, p.realVector.x, p.realVector.y};
    }
  }
  return table;
}

// [camera][corner]
inline const CornerTable kCorners = ReadCorners();

}  // namespace BuiltInCalibration
