// The geodetic latitude from the conformal latitude by its series in the third flattening, shared
// by the transverse Mercator inverse and the inverses that solve t(phi) = t.
#include "projections/ProjectionMath.h"

namespace SpacialReferencing::Projection {

ConformalLatitudeSeries conformalLatitudeSeries(double f) {
  // Each row holds d_j / n^j as a polynomial in n, the coefficient of n^0 first.
  static const double kRows[6][6] = {
      {2.0, -2.0 / 3, -2.0, 116.0 / 45, 26.0 / 45, -2854.0 / 675},
      {7.0 / 3, -8.0 / 5, -227.0 / 45, 2704.0 / 315, 2323.0 / 945, 0},
      {56.0 / 15, -136.0 / 35, -1262.0 / 105, 73814.0 / 2835, 0, 0},
      {4279.0 / 630, -332.0 / 35, -399572.0 / 14175, 0, 0, 0},
      {4174.0 / 315, -144838.0 / 6237, 0, 0, 0, 0},
      {601676.0 / 22275, 0, 0, 0, 0, 0},
  };
  ConformalLatitudeSeries s;
  const double n = f / (2.0 - f);
  s.usable = std::fabs(n) <= 0.01;
  double power = n;
  for (int j = 0; j < 6; ++j, power *= n) {
    s.d[j] = power * polynomial(kRows[j], n);
  }
  return s;
}

}  // namespace SpacialReferencing::Projection
