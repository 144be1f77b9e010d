#pragma once
// A frequency (band) with calibration values.

#include <string>
#include <vector>

#include "AntennaData/RowBase.h"

namespace AntennaDb {

struct FrequencyColumns {
  int Id = 0;
  std::wstring Name;
  std::wstring Description;
};

class FrequencyRow : public FrequencyColumns, public RowBase<FrequencyRow, int> {
 public:
  using RowBase::RowBase;
  static constexpr const wchar_t* SelectAllStatement = L"select Id,Name,Description from tab_Frequencies";

 protected:
  // The table and its columns, read by the common base (and the tests through a derived class).
  friend RowBase;
  static constexpr const wchar_t* kTable = L"tab_Frequencies";
  static const std::vector<Field<FrequencyRow>>& Fields();
};

}  // namespace AntennaDb
