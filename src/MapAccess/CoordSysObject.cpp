/*
 * Converts coordinate system types to their texts and back. The trip is lossless only for the four
 * named types: any other value becomes "UNKNOWN", which parses to e_NoSysType.
 */
#include "MapAccess/CoordSysObject.h"

namespace _MapAnticorruptionLayer_ {

std::wstring CoordSysTypeName(int type) {
  switch (type) {
    case _DB_Specs_::GEODETIC:
      return L"GEODETIC";
    case _DB_Specs_::ECEF:
      return L"ECEF";
    case _DB_Specs_::GRID:
      return L"GRID";
    case _DB_Specs_::LOCAL:
      return L"LOCAL";
    default:
      return L"UNKNOWN";
  }
}

_DB_Specs_::ECoordSysType ParseCoordSysType(const std::wstring& text) {
  if (text == L"GEODETIC") return _DB_Specs_::GEODETIC;
  if (text == L"GRID") return _DB_Specs_::GRID;
  if (text == L"LOCAL") return _DB_Specs_::LOCAL;
  if (text == L"ECEF") return _DB_Specs_::ECEF;
  return _DB_Specs_::e_NoSysType;
}

}  // namespace _MapAnticorruptionLayer_
