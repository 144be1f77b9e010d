#pragma once
// A version and subversion per table name.

#include <string>
#include <vector>

#include "AntennaData/RowBase.h"

namespace AntennaDb {

struct VersionColumns {
  std::wstring Tablename;
  int Version = 0;
  int Subversion = 0;
};

class VersionRow : public VersionColumns, public RowBase<VersionRow, std::wstring> {
 public:
  using RowBase::RowBase;
  static constexpr const wchar_t* SelectAllStatement =
      L"select Tablename,Version,Subversion from tab_Versions";

 protected:
  // The table and its columns, read by the common base (and the tests through a derived class).
  friend RowBase;
  static constexpr const wchar_t* kTable = L"tab_Versions";
  static const std::vector<Field<VersionRow>>& Fields();
};

}  // namespace AntennaDb
