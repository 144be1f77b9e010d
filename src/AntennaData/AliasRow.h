#pragma once
// Another name under which an antenna is known.

#include <string>
#include <vector>

#include "AntennaData/RowBase.h"

namespace AntennaDb {

struct AliasColumns {
  std::wstring Alias;
  std::wstring Id;
};

class AliasRow : public AliasColumns, public RowBase<AliasRow, std::wstring> {
 public:
  using RowBase::RowBase;
  static constexpr const wchar_t* SelectAllStatement = L"select Alias,Id from tab_Aliases";

 protected:
  // The table and its columns, read by the common base (and the tests through a derived class).
  friend RowBase;
  static constexpr const wchar_t* kTable = L"tab_Aliases";
  static const std::vector<Field<AliasRow>>& Fields();
};

}  // namespace AntennaDb
