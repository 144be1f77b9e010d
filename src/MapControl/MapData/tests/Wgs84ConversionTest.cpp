#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "MapControl/MapData/Wgs84Conversion.h"

namespace {

using MapControl::ConvertToWgs84;
namespace Kind = MapControl::PositionKind;

// A stand-in grid: easting/northing in km offsets from a 47 N 19 E origin, answered in radians.
bool Grid(double x1, double x2, double x3, double& lat, double& lon, double& h) {
  // The divisor is the number of degrees in a radian. An x1 of 111000 gives 48 degrees, answered
  // as about 0.8378 radians.
  lat = (47.0 + x1 / 111000.0) / 57.29577951308232;
  lon = (19.0 + x2 / 76000.0) / 57.29577951308232;
  h = x3;
  return true;
}
bool Refuses(double, double, double, double&, double&, double&) { return false; }
// Reports success with unusable values, so checking the return value alone would not catch it.
bool GivesNan(double, double, double, double& lat, double& lon, double& h) {
  lat = lon = h = std::numeric_limits<double>::quiet_NaN();
  return true;
}

TEST(ConvertToWgs84, Wgs84LayersGetDegreesOrNothing) {
  // Values already in WGS84 need no transform, so none is given.
  const auto stored = ConvertToWgs84(47.5, 19.25, 120.0, true, nullptr, Kind::Wgs84);
  EXPECT_EQ(Kind::Wgs84, stored.kind);
  EXPECT_DOUBLE_EQ(47.5, stored.x);
  EXPECT_DOUBLE_EQ(19.25, stored.y);

  const auto converted = ConvertToWgs84(111000.0, 76000.0, 5.0, false, Grid, Kind::Wgs84);
  EXPECT_EQ(Kind::Wgs84, converted.kind);
  EXPECT_NEAR(48.0, converted.x, 1e-9);
  EXPECT_NEAR(20.0, converted.y, 1e-9);
  EXPECT_DOUBLE_EQ(5.0, converted.z);

  // Metres of a system that cannot be transformed are never passed on as degrees.
  for (const MapControl::ToWgs84Transform& failing :
       {MapControl::ToWgs84Transform(Refuses), MapControl::ToWgs84Transform(GivesNan), MapControl::ToWgs84Transform()}) {
    EXPECT_EQ(Kind::Invalid, ConvertToWgs84(5.2e6, 6.5e5, 100.0, false, failing, Kind::Wgs84).kind);
  }
}

TEST(ConvertToWgs84, LocalLayersTakeLocalValues) {
  // Grid would work here, yet the values must come back untouched.
  const auto local = ConvertToWgs84(1000.0, 2000.0, 3.0, false, Grid, Kind::Local);
  EXPECT_EQ(Kind::Local, local.kind);
  EXPECT_DOUBLE_EQ(1000.0, local.x);
  EXPECT_DOUBLE_EQ(2000.0, local.y);
  // A requested kind of 0 gives Invalid even though the input is WGS84.
  EXPECT_EQ(Kind::Invalid, ConvertToWgs84(1.0, 2.0, 3.0, true, Grid, 0).kind);
}

}  // namespace
