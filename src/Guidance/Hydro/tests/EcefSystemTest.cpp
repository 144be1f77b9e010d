/*
 * Checks the earth-centred coordinate system that is built from an XML script, first the script's
 * text and then the numbers it produces. The script checks match runs of spaces exactly. The
 * conversion is compared with the Geo formulas and then inverted.
 */
#include <gtest/gtest.h>

#include <string>

#include "Coordinates/Systems/CoordinateSystem.h"
#include "Guidance/Geo.h"
#include "Guidance/Hydro/Conversion.h"

TEST(HydroEcefSystemTest, ScriptKeepsItsSpacingAndConvertsBothWays) {
  const std::wstring script = HydroGuidance::EcefScript();
  EXPECT_NE(script.find(L"\"en-US\">  <TRANSFORM NAME=\"WGS 84\" selected=\"true\">    <MDL_GEODETIC "), std::wstring::npos);
  EXPECT_NE(script.find(L"forward=\"false\" />  </TRANSFORM></TRANSFORM_LIST>"), std::wstring::npos);

  CoordinateSystem& ecef = HydroGuidance::GetEcefSystem();
  EXPECT_EQ(&ecef, &HydroGuidance::GetEcefSystem());
  EXPECT_EQ(ecef.GetType(), 1);
  EXPECT_EQ(ecef.GetName(), L"WGS84 ECEF");
  // The checks above need no transformation, so they run in builds without the factory too.
  if (!ecef.HasTransformation()) GTEST_SKIP() << "no transformation factory in this build";
  const HydroGuidance::SystemConversion conversion(ecef);
  const Yt::YVector3d geo(0.9, 0.2, 45);
  Yt::YVector3d xyz, back;
  ASSERT_TRUE(conversion.Forward(geo, xyz));
  // Geo takes longitude first, while the conversion takes latitude first.
  const Geo::Ecef expected = Geo::GeodeticToEcef({geo.y, geo.x, geo.z});
  EXPECT_NEAR(xyz.x, expected.x, 1e-3);
  EXPECT_NEAR(xyz.y, expected.y, 1e-3);
  EXPECT_NEAR(xyz.z, expected.z, 1e-3);
  ASSERT_TRUE(conversion.Inverse(xyz, back));
  // 1e-10 rad is about 0.6 mm on the ground.
  EXPECT_NEAR(back.x, geo.x, 1e-10);
  EXPECT_NEAR(back.y, geo.y, 1e-10);
  EXPECT_NEAR(back.z, geo.z, 1e-3);
}
