#pragma once

// The source of the built-in calibration: a header declaring `CameraUniversalCalibration` with
// the four inner corners of both cameras' corner grids (corner 0 = [1][1], 1 = [w-2][1],
// 2 = [w-2][h-2], 3 = [1][h-2]). Numbers use the stream's default notation (six significant
// digits), indentation is tabs, and the last line has no line end; a build compiles the file in.

#include <string>

#include "Devices/Camera/processing/CameraClbPoints.h"

namespace UniversalHeader {

constexpr const char* kFileName = "CameraUniversalCalibration.h";

enum Result : int {
  kNoGridData = 0,
  kWritten = 1,
  // No storage card, or the file could not be created or written completely.
  kNotWritten = -1,
};

// Empty when camera 0's grid is smaller than 3 x 3 or camera 1's grid does not have its size.
std::string Text(const CameraClbGrid2f& camera0, const CameraClbGrid2f& camera1);

// Writes the text into folder (a host path).
Result WriteTo(const std::string& folder, const CameraClbGrid2f& camera0, const CameraClbGrid2f& camera1);

// Into the root of the storage card.
Result Generate(const CameraClbGrid2f& camera0, const CameraClbGrid2f& camera1);

}  // namespace UniversalHeader
