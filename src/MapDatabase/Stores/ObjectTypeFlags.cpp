/*
 * Answers questions about type codes from a fixed table; a code outside it has no flags, so
 * HasTypeFlag is false for it.
 */
#include "MapDatabase/Stores/ObjectTypeFlags.h"

#include <array>
#include <cstring>

namespace MapsDb {
namespace {

// Indexed by type code, each value a sum of TypeFlag bits: code 8 holds 3, Findable plus
// SharedTable.
constexpr std::array<std::uint8_t, 22> kFlags = {0, 15, 1, 0, 0,  15, 15, 1,  3,  3,  3,
                                                 0, 0,  1, 0, 15, 1,  0,  15, 15, 15, 0};

}  // namespace

std::uint8_t ObjectTypeFlags(int typeCode) {
  if (typeCode < 0 || typeCode >= static_cast<int>(kFlags.size())) return 0;
  return kFlags[static_cast<std::size_t>(typeCode)];
}

bool HasTypeFlag(int typeCode, std::uint8_t flag) { return (ObjectTypeFlags(typeCode) & flag) != 0; }

bool IsShapeTable(const char* table) { return table != nullptr && std::strcmp(table, kShapeTable) == 0; }

bool IsResourceTable(const char* table) {
  return table != nullptr && std::strcmp(table, kResourceTable) == 0;
}

// Narrower than the Shape flag, which codes 18 and 19 also carry.
bool IsIndexedShapeType(int typeCode) {
  return typeCode == 1 || typeCode == 5 || typeCode == 6 || typeCode == 15 || typeCode == 20;
}

}  // namespace MapsDb
