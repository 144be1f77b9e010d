/*
 * Finds a 1927 zone row by a linear scan and copies out its type with as many constants as that
 * type uses.
 */
#include "projections/stateplane/Spc27ZoneTable.h"

namespace SpacialReferencing::StatePlane {
namespace {

int valueCount(int type) {
  switch (type) {
    case kSpc27AlaskaTransverse:
      return 2;
    case kSpc27Lambert:
      return 11;
    case kSpc27TransverseMercator:
      return 5;
    // Type 1 lands here: only its type is handed out, no constants.
    default:
      return 0;
  }
}

}  // namespace

const Spc27Zone* findSpc27Zone(std::string_view zone) {
  if (zone.size() != 4) return nullptr;
  for (std::size_t i = 0; i < kSpc27ZoneCount; ++i) {
    const Spc27Zone& row = kSpc27Zones[i];
    if (zone == std::string_view(row.abbreviation, 4) || zone == std::string_view(row.code, 4)) return &row;
  }
  return nullptr;
}

void findSpc27Zone(std::string_view zone, int& type, double (&values)[kSpc27Values]) {
  const Spc27Zone* row = findSpc27Zone(zone);
  if (row == nullptr) return;
  type = row->type;
  // Entries past the count keep the caller's content: type 2 writes values[0] and values[1] only.
  for (int i = 0; i < valueCount(row->type); ++i) values[i] = row->values[i];
}

}  // namespace SpacialReferencing::StatePlane
