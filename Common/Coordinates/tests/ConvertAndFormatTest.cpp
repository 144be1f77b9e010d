/*
 * Runs a converter that is built from a system key text and moves points between geodetic
 * coordinates and its target. Create settles the target keys and kind; with a geographic target
 * the first point ToLocalPlane accepts becomes the origin, which later ToLocalPlane and ToGeodetic
 * calls share until ResetOrigin. A projected target sets no origin.
 */
#include "Coordinates/ConvertAndFormat.h"
#include "Coordinates/SystemKeyForms.h"
#include "Coordinates/SystemKeys.h"

#include <gtest/gtest.h>

#include <memory>

#include <cmath>

namespace {

CoordPoint Geographic(double lat, double lon, double h, const std::wstring& key = CS::Wgs84SystemKey) {
  CoordPoint p;
  p.Keys = {key, L"$"};
  p.SetLatitude(lat).SetLongitude(lon).SetHeight(h);
  return p;
}

// The kind follows the prefix with its underscore: CSP_UTM$ZN33 is projected, but CSP$ZONE_A is
// local. Empty text stands for the WGS 84 key, and an absent vertical part becomes $.
TEST(ConvertAndFormatTest, CreateClassifiesTheTarget) {
  struct Case {
    std::wstring text;
    CS::KeyPair keys;
    CS::SystemKind kind;
  } cases[] = {
      {L"", {L"CSG_WGS_84$", L"$"}, CS::kGeographic},
      {L"CSP_UTM$ZN33", {L"CSP_UTM$ZN33", L"$"}, CS::kProjected},
      {L"CSG_WGS_84$|CSV_EGM96$", {L"CSG_WGS_84$", L"CSV_EGM96$"}, CS::kGeographic},
      {L"$", {L"$", L"$"}, CS::kLocal},
      {L"CSE_WGS84$", {L"CSE_WGS84$", L"$"}, CS::kEarthCentred},
      {L"CSV_X$", {L"CSV_X$", L"$"}, CS::kVertical},
      {L"ABC_X$", {L"ABC_X$", L"$"}, CS::kLocal},
      {L"CSP$ZONE_A", {L"CSP$ZONE_A", L"$"}, CS::kLocal},
  };
  for (const auto& c : cases) {
    std::unique_ptr<CS::CConvertAndFormat> converter(CS::CConvertAndFormat::Create(c.text));
    EXPECT_EQ(converter->TargetKeys(), c.keys) << c.text;
    EXPECT_EQ(converter->TargetKind(), c.kind) << c.text;
    EXPECT_FALSE(converter->IsOriginSet());
  }
}

TEST(ConvertAndFormatTest, LocalPlaneAroundTheFirstPoint) {
  std::unique_ptr<CS::CConvertAndFormat> converter(CS::CConvertAndFormat::Create(L""));
  CoordPoint first = Geographic(50, 10, 100);
  // The origin maps to exactly 0, 0, yet its elevation stays 100, because heights are not taken
  // relative to the origin.
  ASSERT_TRUE(converter->ToLocalPlane(first));
  EXPECT_EQ(first.GetNorth(), 0);
  EXPECT_EQ(first.GetEast(), 0);
  EXPECT_EQ(first.GetElevation(), 100);
  EXPECT_EQ(first.Keys, CS::KeyPair(L"$", L"$"));
  EXPECT_TRUE(converter->IsOriginSet());

  CoordPoint second = Geographic(50.01, 10.01, 90);
  ASSERT_TRUE(converter->ToLocalPlane(second));
  // 0.01 degrees of latitude is about 1112 m; the same step in longitude shrinks by cos 50 to
  // about 716 m.
  EXPECT_NEAR(second.GetNorth(), 1112.0, 2.0);
  EXPECT_NEAR(second.GetEast(), 716.0, 2.0);
  ASSERT_TRUE(converter->ToGeodetic(second));
  EXPECT_NEAR(second.GetLatitude(), 50.01, 1e-10);
  EXPECT_NEAR(second.GetLongitude(), 10.01, 1e-10);
  EXPECT_EQ(second.GetHeight(), 90);
  EXPECT_EQ(second.Keys, CS::KeyPair(CS::Wgs84SystemKey, L"$"));

  // Without the reset the third point would be measured from 50, 10 and could not give exact
  // zeros.
  converter->ResetOrigin();
  EXPECT_FALSE(converter->IsOriginSet());
  CoordPoint third = Geographic(-33.9, 151.2, 5);
  ASSERT_TRUE(converter->ToLocalPlane(third));
  EXPECT_EQ(third.GetNorth(), 0);
  EXPECT_EQ(third.GetEast(), 0);

  // An all-zero position is refused even though an origin is set, and it keeps its keys.
  CoordPoint zero = Geographic(0, 0, 0);
  EXPECT_FALSE(converter->ToLocalPlane(zero));
  EXPECT_EQ(zero.Keys.first, CS::Wgs84SystemKey);
  CoordPoint broken = Geographic(std::nan(""), 1, 1);
  EXPECT_FALSE(converter->ToLocalPlane(broken));
}

// The point lies 5 degrees of latitude and 120 of longitude away, so a flat small-offset formula
// would not bring the angles back.
TEST(ConvertAndFormatTest, RoundTripFarFromTheOrigin) {
  std::unique_ptr<CS::CConvertAndFormat> converter(CS::CConvertAndFormat::Create(L""));
  CoordPoint origin = Geographic(80, 0, 1);
  converter->ToLocalPlane(origin);
  CoordPoint far = Geographic(85, 120, 1);
  converter->ToLocalPlane(far);
  converter->ToGeodetic(far);
  EXPECT_NEAR(far.GetLatitude(), 85, 1e-9);
  EXPECT_NEAR(far.GetLongitude(), 120, 1e-9);
}

TEST(ConvertAndFormatTest, ProjectedTargetOnlyRelabels) {
  std::unique_ptr<CS::CConvertAndFormat> converter(CS::CConvertAndFormat::Create(L"CSP_UTM$ZN33"));
  CoordPoint p = Geographic(45, 90, 10);
  ASSERT_TRUE(converter->ToLocalPlane(p));
  // 45 degrees becomes pi/4 and 90 becomes pi/2; ToGeodetic below succeeds without an origin and
  // leaves X in radians.
  EXPECT_NEAR(p.GetX(), M_PI / 4, 1e-15);
  EXPECT_NEAR(p.GetY(), M_PI / 2, 1e-15);
  EXPECT_EQ(p.Keys, CS::KeyPair(L"CSP_UTM$ZN33", L"$"));
  EXPECT_FALSE(converter->IsOriginSet());
  ASSERT_TRUE(converter->ToGeodetic(p));
  EXPECT_NEAR(p.GetX(), M_PI / 4, 1e-15);
}

TEST(ConvertAndFormatTest, Relabelling) {
  std::unique_ptr<CS::CConvertAndFormat> converter(CS::CConvertAndFormat::Create(L""));
  CoordPoint etrs = Geographic(45, 9, 3, L"CSG_ETRS89$");
  converter->AssignWgs84(etrs);
  EXPECT_EQ(etrs.GetLatitude(), 45);
  EXPECT_EQ(etrs.Keys.first, CS::Wgs84SystemKey);

  // Under a projected key the values count as radians, so 1 becomes 57.2958 degrees and 0.5
  // becomes 28.6479.
  CoordPoint grid = Geographic(1, 0.5, 3, L"CSP_UTM$ZN33");
  converter->AssignWgs84(grid);
  EXPECT_NEAR(grid.GetLatitude(), 57.29577951308232, 1e-12);
  EXPECT_NEAR(grid.GetLongitude(), 28.64788975654116, 1e-12);
  EXPECT_EQ(grid.GetHeight(), 3);

  // An empty pair, or braces in either key, leaves the point as it was while the call still
  // returns true.
  for (const CS::KeyPair& keys :
       {CS::KeyPair(L"$", L"$"), CS::KeyPair(L"CSP_{1234}$", L"$"), CS::KeyPair(L"CSP_A$", L"CSV_{x}$")}) {
    CoordPoint p = Geographic(1, 2, 3);
    p.Keys = keys;
    EXPECT_TRUE(converter->AssignTargetSystem(p));
    EXPECT_EQ(p.Keys, keys);
    EXPECT_EQ(p.GetX(), 1);
  }
}

}  // namespace
