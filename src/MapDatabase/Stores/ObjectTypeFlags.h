#pragma once
// What the object-list operations need to know of each object type code 0 to 21.

#include <cstdint>

namespace MapsDb {

namespace TypeFlag {
constexpr std::uint8_t Findable = 1;     // looked up by MapDb::FindObject
constexpr std::uint8_t SharedTable = 2;  // its table holds several types: queries add OType
constexpr std::uint8_t Shape = 4;
constexpr std::uint8_t ByLayer = 8;  // deleted layer by layer when a layer list is given
}  // namespace TypeFlag

// The flags of a type code; 0 outside 0 to 21.
std::uint8_t ObjectTypeFlags(int typeCode);
bool HasTypeFlag(int typeCode, std::uint8_t flag);

// The table of the shapes, and whether a table is it.
constexpr const char* kShapeTable = "GeometryObjects";
constexpr const char* kResourceTable = "Resources";
bool IsShapeTable(const char* table);
bool IsResourceTable(const char* table);
// Shape type codes that the object index and the shape lists know: 1, 5, 6, 15, 20.
bool IsIndexedShapeType(int typeCode);

}  // namespace MapsDb
