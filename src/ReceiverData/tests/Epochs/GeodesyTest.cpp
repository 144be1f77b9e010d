// The WGS-84 conversions and the pole correction against PROJ (+proj=cart and
// +proj=topocentric), and the tilt matrix against a rotation built independently.

#include <gtest/gtest.h>

#include <proj.h>

#include <cmath>

#include "ReceiverData/Epochs/IPoleSettings.h"
#include "ReceiverData/Epochs/PoleCorrection.h"
#include "ReceiverData/Epochs/Wgs84.h"
#include "ReceiverSupport/EpochEncoders.h"

namespace {

// Also the exact value expected at the poles, where the latitude is compared with EXPECT_EQ.
constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = kPi / 180.0;

// One PROJ transformation, forward or inverse, on (lon, lat, h) in radians or (x, y, z).
class Proj {
 public:
  // Each object has its own PROJ context. A definition that PROJ rejects leaves the transformation
  // null, so ok() has to be checked before Run.
  explicit Proj(const char* definition) : context_(proj_context_create()) {
    transform_ = proj_create(context_, definition);
  }
  ~Proj() {
    // The transformation lives in the context, so it goes first.
    proj_destroy(transform_);
    proj_context_destroy(context_);
  }
  bool ok() const { return transform_ != nullptr; }
  // PROJ takes longitude before latitude, the reverse of the Wgs84 functions, and the fourth
  // coordinate is a time that these conversions do not need.
  PJ_COORD Run(PJ_DIRECTION direction, double a, double b, double c) {
    return proj_trans(transform_, direction, proj_coord(a, b, c, 0));
  }

