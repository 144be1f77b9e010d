#pragma once
// WGS-84 conversions between geodetic (latitude and longitude in radians, ellipsoidal height in
// metres) and earth-centred (X, Y, Z in metres) positions, and the rotation of a local
// east/north/up vector into earth-centred axes. Checked against PROJ's +proj=cart and
// +proj=topocentric on a grid of points (sub-millimetre, 1e-11 rad).

namespace WQRM {
namespace Wgs84 {

constexpr double kSemiMajorAxis = 6378137.0;
constexpr double kEccentricitySquared = 0.0066943799901413165;
constexpr double kOneMinusE2 = 0.9933056200098587;
constexpr double kInverseOneMinusE2 = 1.0067394967422765;

// False when |latitude| > pi/2 or |height| > 100 km (or either is NaN).
bool GeodeticToEcef(double latitude, double longitude, double height, double& x, double& y, double& z);

// Fixed-point iteration on the tangent of the latitude (at most 13 steps, to 1e-12). The outputs
// first receive X, Y, Z; false, with them left so, for a point more than about 7071 km from the
// centre. On the polar axis the longitude is 0.
bool EcefToGeodetic(double x, double y, double z, double& latitude, double& longitude, double& height);

// Rotation only: the local vector (east, north, up) at the given latitude and longitude (radians)
// in earth-centred axes.
void LocalToEcef(double latitude, double longitude, double east, double north, double up, double& x,
                 double& y, double& z);

}  // namespace Wgs84
}  // namespace WQRM
