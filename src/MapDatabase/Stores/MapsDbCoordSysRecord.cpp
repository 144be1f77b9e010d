#include "MapDatabase/Stores/MapsDbCoordSysRecord.h"

#include <algorithm>
#include <cstring>

#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "Utils/Text/TextConversion.h"

namespace MapsDb {
namespace {

const char* const kTypeNames[] = {"", "GEODETIC", "ECEF", "GRID", "LOCAL"};

std::wstring Wide(const char* text) { return Util::Utf8ToWide(text); }

}  // namespace

unsigned CoordSysTypeFromName(const std::string& name) {
  for (unsigned i = 1; i <= CoordSysType::Local; ++i) {
    if (name == kTypeNames[i]) return i;
  }
  return CoordSysType::None;
}

unsigned CoordSysTypeFromName(const std::wstring& name) {
  return CoordSysTypeFromName(Util::WideToUtf8(name));
}

const char* CoordSysTypeName(unsigned type) { return type <= CoordSysType::Local ? kTypeNames[type] : ""; }

MapsDbCoordSysRecord::MapsDbCoordSysRecord() { SetType(ObjectType::CoordSys); }

MapsDbCoordSysRecord::MapsDbCoordSysRecord(const MapsDbCoordSysRecord& other) : MapsDbRecord(other) {
  sys_ = other.sys_;
  zone_ = other.zone_;
  vsys_ = other.vsys_;
  vzone_ = other.vzone_;
  type_ = other.type_;
  transform_ = other.transform_;
  SetType(ObjectType::CoordSys);
}

void MapsDbCoordSysRecord::Clear() {
  MapsDbRecord::Clear();
  SetType(ObjectType::CoordSys);
  ClearSystem();
}

void MapsDbCoordSysRecord::ClearSystem() {
  sys_.clear();
  zone_.clear();
  vsys_.clear();
  vzone_.clear();
  transform_.clear();
  type_ = CoordSysType::None;
}

int MapsDbCoordSysRecord::SetSys(const std::wstring& sys) {
  if (sys.empty()) return Result::BadArgument;
  sys_ = sys;
  return Result::Ok;
}

int MapsDbCoordSysRecord::Set(const std::wstring& sys, const std::wstring& zone, const std::wstring& vsys,
                              const std::wstring& vzone, const std::wstring& transform, unsigned type) {
  if (sys.empty()) return Result::BadArgument;
  sys_ = sys;
  zone_ = zone;
  vsys_ = vsys;
  vzone_ = vzone;
  transform_ = transform;
  SetCoordSysType(type);
  return Result::Ok;
}

int MapsDbCoordSysRecord::MakeUnknownLocal() {
  Clear();
  NewID();
  std::string text = ID().ToString();
  if (text.size() != 36) return Result::SqliteFailed;
  std::replace(text.begin(), text.end(), '-', '_');
  const std::wstring suffix = Wide(text.c_str());
  sys_ = L"CSL_NONE_" + suffix;
  SetName(L"Unknown_" + suffix);
  transform_ =
      Wide(
          "<TRANSFORM_LIST SOURCE_COORDINATE_SYSTEM_NAME=\"WGS 84\" "
          "SOURCE_COORDINATE_SYSTEM_ID=\"CSG_WGS_84\" "
          "SOURCE_COORDINATE_SYSTEM_ZN=\"\" SOURCE_VERTICAL_SYSTEM_ID=\"\" SOURCE_VERTICAL_SYSTEM_ZN=\"\" "
          "TARGET_COORDINATE_SYSTEM_NAME=\"") +
      Name() + Wide("\" TARGET_COORDINATE_SYSTEM_ID=\"") + sys_ +
      Wide(
          "\" TARGET_COORDINATE_SYSTEM_ZN=\"\" TARGET_VERTICAL_SYSTEM_ID=\"\" TARGET_VERTICAL_SYSTEM_ZN=\"\" "
          "LANGUAGE_ID=\"en-US\"><TRANSFORM NAME=\"No transformation\" selected=\"true\"><MDL_NONE "
          "/></TRANSFORM></TRANSFORM_LIST>");
  type_ = CoordSysType::Local;
  return Result::Ok;
}

bool MapsDbCoordSysRecord::HasNoTransformation() const {
  return !ID().IsNil() && transform_.find(L"MDL_NONE") != std::wstring::npos;
}

int MakeWellKnownCoordSystem(MapsDbCoordSysRecord& record, const Guid& id) {
  struct Known {
    const Guid& id;
    const char* name;
    const char* sys;
    unsigned type;
    const char* script;
  };
  const Known known[] = {
      {Wgs84GeodeticId(), "WGS84", "CSG_WGS_84", CoordSysType::Geodetic, kIdenticalTransformScript},
      {Wgs84EcefId(), "WGS84", "CSE_WGS_84", CoordSysType::Ecef, kGeodeticModelScript},
      {Itrf2005Id(), "ITRF2005", "CSE_ITRF2005", CoordSysType::Ecef, ""},
      {Nad83Nsrs2007Id(), "NAD83(NSRS2007)", "CSG_NAD83_NSRS2007", CoordSysType::Geodetic, ""},
  };
  for (const Known& k : known) {
    if (k.id != id) continue;
    record.SetID(id);
    record.SetName(Wide(k.name));
    record.Set(Wide(k.sys), L"", L"", L"", Wide(k.script), k.type);
    return Result::Ok;
  }
  return Result::NotFound;
}

}  // namespace MapsDb
