#pragma once
// The phase-centre offset of one antenna, calibration kind and frequency, in millimetres.

#include <string>
#include <vector>

#include "AntennaData/RowBase.h"

namespace AntennaDb {

struct ElectricParametersColumns {
  std::wstring Id;
  int CalibrationType = 0;
  int Freq = 0;
  double Dn = 0.0;
  double De = 0.0;
  double Du = 0.0;
};

class ElectricParametersRow : public ElectricParametersColumns,
                              public RowBase<ElectricParametersRow, std::wstring, int, int> {
 public:
  using RowBase::RowBase;
  static constexpr const wchar_t* SelectAllStatement =
      L"select Id,CalibrationType,Freq,Dn,De,Du from tab_ElectricParameters";

 protected:
  // The table and its columns, read by the common base (and the tests through a derived class).
  friend RowBase;
  static constexpr const wchar_t* kTable = L"tab_ElectricParameters";
  static const std::vector<Field<ElectricParametersRow>>& Fields();
};

}  // namespace AntennaDb
