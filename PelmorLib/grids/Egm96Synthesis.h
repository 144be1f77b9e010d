#pragma once

namespace SpacialReferencing::Grids {

constexpr int kEgm96MaximumDegree = 360;
// Coefficients per block: one for each 0 <= m <= n <= 360.
constexpr int kEgm96Coefficients = (kEgm96MaximumDegree + 1) * (kEgm96MaximumDegree + 2) / 2;

// The four coefficient blocks of an EGM96 coefficient file, read in place (little-endian
// doubles, element k counted from 1 for degree n and order m at k = n(n+1)/2 + m + 1).
struct Egm96Coefficients {
  const unsigned char* potentialCosine;
  const unsigned char* potentialSine;
  const unsigned char* correctionCosine;
  const unsigned char* correctionSine;
};

// Geoid undulation in metres at a geodetic latitude and longitude (radians) by spherical-
// harmonic synthesis to degree 360 on the WGS 84 normal field. Allocates its own working
// arrays, so concurrent calls do not interfere.
double egm96Undulation(const Egm96Coefficients& coefficients, double latitude, double longitude);

}  // namespace SpacialReferencing::Grids
