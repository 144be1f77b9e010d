/*
 * Checks the geodetic conversions and the local east-north plane, mostly against GeographicLib's
 * WGS84 model as an independent reference. A LocalFrame gets its origin either from SetOrigin or
 * from its first conversion, after which points are carried into the plane and back out to
 * degrees. The Geo structures hold radians with longitude first, while GeographicLib takes degrees
 * with latitude first, so constants are scaled and swapped between the two.
 */
#include <gtest/gtest.h>

#include <GeographicLib/Geocentric.hpp>
#include <GeographicLib/LocalCartesian.hpp>
#include <cmath>

#include "Guidance/LocalFrame.h"

namespace {
constexpr double kRadPerDeg = Geo::kRadiansPerDegree;
}

TEST(GeoTest, ReferencePointsAndArgumentOrders) {
  Geo::LatLonHeight g = Geo::EcefToGeodetic({6378137, 0, 0});
  EXPECT_NEAR(g.latitude, 0, 1e-12);
  EXPECT_NEAR(g.longitude, 0, 1e-12);
  EXPECT_NEAR(g.height, 0, 1e-6);
  // On the polar axis the longitude is undefined, so only latitude and height are checked here.
  g = Geo::EcefToGeodetic({0, 0, 6356752.3142});
  EXPECT_NEAR(g.latitude, 3.14159265358979 / 2, 1e-12);
  EXPECT_NEAR(g.height, 0, 1e-3);
  // Longitude first in, latitude first out: a point at lon 11.6, lat 48.1 must come back so.
  const Geo::Ecef p = Geo::GeodeticToEcef({11.6 * kRadPerDeg, 48.1 * kRadPerDeg, 520});
  double x = 0, y = 0, z = 0;
  GeographicLib::Geocentric::WGS84().Forward(48.1, 11.6, 520, x, y, z);
  EXPECT_NEAR(p.x, x, 1e-3);
  EXPECT_NEAR(p.y, y, 1e-3);
  EXPECT_NEAR(p.z, z, 1e-3);
  g = Geo::EcefToGeodetic(p);
  EXPECT_NEAR(g.latitude / kRadPerDeg, 48.1, 1e-9);
  EXPECT_NEAR(g.longitude / kRadPerDeg, 11.6, 1e-9);
  EXPECT_NEAR(g.height, 520, 1e-3);
}

TEST(LocalFrameTest, AgreesWithLocalCartesianOutToTenKilometres) {
  LocalFrame frame;
  frame.SetOrigin(Geo::GeodeticToEcef({11.6 * kRadPerDeg, 48.1 * kRadPerDeg, 0}));
  const GeographicLib::LocalCartesian reference(48.1, 11.6, 0);
  for (double east : {-10000.0, -1000.0, 0.0, 3000.0, 10000.0}) {
    for (double north : {-10000.0, 0.0, 700.0, 10000.0}) {
      double lat = 0, lon = 0, h = 0;
      // The point lies in the tangent plane, so h is its height above the curved ellipsoid, about
      // 15.7 m at the 10 km corners. It has to be passed on to Forward: with h left at 0, the
      // projection there would be off by about 3.5 cm.
      reference.Reverse(east, north, 0, lat, lon, h);
      double x = 0, y = 0, z = 0;
      GeographicLib::Geocentric::WGS84().Forward(lat, lon, h, x, y, z);
      const traj::Vector2 local = frame.ProjectEcef({x, y, z});
      EXPECT_NEAR(local.x, east, 1e-6);
      EXPECT_NEAR(local.y, north, 1e-6);
      double backLat = 0, backLon = 0;
      frame.LocalToGeodetic(east, north, backLat, backLon);
      EXPECT_NEAR(backLat, lat, 1e-8);
      EXPECT_NEAR(backLon, lon, 1e-8);
    }
  }
  // Round trip through degrees within 1e-7 degrees at 1 km.
  double lat = 0, lon = 0;
  frame.LocalToGeodetic(600, 800, lat, lon);
  float e = 0, n = 0;
  // Longitude goes in first here, although LocalToGeodetic gives latitude first.
  frame.GeodeticToLocal(lon, lat, e, n);
  EXPECT_NEAR(e, 600, 1e-3);
  EXPECT_NEAR(n, 800, 1e-3);
}

TEST(LocalFrameTest, FirstConversionSetsTheOrigin) {
  LocalFrame frame;
  const Geo::Ecef p = Geo::GeodeticToEcef({11.6 * kRadPerDeg, 48.1 * kRadPerDeg, 300});
  traj::Vector2 point, vector;
  frame.EcefToLocal(p, {0, 0, 0}, point, vector);
  EXPECT_TRUE(frame.IsSet());
  EXPECT_NEAR(point.Length(), 0, 1e-9);
  // Straight up from the origin projects onto it.
  const auto& up = frame.GetRotation();
  // Elements 6 to 8 of the rotation are the unit up axis in ECEF, so this point is 100 m above the
  // origin.
  const traj::Vector2 above = frame.ProjectEcef({p.x + 100 * up[6], p.y + 100 * up[7], p.z + 100 * up[8]});
  EXPECT_NEAR(above.Length(), 0, 1e-6);
  frame.Reset();
  EXPECT_FALSE(frame.IsSet());
}
