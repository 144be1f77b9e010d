#pragma once
// A kind of calibration (absolute, relative).

#include <string>
#include <vector>

#include "AntennaData/RowBase.h"

namespace AntennaDb {

struct CalibrationTypeColumns {
  int Id = 0;
  std::wstring Name;
  std::wstring Description;
};

class CalibrationTypeRow : public CalibrationTypeColumns, public RowBase<CalibrationTypeRow, int> {
 public:
  using RowBase::RowBase;
  static constexpr const wchar_t* SelectAllStatement =
      L"select Id,Name,Description from tab_CalibrationTypes";

 protected:
  // The table and its columns, read by the common base (and the tests through a derived class).
  friend RowBase;
  static constexpr const wchar_t* kTable = L"tab_CalibrationTypes";
  static const std::vector<Field<CalibrationTypeRow>>& Fields();
};

}  // namespace AntennaDb
