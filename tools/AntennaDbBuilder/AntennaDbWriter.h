#pragma once
// Writes the antenna database file: the seven tables, one antenna row per calibrated antenna
// (public data: radius and measure-point height 0, say so in Source), its aliases, absolute
// calibrations for L1 and L2 (L5 listed, empty for public data), and the device's own antenna.

#include <string>

#include "InternalAntennaDefaults.h"
#include "NgsCalibrationFile.h"

namespace AntennaDbBuilder {

struct BuildInput {
  NgsFile ngs;
  std::string ngsName;  // the input's file name, for Source and the version rows
  bool hasInternal = false;
  InternalAntenna internal;
};

// The manufacturer code: the type's leading letters (its leading letters and digits when it
// starts with a digit).
std::string ManufacturerCode(const std::string& type);

// Into a new file at path (which must not exist). False with a message on a duplicate Id or a
// database failure.
bool WriteAntennaDatabase(const std::string& path, const BuildInput& input, std::string& error);

}  // namespace AntennaDbBuilder
