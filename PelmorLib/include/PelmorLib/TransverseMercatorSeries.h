#pragma once

#include "PelmorLib/ConformalLatitudeSeries.h"

namespace SpacialReferencing {

// The ellipsoid constants that the transverse Mercator classes derive once in their constructor
// (plain data; the formulas live in the library): Krüger's series in the third flattening n to n^6.
struct TransverseMercatorSeries {
  double a = 0, e = 0, thirdFlattening = 0, k0 = 0, falseNorthing = 0, primeMeridian = 0;
  double orientation = 1;                       // +1: northing, easting; -1: southing, westing about the false origin
  double rectifyingRadius = 0;                  // A = a / (1 + n) (1 + n^2/4 + n^4/64 + n^6/256)
  double inverseScale = 0;                      // 1 / (k0 A)
  double alpha[6] = {0, 0, 0, 0, 0, 0};         // conformal to rectifying: zeta = zeta' + sum alpha_j sin 2j zeta'
  double beta[6] = {0, 0, 0, 0, 0, 0};          // rectifying to conformal: zeta' = zeta - sum beta_j sin 2j zeta
  ConformalLatitudeSeries toGeodetic;          // conformal to geodetic latitude
};

}  // namespace SpacialReferencing
