#pragma once
// The phase-centre variations of one antenna, calibration kind and frequency: millimetres
// from AngleFrom to AngleTo in steps of AngleStep, comma-separated in PCV.

#include <string>
#include <vector>

#include "AntennaData/RowBase.h"

namespace AntennaDb {

struct PhaseCenterVariationColumns {
  std::wstring Id;
  int CalibrationType = 0;
  int Freq = 0;
  double AngleFrom = 0.0;
  double AngleTo = 0.0;
  double AngleStep = 0.0;
  std::wstring PCV;
};

class PhaseCenterVariationRow : public PhaseCenterVariationColumns,
                                public RowBase<PhaseCenterVariationRow, std::wstring, int, int> {
 public:
  using RowBase::RowBase;
  static constexpr const wchar_t* SelectAllStatement =
      L"select Id,CalibrationType,Freq,AngleFrom,AngleTo,AngleStep,PCV from tab_PhaseCenterVariations";

 protected:
  // The table and its columns, read by the common base (and the tests through a derived class).
  friend RowBase;
  static constexpr const wchar_t* kTable = L"tab_PhaseCenterVariations";
  static const std::vector<Field<PhaseCenterVariationRow>>& Fields();
};

}  // namespace AntennaDb
