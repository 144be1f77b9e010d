#pragma once
// The built-in antenna's figures from the antenna database: its radius, measure point height
// and absolute phase-centre offsets, found by the name the GNSS board's family gives it.

#include <string>

#include "AntennaData/CalibratedAntenna.h"

namespace AntennaDb {

struct InternalAntennaFigures {
  double radius = 0.0;             // millimetres
  double measurePointHeight = 0.0;  // millimetres
  PhaseCenterOffset l1, l2, l5;     // millimetres
};

// False, `figures` untouched, when the name is empty, the database file is missing, no antenna
// matches (LoadByBestName's threshold keeps a far name from another antenna's offsets). An antenna
// without an absolute calibration gives its row's figures and zero offsets.
bool LookUpInternalAntenna(const std::wstring& databasePath, const std::wstring& name, InternalAntennaFigures& figures);

}  // namespace AntennaDb
