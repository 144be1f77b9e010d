#pragma once
// WGS-84 conversions of tractor guidance. The two geodetic orders differ on purpose (the field
// files rely on it): the conversion to ECEF takes longitude first, the one back answers latitude
// first; distinct types keep a swapped call from compiling.

namespace Geo {

namespace Wgs84 {
constexpr double kA = 6378137.0;
constexpr double kB = 6356752.3142;
constexpr double kE2 = 0.00669437999014;
constexpr double kOneMinusE2 = 0.99330562000986;
constexpr double kE2A = 42697.672707171565;
constexpr double kEPrime2B = 42841.31151303175;
}  // namespace Wgs84

constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kDegreesPerRadian = 57.29577951308232;

struct Ecef {
  double x = 0;
  double y = 0;
  double z = 0;
};

// Radians, metres.
struct LonLatHeight {
  double longitude = 0;
  double latitude = 0;
  double height = 0;
};

struct LatLonHeight {
  double latitude = 0;
  double longitude = 0;
  double height = 0;
};

LatLonHeight EcefToGeodetic(const Ecef& p);
Ecef GeodeticToEcef(const LonLatHeight& g);

}  // namespace Geo
