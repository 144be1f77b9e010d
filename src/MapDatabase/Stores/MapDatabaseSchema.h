#pragma once
// Layout of the two kinds of map database file: their creation statements in order, the current
// schema versions, the fixed names shared by both implementations and the default rows that a new
// file receives.

#include <string>
#include <vector>

#include "MapDatabase/Stores/Guid.h"

namespace MapsDb {

// Per-map file in every map folder, and the general file in the maps root. The stores name the
// per-map file "data.db"; the repositories over the mapping library name theirs "data.db3", a file
// the stores do not take for a map of theirs.
constexpr const wchar_t* kMapFileName = L"data.db";
constexpr const wchar_t* kRepositoryMapFileName = L"data.db3";
constexpr const wchar_t* kGeneralFileName = L"GenMapsData.db3";

constexpr const char* kMapSchemaVersion = "121107";
constexpr const char* kGeneralSchemaVersion = "120517";

constexpr const char* kParamsTable = "Params";
constexpr const char* kParamVersion = "DBVersion";
constexpr const char* kParamByteOrder = "Int0x04030201";
constexpr const char* kParamOrganization = "Organization";
constexpr const char* kParamDivision = "Division";
constexpr const char* kParamOperator = "Operator";
constexpr const char* kParamReceiverName = "ReceiverName";
constexpr const char* kParamSystemId = "SystemID";
constexpr int kByteOrderMark = 16909060;  // 0x01020304

// Resource sub-folders of a map folder, and those of the maps root.
constexpr const wchar_t* kRawDataFolder = L"Raw Data";
constexpr const wchar_t* kPicturesFolder = L"Pictures";
constexpr const wchar_t* kMediaFolder = L"Media";
constexpr const wchar_t* kDefaultFolder = L"Default";
const std::vector<std::wstring>& MapSubFolders();
const std::vector<std::wstring>& GeneralSubFolders();

// Object type codes that the stores treat specially.
namespace ObjectType {
constexpr int None = 0;
constexpr int Point = 1;
constexpr int Layer = 2;
constexpr int CoordSys = 3;
constexpr int Coord = 4;
constexpr int Resource = 7;
constexpr int RawData = 8;
constexpr int Picture = 9;
constexpr int Media = 10;
constexpr int Style = 12;
constexpr int GeodeticType = 13;
constexpr int SpectrumTest = 16;
constexpr int Last = 21;
}  // namespace ObjectType

// The table that holds objects of a type code; nullptr for 0, 21 and codes without a table.
const char* TableOfType(int typeCode);

const std::vector<const char*>& GeneralCreationStatements();
const std::vector<const char*>& MapCreationStatements();

struct DefaultGeodeticType {
  Guid id;
  const wchar_t* name;
};
// The twenty geodetic types of every new per-map file, in insertion order; their IDs are fixed so
// that one type has one ID in every map.
const std::vector<DefaultGeodeticType>& DefaultGeodeticTypes();

// Coordinate systems known by fixed ID.
const Guid& Wgs84GeodeticId();
const Guid& Wgs84EcefId();
const Guid& Itrf2005Id();
const Guid& Nad83Nsrs2007Id();
extern const char* const kIdenticalTransformScript;
extern const char* const kGeodeticModelScript;

}  // namespace MapsDb
