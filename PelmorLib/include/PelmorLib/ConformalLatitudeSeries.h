#pragma once

namespace SpacialReferencing {

// The geodetic latitude from the conformal one chi by its series in the third flattening n to n^6
// (phi = chi + sum d_j sin 2j chi), derived once per ellipsoid; plain data, the formula lives in
// the library. Not usable (the iteration is taken instead) where n is too large for six terms.
struct ConformalLatitudeSeries {
  double d[6] = {0, 0, 0, 0, 0, 0};
  bool usable = false;
};

}  // namespace SpacialReferencing
