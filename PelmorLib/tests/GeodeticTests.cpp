#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "PelmorLib/PelmorGeodetic.h"
#include "TestSupport.h"

using PelmorTest::kDeg;
using PelmorTest::kInf;
using PelmorTest::kNaN;
using PelmorTest::kPi;
using PelmorTest::ProjOperation;
using SpacialReferencing::PelmorGeodetic;

namespace {

constexpr double kWgs84A = 6378137.0;
constexpr double kWgs84F = 1 / 298.257223563;
constexpr double kWgs84B = kWgs84A * (1 - kWgs84F);
constexpr double kBesselA = 6377397.155;
constexpr double kBesselF = 1 / 299.1528128;

}  // namespace

TEST(PelmorGeodetic, DefaultIsWgs84AndRoundTripsTheOrigin) {
  std::unique_ptr<PelmorGeodetic> wgs84(PelmorGeodetic(1, 0, 0).create());
  EXPECT_EQ(wgs84->semiMajorAxis(), kWgs84A);
  EXPECT_EQ(wgs84->flattening(), 0.0033528106647474805);
  double x, y, z, lat, lon, h;
  ASSERT_TRUE(wgs84->inverse(0, 0, 0, x, y, z));
  EXPECT_EQ(x, kWgs84A);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(z, 0);
  ASSERT_TRUE(wgs84->forward(x, y, z, lat, lon, h));
  EXPECT_NEAR(lat, 0, 1e-15);
  EXPECT_EQ(lon, 0);
  EXPECT_NEAR(h, 0, 1e-9);
}

TEST(PelmorGeodetic, PolarAxisAndCentre) {
  const PelmorGeodetic wgs84(kWgs84A, kWgs84F, 0);
  struct Case {
    double z, lat, h;
  } cases[] = {{kWgs84B, kPi / 2, 0},
               {-kWgs84B, -kPi / 2, 0},
               {-kWgs84B - 100, -kPi / 2, 100},
               {0, kPi / 2, -kWgs84B}};
  for (const Case& c : cases) {
    double lat, lon, h;
    ASSERT_TRUE(wgs84.forward(0, 0, c.z, lat, lon, h));
    EXPECT_EQ(lat, c.lat);
    EXPECT_EQ(lon, 0);
    EXPECT_NEAR(h, c.h, 1e-9);
  }
}

TEST(PelmorGeodetic, PrimeMeridianShiftsLongitudesIntoRange) {
  const PelmorGeodetic shifted(kWgs84A, kWgs84F, kPi / 2);
  double x, y, z, lat, lon, h;
  ASSERT_TRUE(shifted.inverse(0, 0, 0, x, y, z));
  EXPECT_NEAR(x, 0, 1e-9);
  EXPECT_NEAR(y, kWgs84A, 1e-9);
  ASSERT_TRUE(shifted.forward(0, kWgs84A, 0, lat, lon, h));
  EXPECT_EQ(lon, 0);
  // atan2 gives -170 degrees; minus the 90 degrees of the meridian is -260, that is +100.
  ASSERT_TRUE(
      shifted.forward(-kWgs84A * std::cos(10 * kDeg), -kWgs84A * std::sin(10 * kDeg), 0, lat, lon, h));
  EXPECT_NEAR(lon, 100 * kDeg, 1e-14);
}

TEST(PelmorGeodetic, NeitherDirectionFailsOnNaNOrInfinity) {
  const PelmorGeodetic wgs84(kWgs84A, kWgs84F, 0);
  double a, b, c;
  EXPECT_TRUE(wgs84.forward(kNaN, 1, 2, a, b, c));
  EXPECT_TRUE(std::isnan(a) || std::isnan(b) || std::isnan(c));
  // Borkowski's steps at X = inf: E = -0 and F = 0, so t = sqrt(0/0): latitude and height NaN.
  EXPECT_TRUE(wgs84.forward(kInf, 0, 0, a, b, c));
  EXPECT_TRUE(std::isnan(a));
  EXPECT_TRUE(std::isnan(c));
  // sin and cos of an infinite latitude are NaN.
  EXPECT_TRUE(wgs84.inverse(kInf, 0.2, 0, a, b, c));
  EXPECT_TRUE(std::isnan(a) && std::isnan(b) && std::isnan(c));
  EXPECT_TRUE(wgs84.inverse(0.1, 0.2, -kInf, a, b, c));
  EXPECT_EQ(a, -kInf);
}

