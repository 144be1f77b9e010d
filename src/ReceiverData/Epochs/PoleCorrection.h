#pragma once
// Moving the antenna position down the pole to the pole tip: straight down by the antenna height,
// or along the tilted pole axis that the "MR" attitude gives when the orientation switch is on.
// "MR" body: little-endian floats m0..m4 (20 bytes); m1, m2, m3 are the first column of the
// body-to-local rotation in north-east-down axes and m4 the down component of its second column.

#include <array>

namespace WQRM {

class IPoleSettings;

using Triple = std::array<double, 3>;
using Matrix3 = std::array<std::array<double, 3>, 3>;

// Rows north, east, down; the third column is the pole axis (body down) in north-east-down axes.
Matrix3 TiltMatrixFromAttitude(const char* mrBody);
// m1, m2, m3 and m4 all non-zero.
bool HasValidTilt(const char* mrBody);

// geodetic: latitude, longitude (radians), height; ecef: X, Y, Z. Each may hold NaN; the missing
// one is filled from the other first. On success both hold the corrected position. False (with
// the filled triple kept) when neither is valid, no settings are given, or the antenna height is
// NaN or 0.
bool ApplyPoleCorrection(const IPoleSettings* settings, const char* mrBody, Triple* geodetic, Triple* ecef);

}  // namespace WQRM
