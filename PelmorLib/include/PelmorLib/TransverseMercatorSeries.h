#pragma once

namespace SpacialReferencing {

// The ellipsoid constants that the transverse Mercator classes derive once in their constructor
// (plain data; the formulas live in the library).
struct TransverseMercatorSeries {
  double a = 0, e2 = 0, secondE2 = 0, thirdFlattening = 0, k0 = 0, falseNorthing = 0, primeMeridian = 0;
  double arc[4] = {0, 0, 0, 0};        // meridian arc: a (c0 phi - c1 sin 2phi + c2 sin 4phi - c3 sin 6phi)
  double footpoint[4] = {0, 0, 0, 0};  // footpoint latitude: mu + sum f_k sin(2k mu)
};

}  // namespace SpacialReferencing
