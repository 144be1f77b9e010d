#pragma once

#include <cstddef>
#include <string_view>

namespace SpacialReferencing::StatePlane {

// Projection types of the 1983 zones.
enum Spc83Type {
  kSpc83Lambert = 1,            // P1 south and P2 north standard parallel, P3 central meridian,
                                // P4 latitude of the grid origin, P5 false easting, P6 false northing
  kSpc83ObliqueMercator = 2,    // P1 tangent of the central line's azimuth, P2 scale denominator,
                                // P3 longitude and P4 latitude of the centre, P5 FE, P6 FN
  kSpc83TransverseMercator = 3  // P1 central meridian, P2 scale denominator, P3 latitude of
                                // origin, P4 FE, P5 FN
};

constexpr int kSpc83Parameters = 6;

// One zone of the State Plane Coordinate System of 1983 as published: angles packed as
// sign x (degrees 10000 + minutes 100 + seconds), scales as the denominator N of 1:N (0 for a
// scale of exactly 1), distances in metres.
struct Spc83Zone {
  char abbreviation[5];
  char code[5];
  int number;
  int type;
  double p[kSpc83Parameters];
};

extern const Spc83Zone kSpc83Zones[];
extern const std::size_t kSpc83ZoneCount;

// The zone whose abbreviation or four-digit code is exactly the text, or null. No allocation.
const Spc83Zone* findSpc83Zone(std::string_view zone);

// Radians of a packed angle.
double packedAngleToRadians(double packed);

// The zone's number, type and parameters with its angles in radians. Nothing is written when
// the text matches no zone (callers preset type 0); P6 is not written for type 3.
void findSpc83Zone(std::string_view zone, int& number, int& type, double (&p)[kSpc83Parameters]);

}  // namespace SpacialReferencing::StatePlane
