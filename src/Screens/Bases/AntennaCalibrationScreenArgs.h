#pragma once
// The arguments of a switch to the antenna calibration (22): while the flag is set, that screen
// offers every antenna entry for calibration. The system tools always pass 1.

#include <cstdint>

#include "Commands/ScreenServices.h"

struct AntennaCalibrationScreenArgs : ScreenArgs {
  explicit AntennaCalibrationScreenArgs(std::int32_t value) : flag(value) {}
  std::int32_t flag;
};
