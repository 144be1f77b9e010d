#pragma once
// The calibration of one antenna for one calibration kind and frequency: its offsets and its
// phase-centre variations.

#include <string>

#include "AntennaData/ElectricParametersRow.h"
#include "AntennaData/PhaseCenterVariationRow.h"

namespace AntennaDb {

struct CalibrationEntry {
  // Both rows empty and without a database.
  CalibrationEntry() : Offsets(nullptr), Variations(nullptr) {}
  // Both rows loaded by the key; a missing row stays cleared and new.
  CalibrationEntry(Database* database, const std::wstring& antennaId, int calibrationType, int frequency)
      : Offsets(database, antennaId, calibrationType, frequency),
        Variations(database, antennaId, calibrationType, frequency) {}

  ElectricParametersRow Offsets;
  PhaseCenterVariationRow Variations;
};

}  // namespace AntennaDb
