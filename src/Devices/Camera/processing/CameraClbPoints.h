#pragma once

// Calibration grid nodes: a pixel of the full 2048 x 1536 sensor frame and the viewing direction
// it maps to. A grid is [i][j], i along the image x axis, j along y, [0][0] top-left.

#include <vector>

#include "Coordinates/YVector.h"

struct CameraClbPoint2f {
  Yt::YVector2f screenPoint;
  // Tangent-plane pair of the direction.
  Yt::YVector2f realVector;
};

struct CameraClbPoint3d {
  Yt::YVector3d screenPoint;
  Yt::YVector3d realVector;
};

using CameraClbGrid2f = std::vector<std::vector<CameraClbPoint2f>>;
using CameraClbGrid3d = std::vector<std::vector<CameraClbPoint3d>>;
