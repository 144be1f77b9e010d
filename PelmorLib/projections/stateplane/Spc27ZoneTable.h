#pragma once

#include <cstddef>
#include <string_view>

namespace SpacialReferencing::StatePlane {

// Projection types of the 1927 zones.
enum Spc27Type {
  kSpc27AlaskaOblique = 1,      // Alaska zone 1: every constant is fixed in the routine
  kSpc27AlaskaTransverse = 2,   // Alaska zones 2 to 9: C, Lc
  kSpc27Lambert = 3,            // C, Lc, R0, Rb, k0, l, w0 minutes, w0 seconds, L2, L3, L4
  kSpc27TransverseMercator = 4  // C, Lc, w0, k0, Q
};

constexpr int kSpc27Values = 11;

// One zone of the State Plane Coordinate System of 1927 in the form its formulas use: feet,
// seconds of arc (longitudes positive east), scale factors as ratios.
struct Spc27Zone {
  char abbreviation[5];
  char code[5];
  int type;
  double values[kSpc27Values];
};

extern const Spc27Zone kSpc27Zones[];
extern const std::size_t kSpc27ZoneCount;

// The zone whose abbreviation or four-digit code is exactly the text (case and length count),
// or null. Compares in place: nothing is allocated.
const Spc27Zone* findSpc27Zone(std::string_view zone);

// As above in the form the projection reads it: type and the values of that type are written
// only when the zone is found; otherwise both are left as they are (callers preset type 0).
void findSpc27Zone(std::string_view zone, int& type, double (&values)[kSpc27Values]);

}  // namespace SpacialReferencing::StatePlane
