#pragma once
// One antenna of the file: its type code, names, manufacturer, size and kind.

#include <string>
#include <vector>

#include "AntennaData/RowBase.h"

namespace AntennaDb {

struct AntennaColumns {
  std::wstring Id;
  std::wstring Name;
  std::wstring ShortName;
  std::wstring Manufacturer;
  std::wstring Description;
  double Radius = 0.0;
  double MeasurePointHeight = 0.0;
  int CmrId = 0;
  int Internal = 0;
  int Gps = 0;
  int Glonass = 0;
  int Gallileo = 0;
  int L1 = 0;
  int L2 = 0;
  int L5 = 0;
  int OmniStar = 0;
  int Beacon = 0;
  std::wstring PictureVertical;
  std::wstring PictureSlant;
  std::wstring Source;
  std::wstring DateTime;
};

class AntennaRow : public AntennaColumns, public RowBase<AntennaRow, std::wstring> {
 public:
  using RowBase::RowBase;
  static constexpr const wchar_t* SelectAllStatement =
      L"select "
      L"Id,Name,ShortName,Manufacturer,Description,Radius,MeasurePointHeight,CmrId,Internal,Gps,Glonass,"
      L"Gallileo,L1,L2,L5,OmniStar,Beacon,PictureVertical,PictureSlant,Source,DateTime from tab_Antennas";

 protected:
  // The table and its columns, read by the common base (and the tests through a derived class).
  friend RowBase;
  static constexpr const wchar_t* kTable = L"tab_Antennas";
  static const std::vector<Field<AntennaRow>>& Fields();
};

}  // namespace AntennaDb
