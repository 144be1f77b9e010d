#pragma once
// A coordinate system stored in a map, known by its key (Sys, Zone, VSys, VZone), with its type and
// the script that turns WGS 84 positions into it.

#include <string>

#include "MapAccess/Object.h"

namespace _MapAnticorruptionLayer_ {

class CoordSysObject : public Object {
 public:
  CoordSysObject() { OType.Set(_DB_Specs_::e_CoordSys); }

  DBRecord<std::wstring> Sys;
  DBRecord<std::wstring> Zone;
  DBRecord<std::wstring> VSys;
  DBRecord<std::wstring> VZone;
  DBRecord<_DB_Specs_::ECoordSysType> CoordSysType;
  DBRecord<std::wstring> Transform;
};

// "GEODETIC", "ECEF", "GRID", "LOCAL"; "UNKNOWN" for any other value.
std::wstring CoordSysTypeName(int type);
// The whole text, case-sensitive; any other text gives 0.
_DB_Specs_::ECoordSysType ParseCoordSysType(const std::wstring& text);

}  // namespace _MapAnticorruptionLayer_