 private:
  PJ_CONTEXT* context_;
  PJ* transform_ = nullptr;
};

struct GridPoint {
  double latitude;  // degrees
  double longitude;
  double height;
};

// 13 latitudes from -89.5 to 89.3, 10 longitudes from -179 to 154 and 4 heights make 520 points.
// The poles themselves are not among them; EdgesOfTheConversions covers those.
std::vector<GridPoint> Grid() {
  std::vector<GridPoint> points;
  for (double lat = -89.5; lat <= 89.5; lat += 14.9) {
    for (double lon = -179.0; lon <= 180.0; lon += 37.0) {
      for (double h : {-100.0, 0.0, 545.4, 9000.0}) points.push_back({lat, lon, h});
    }
  }
  return points;
}

TEST(Wgs84, ConversionsAgreeWithProjCart) {
  Proj cart("+proj=cart +ellps=WGS84");
  ASSERT_TRUE(cart.ok());
  for (const GridPoint& p : Grid()) {
    double x, y, z;
    ASSERT_TRUE(WQRM::Wgs84::GeodeticToEcef(p.latitude * kDegToRad, p.longitude * kDegToRad, p.height, x, y, z));
    const PJ_COORD reference = cart.Run(PJ_FWD, p.longitude * kDegToRad, p.latitude * kDegToRad, p.height);
    EXPECT_NEAR(x, reference.xyz.x, 1e-4);
    EXPECT_NEAR(y, reference.xyz.y, 1e-4);
    EXPECT_NEAR(z, reference.xyz.z, 1e-4);

    double lat, lon, h;
    // The inverse starts from PROJ's coordinates, not from the x, y, z computed above, so an error
    // in the forward direction cannot cancel out here.
    ASSERT_TRUE(WQRM::Wgs84::EcefToGeodetic(reference.xyz.x, reference.xyz.y, reference.xyz.z, lat, lon, h));
    const PJ_COORD back = cart.Run(PJ_INV, reference.xyz.x, reference.xyz.y, reference.xyz.z);
    // 1e-11 rad is about 0.06 mm on the ground, in line with the 0.1 mm allowed for the metres.
    EXPECT_NEAR(lat, back.lpz.phi, 1e-11) << p.latitude << " " << p.longitude;
    EXPECT_NEAR(lon, back.lpz.lam, 1e-11);
    EXPECT_NEAR(h, back.lpz.z, 1e-4);
  }
}

TEST(Wgs84, EdgesOfTheConversions) {
  double x, y, z;
  ASSERT_TRUE(WQRM::Wgs84::GeodeticToEcef(0, 0, 0, x, y, z));
  // Latitude, longitude and height 0 lie on the equator, at the semi-major axis of the ellipsoid.
  EXPECT_EQ(x, 6378137.0);
  EXPECT_EQ(y, 0.0);
  EXPECT_EQ(z, 0.0);
  // 1.6 rad is beyond pi / 2, about 1.5708, and so is no latitude.
  EXPECT_FALSE(WQRM::Wgs84::GeodeticToEcef(1.6, 0, 0, x, y, z));
  EXPECT_FALSE(WQRM::Wgs84::GeodeticToEcef(0, 0, 100001, x, y, z));

  double lat, lon, h;
  ASSERT_TRUE(WQRM::Wgs84::EcefToGeodetic(0, 0, 6356752.314, lat, lon, h));
  // On the axis longitude is undefined and comes back as 0, while the latitude is exactly a
  // quarter turn. The z used is the polar semi-axis, hence the height near 0.
  EXPECT_EQ(lat, kPi / 2);
  EXPECT_EQ(lon, 0.0);
  EXPECT_NEAR(h, 0.0, 1e-3);
  ASSERT_TRUE(WQRM::Wgs84::EcefToGeodetic(0, 0, -6356752.314, lat, lon, h));
  EXPECT_EQ(lat, -kPi / 2);
  // This point lies about 1622 km above the equator and is refused.
  EXPECT_FALSE(WQRM::Wgs84::EcefToGeodetic(8000000, 0, 0, lat, lon, h));
  // A refused call has still overwritten its outputs, so a caller must not expect them to keep
  // their former values.
  EXPECT_EQ(lat, 8000000.0);  // the inputs were copied first
  // A position that is not a number converts to nothing rather than to a NaN called a success.
  EXPECT_FALSE(WQRM::Wgs84::GeodeticToEcef(NAN, 0, 0, x, y, z));
  EXPECT_FALSE(WQRM::Wgs84::GeodeticToEcef(0, 0, NAN, x, y, z));
  EXPECT_FALSE(WQRM::Wgs84::EcefToGeodetic(NAN, 0, 6356752.314, lat, lon, h));
}

// A body-to-local rotation (north-east-down) from yaw, pitch and roll, and the "MR" body that
// carries its first column and the down component of its second.
struct Rotation {
  // Rows are north, east and down; columns are the body axes. The third column is thus the body's
  // down axis in local terms, which is the direction of the pole.
  double m[3][3];
};

// The product of the yaw, pitch and roll rotations written out, with roll applied first. The
// angles are in radians.
Rotation FromAngles(double yaw, double pitch, double roll) {
  const double cy = std::cos(yaw), sy = std::sin(yaw), cp = std::cos(pitch), sp = std::sin(pitch);
  const double cr = std::cos(roll), sr = std::sin(roll);
  return {{{cy * cp, cy * sp * sr - sy * cr, cy * sp * cr + sy * sr},
           {sy * cp, sy * sp * sr + cy * cr, sy * sp * cr - cy * sr},
           {-sp, cp * sr, cp * cr}}};
}

// Five floats are enough for the tilts used here: rows and columns of a rotation have unit length
// and are perpendicular, so the rest follows as long as the body is not upside down. The first
// float is not part of the rotation and is 0.
std::string MrBody(const Rotation& r) {
  return EpochEncoders::FloatsBody({0.0f, static_cast<float>(r.m[0][0]), static_cast<float>(r.m[1][0]),
                                    static_cast<float>(r.m[2][0]), static_cast<float>(r.m[2][1])});
}

TEST(PoleCorrection, TiltMatrixIsTheRotation) {
  // Both signs of each angle occur, and a yaw of 2.0 is past a quarter turn, so wrong signs in the
  // rebuilt columns would show. The tolerance of 1e-6 leaves room for the passage through float.
  for (double yaw : {0.3, 2.0, -1.2}) {
    for (double pitch : {0.05, -0.2}) {
      for (double roll : {0.1, -0.07}) {
        const Rotation r = FromAngles(yaw, pitch, roll);
        const std::string body = MrBody(r);
        ASSERT_TRUE(WQRM::HasValidTilt(body.data()));
        const WQRM::Matrix3 m = WQRM::TiltMatrixFromAttitude(body.data());
        for (int i = 0; i < 3; ++i) {
          for (int j = 0; j < 3; ++j) EXPECT_NEAR(m[i][j], r.m[i][j], 1e-6) << i << j;
        }
      }
    }
  }
  // An attitude with both down components at 0 is refused, although its first column has unit
  // length.
  EXPECT_FALSE(WQRM::HasValidTilt(EpochEncoders::FloatsBody({0, 1, 0, 0, 0}).data()));
  // Here the first column is not a unit vector: 0.81 + 0.01 + 0.01 = 0.83.
  EXPECT_FALSE(WQRM::HasValidTilt(EpochEncoders::FloatsBody({0, 0.9f, 0.1f, 0.1f, 0}).data()));
}

// The pole tip, as PROJ puts the local offset of the antenna into geodetic coordinates.
WQRM::Triple ProjTip(const GridPoint& antenna, double east, double north, double up) {
  char definition[256];
  std::snprintf(
      definition, sizeof definition,
      "+proj=pipeline +step +inv +proj=topocentric +ellps=WGS84 +lat_0=%.15g +lon_0=%.15g +h_0=%.15g "
      "+step +inv +proj=cart +ellps=WGS84",
      antenna.latitude, antenna.longitude, antenna.height);
  Proj pipeline(definition);
  EXPECT_TRUE(pipeline.ok());
  const PJ_COORD tip = pipeline.Run(PJ_FWD, east, north, up);
  return {tip.lpz.phi, tip.lpz.lam, tip.lpz.z};
}

TEST(PoleCorrection, TipAgreesWithProjTopocentric) {
  WQRM::PoleSettings settings;
  settings.SetAntennaHeight(2.0);
  const Rotation tilted = FromAngles(0.7, 0.12, -0.09);
  const std::string mr = MrBody(tilted);
  for (const GridPoint& p : Grid()) {
    // Drops the outermost latitudes, -89.5 and 89.3. Meridians converge there, so a tiny shift on
    // the ground is a large change of longitude and a fixed tolerance in radians loses its
    // meaning.
    if (std::fabs(p.latitude) > 85) continue;
    for (bool orient : {false, true}) {
      settings.SetOrientation(orient);
      WQRM::Triple geodetic{p.latitude * kDegToRad, p.longitude * kDegToRad, p.height};
      // An empty earth-centred triple is allowed: the correction fills it from the geodetic one.
      WQRM::Triple ecef{NAN, NAN, NAN};
      ASSERT_TRUE(WQRM::ApplyPoleCorrection(&settings, mr.data(), &geodetic, &ecef));
      double east = 0, north = 0, up = -2.0;
      if (orient) {
        const WQRM::Matrix3 m = WQRM::TiltMatrixFromAttitude(mr.data());
        // The tip lies 2 m along the body's down axis, the third column. The matrix is
        // north-east-down and PROJ wants east-north-up, so the first two swap and the third
        // changes sign. Untilted, this gives (0, 0, -2) again.
        north = 2.0 * m[0][2];
        east = 2.0 * m[1][2];
        up = -2.0 * m[2][2];
      }
      const WQRM::Triple expected = ProjTip(p, east, north, up);
      // 1e-10 rad is about 0.6 mm on the ground.
      EXPECT_NEAR(geodetic[0], expected[0], 1e-10);
      EXPECT_NEAR(geodetic[1], expected[1], 1e-10);
      EXPECT_NEAR(geodetic[2], expected[2], 1e-4);
      if (!orient) {
        EXPECT_NEAR(geodetic[2], p.height - 2.0, 1e-5);
      }
    }
  }
}

TEST(PoleCorrection, Refusals) {
  WQRM::PoleSettings settings;
  WQRM::Triple geodetic{0.8, 0.2, 100.0};
  WQRM::Triple ecef{NAN, NAN, NAN};
  // Height 0: no correction, but the missing earth-centred triple was filled.
  EXPECT_FALSE(WQRM::ApplyPoleCorrection(&settings, nullptr, &geodetic, &ecef));
  EXPECT_FALSE(std::isnan(ecef[0]));
  EXPECT_EQ(geodetic[2], 100.0);
  // From here on the earth-centred triple is already filled by the call above, so each refusal has
  // its own cause: a height that is NaN, no settings, no geodetic triple.
  settings.SetAntennaHeight(NAN);
  EXPECT_FALSE(WQRM::ApplyPoleCorrection(&settings, nullptr, &geodetic, &ecef));
  settings.SetAntennaHeight(1.5);
  EXPECT_FALSE(WQRM::ApplyPoleCorrection(nullptr, nullptr, &geodetic, &ecef));
  EXPECT_FALSE(WQRM::ApplyPoleCorrection(&settings, nullptr, nullptr, &ecef));
  WQRM::Triple none{NAN, NAN, NAN};
  WQRM::Triple alsoNone{NAN, NAN, NAN};
  // With neither triple holding a position there is nothing to start from.
  EXPECT_FALSE(WQRM::ApplyPoleCorrection(&settings, nullptr, &none, &alsoNone));
  // An attitude with m4 = 0 leaves the offset vertical.
  const std::string level = EpochEncoders::FloatsBody({0, 0.6f, 0.6f, 0.5f, 0});
  ASSERT_TRUE(WQRM::ApplyPoleCorrection(&settings, level.data(), &geodetic, &ecef));
  // 100 - 1.5 = 98.5, which also shows that none of the refused calls above had moved the height.
  EXPECT_NEAR(geodetic[2], 98.5, 1e-5);
}

}  // namespace
