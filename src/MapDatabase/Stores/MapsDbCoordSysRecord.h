#pragma once
// One row of a CoordSystems table: a coordinate system known by its key (Sys, Zone, VSys, VZone),
// its type and its transformation script.

#include <string>

#include "MapDatabase/Stores/MapsDbRecord.h"

namespace MapsDb {

namespace CoordSysType {
constexpr unsigned None = 0;
constexpr unsigned Geodetic = 1;
constexpr unsigned Ecef = 2;
constexpr unsigned Grid = 3;
constexpr unsigned Local = 4;
}  // namespace CoordSysType

// 1 "GEODETIC", 2 "ECEF", 3 "GRID", 4 "LOCAL" (whole name, case-sensitive); 0 for anything else.
unsigned CoordSysTypeFromName(const std::string& name);
unsigned CoordSysTypeFromName(const std::wstring& name);
// The name of a type code; empty for 0 and unknown codes.
const char* CoordSysTypeName(unsigned type);

// Name and Sys of the temporary row that an identifier change inserts.
constexpr const char* kCoordSysMoveMarker = "{6A73F583-EC26-4650-B158-4D6DE4FFBA91}";

class MapsDbCoordSysRecord : public MapsDbRecord {
 public:
  MapsDbCoordSysRecord();
  MapsDbCoordSysRecord(const MapsDbCoordSysRecord& other);
  MapsDbCoordSysRecord& operator=(const MapsDbCoordSysRecord& other) = default;

  void Clear() override;
  // The five texts and the type emptied; ID, name and time stay.
  void ClearSystem();

  const std::wstring& Sys() const { return sys_; }
  const std::wstring& Zone() const { return zone_; }
  const std::wstring& VSys() const { return vsys_; }
  const std::wstring& VZone() const { return vzone_; }
  const std::wstring& Transform() const { return transform_; }
  unsigned CoordSysType() const { return type_; }

  // 13 for an empty text, nothing changed.
  int SetSys(const std::wstring& sys);
  void SetZone(const std::wstring& zone) { zone_ = zone; }
  void SetVSys(const std::wstring& vsys) { vsys_ = vsys; }
  void SetVZone(const std::wstring& vzone) { vzone_ = vzone; }
  void SetTransform(const std::wstring& transform) { transform_ = transform; }
  // Stored as given; a code above 4 names no type (GetTypeName gives the empty text for it).
  void SetCoordSysType(unsigned type) { type_ = type; }
  // 13 for an empty Sys, nothing changed.
  int Set(const std::wstring& sys, const std::wstring& zone, const std::wstring& vsys,
          const std::wstring& vzone, const std::wstring& transform, unsigned type);

  // A new placeholder local system with a script of no transformation from WGS 84.
  int MakeUnknownLocal();
  bool HasNoTransformation() const;
  const char* GetTypeName() const { return CoordSysTypeName(type_); }

 private:
  std::wstring sys_;
  std::wstring zone_;
  std::wstring vsys_;
  std::wstring vzone_;
  unsigned type_ = CoordSysType::None;
  std::wstring transform_;
};

// The record of a system known by fixed ID; 19 for any other ID.
int MakeWellKnownCoordSystem(MapsDbCoordSysRecord& record, const Guid& id);

}  // namespace MapsDb
