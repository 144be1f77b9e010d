/*
 * Finds a 1983 zone row by a linear scan and copies out its parameters, turning packed angles into
 * radians in the caller's array while the table stays packed.
 */
#include <cmath>

#include "projections/stateplane/Spc83ZoneTable.h"

namespace SpacialReferencing::StatePlane {

const Spc83Zone* findSpc83Zone(std::string_view zone) {
  if (zone.size() != 4) return nullptr;
  for (std::size_t i = 0; i < kSpc83ZoneCount; ++i) {
    const Spc83Zone& row = kSpc83Zones[i];
    if (zone == std::string_view(row.abbreviation, 4) || zone == std::string_view(row.code, 4)) return &row;
  }
  return nullptr;
}

double packedAngleToRadians(double packed) {
  // The sign comes off first so that it applies to the whole angle: -453030 splits into 45, 30 and
  // 30, giving about -45.50833 degrees before the conversion. Fractions of a second are dropped.
  const double sign = packed < 0 ? -1.0 : 1.0;
  const double w = std::fabs(packed);
  const double degrees = std::trunc(w * 0.0001);
  const double minutes = std::trunc((w - 10000 * degrees) * 0.01);
  const double seconds = std::trunc(w - 10000 * degrees - 100 * minutes);
  return sign * ((seconds / 3600 + minutes / 60) + degrees) * 0.017453292519943295;
}

void findSpc83Zone(std::string_view zone, int& number, int& type, double (&p)[kSpc83Parameters]) {
  const Spc83Zone* row = findSpc83Zone(zone);
  if (row == nullptr) return;
  number = row->number;
  type = row->type;
  const int count = row->type == kSpc83TransverseMercator ? 5 : 6;
  for (int i = 0; i < count; ++i) p[i] = row->p[i];
  // Only angle slots may be converted: p[1] is a scale denominator for types 2 and 3, and p[0] a
  // tangent for type 2.
  switch (row->type) {
    case kSpc83Lambert:
      for (int i = 0; i < 4; ++i) p[i] = packedAngleToRadians(p[i]);
      break;
    case kSpc83ObliqueMercator:
      p[2] = packedAngleToRadians(p[2]);
      p[3] = packedAngleToRadians(p[3]);
      break;
    case kSpc83TransverseMercator:
      p[0] = packedAngleToRadians(p[0]);
      p[2] = packedAngleToRadians(p[2]);
      break;
    default:
      break;
  }
}

}  // namespace SpacialReferencing::StatePlane