// PROJ's cart conversion is the independent reference for geodetic -> earth-centred (closed form
// on both sides): 0.1 mm. Earth-centred -> geodetic is checked against the grid point PROJ
// started from (1e-11 rad, that is 0.06 mm on the surface, and 0.1 mm in height, from 100 km
// below the surface to 10 000 km above) and against PROJ's own inverse where that is exact,
// within 10 km of the surface (far out PROJ's inverse drifts by centimetres, ours does not).
TEST(PelmorGeodetic, AgreesWithProjOnGridsOfPoints) {
  struct Ellipsoid {
    const char* proj;
    double a, f;
  } ellipsoids[] = {{"+proj=cart +ellps=WGS84", kWgs84A, kWgs84F},
                    {"+proj=cart +ellps=bessel", kBesselA, kBesselF}};
  for (const Ellipsoid& el : ellipsoids) {
    const ProjOperation cart(el.proj);
    const PelmorGeodetic geodetic(el.a, el.f, 0);
    for (const auto& p : PelmorTest::geodeticGrid({-1e5, -10.0, 0.0, 2500.0, 1e6, 1e7})) {
      const double lat = p.x1, lon = p.x2, h = p.x3;
      const PJ_COORD reference = cart.forward(lon, lat, h);
      double x, y, z;
      ASSERT_TRUE(geodetic.inverse(lat, lon, h, x, y, z));
      EXPECT_NEAR(x, reference.xyz.x, 1e-4);
      EXPECT_NEAR(y, reference.xyz.y, 1e-4);
      EXPECT_NEAR(z, reference.xyz.z, 1e-4);

      double lat2, lon2, h2;
      ASSERT_TRUE(geodetic.forward(reference.xyz.x, reference.xyz.y, reference.xyz.z, lat2, lon2, h2));
      const bool onAxis = std::fabs(lat) > kPi / 2 - 1e-9;
      EXPECT_NEAR(lat2, lat, 1e-11) << lat / kDeg << " " << lon / kDeg << " " << h;
      if (!onAxis) {
        EXPECT_NEAR(std::remainder(lon2 - lon, 2 * kPi), 0, 1e-11);
      }
      EXPECT_NEAR(h2, h, 1e-4) << lat / kDeg << " " << lon / kDeg << " " << h;
      if (std::fabs(h) > 1e4) continue;
      const PJ_COORD back = cart.inverse(reference.xyz.x, reference.xyz.y, reference.xyz.z);
      EXPECT_NEAR(lat2, back.lpz.phi, 1e-11);
      if (!onAxis) {
        EXPECT_NEAR(std::remainder(lon2 - back.lpz.lam, 2 * kPi), 0, 1e-11);
      }
      EXPECT_NEAR(h2, back.lpz.z, 1e-4);
    }
  }
}

TEST(PelmorGeodetic, RoundTripsNearTheSurfaceOnBothSidesOfTheEquator) {
  const PelmorGeodetic wgs84(kWgs84A, kWgs84F, 0.2);
  for (double latDeg : {-89.999, -60.0, -1e-7, 0.0, 1e-7, 0.5, 45.0, 89.999}) {
    for (double h : {-500.0, 0.0, 8848.0}) {
      double x, y, z, lat, lon, hh;
      ASSERT_TRUE(wgs84.inverse(latDeg * kDeg, 2.5, h, x, y, z));
      ASSERT_TRUE(wgs84.forward(x, y, z, lat, lon, hh));
      EXPECT_NEAR(lat, latDeg * kDeg, 1e-10) << latDeg;
      EXPECT_NEAR(lon, 2.5, 1e-12);
      EXPECT_NEAR(hh, h, 1e-3) << latDeg;
    }
  }
}
