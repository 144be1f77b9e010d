#pragma once

// The built-in ("universal") calibration: the four inner corners of both cameras, corners
// numbered 0 - 1 on the top line and 3 - 2 on the bottom line, on a 21 x 15 grid.

#include "Devices/Camera/processing/CameraClbPoints.h"

namespace BuiltInCalibration {

constexpr int kGridW = 21;
constexpr int kGridH = 15;

struct Corner {
  float screenX, screenY, realX, realY;
};

// [camera][corner]
constexpr Corner kCorners[2][4] = {
    {{114, 150, -0.426035f, -0.284024f},
     {1945, 167, 0.426035f, -0.284024f},
     {1941, 1390, 0.426035f, 0.284024f},
     {97, 1379, -0.426035f, 0.284024f}},
    {{506, 500, -0.235602f, 0.157068f},
     {1518, 498, 0.235602f, 0.157068f},
     {1520, 1177, 0.235602f, -0.157068f},
     {503, 1174, -0.235602f, -0.157068f}},
};

}  // namespace BuiltInCalibration
