/*
 * Follows a coordinate through the four settings that hold it: three numbers and a text for its
 * coordinate systems. Storing, loading, copying and formatting all take the same array of setting
 * ids, so the position in the array decides what a setting means, and index 3 is the system. The
 * last test needs no stored settings and checks units, display modes and the test for braced ids.
 */
#include "Core/Units/CoordinateSettings.h"

#include <cmath>

#include "Coordinates/AngleTexts.h"
#include "Coordinates/SystemKeyForms.h"
#include "Coordinates/SystemKeys.h"
#include "Core/Settings/SettingValueReaders.h"
#include "Core/tests/CoreTestKit.h"
#include "Utils/Text/GuidConversion.h"

namespace CoreTest {
namespace {

// Has to stay above the two path arrays: objects of one source file are initialized in the order
// of their definitions, and both arrays are built from this string.
const std::string kBase = "Stng/Temporary/MapDraw/Point/";
const CoordinateSettingPaths kFromMap = {kBase + "PositionFromMap/North", kBase + "PositionFromMap/East",
                                         kBase + "PositionFromMap/H", kBase + "PositionFromMap/CS"};
const CoordinateSettingPaths kInType = {kBase + "PositionInType/North", kBase + "PositionInType/East",
                                        kBase + "PositionInType/H", kBase + "PositionInType/CS"};

using CoordinateSettingsTest = CoreSettingsTest;

TEST_F(CoordinateSettingsTest, StoreThenLoadKeepsCoordinatesAndKeys) {
  CoordPoint point;
  point.SetX(5432100.125).SetY(-1234.5).SetZ(101.25);
  point.Keys = {L"CSP_UTM$33N", L"CSV_EGM$"};
  StoreCoordinateToSettings(kFromMap, point);
  // Both keys share one setting, joined by "|", and loading splits them again.
  EXPECT_EQ(Settings::GetValueTextById(kFromMap[3]), L"CSP_UTM$33N|CSV_EGM$");
  const CoordPoint back = LoadCoordinateFromSettings(kFromMap);
  EXPECT_DOUBLE_EQ(back.GetX(), 5432100.125);
  EXPECT_DOUBLE_EQ(back.GetY(), -1234.5);
  EXPECT_DOUBLE_EQ(back.GetZ(), 101.25);
  EXPECT_EQ(back.Keys, point.Keys);

  // A text that is no number loads as NaN and not as 0, so a bad entry cannot pass for a real
  // coordinate.
  Settings::SetValueTextById(kFromMap[0], L"north", Settings::kStoreWithoutMapping);
  EXPECT_TRUE(std::isnan(LoadCoordinateFromSettings(kFromMap).GetX()));
}

// The copy carries the fourth setting as a record id: an id arrives braced, a key text, which
// holds no id, as the all-zero one.
TEST_F(CoordinateSettingsTest, CopyCarriesTheSystemAsAnId) {
  CoordPoint point;
  point.SetX(1.5).SetY(2.5).SetZ(3.5);
  point.Keys = {CS::Wgs84SystemKey, CS::EmptyKey};
  StoreCoordinateToSettings(kFromMap, point);
  CopyCoordinateSettings(kInType, kFromMap);
  EXPECT_EQ(Settings::GetValueTextById(kInType[3]), L"{00000000-0000-0000-0000-000000000000}");
  EXPECT_DOUBLE_EQ(Settings::GetValue<double>(kInType[2]), 3.5);

  const GUID id = Settings::WStringToGuid(L"{9C61CD09-7B40-0E4E-B02E-195FC33C803D}");
  Settings::SetValue<GUID>(kFromMap[3], id, Settings::kStoreWithoutMapping);
  EXPECT_EQ(Settings::GetValueTextById(kFromMap[3]), Util::GuidToBracedWString(id));
  CopyCoordinateSettings(kInType, kFromMap);
  EXPECT_EQ(Settings::GetValueTextById(kInType[3]), Util::GuidToBracedWString(id));
  EXPECT_TRUE(Settings::GetValue<GUID>(kInType[3]) == id);
}

TEST_F(CoordinateSettingsTest, FormatsByTheKeyOfTheFourthSetting) {
  CoordPoint point;
  point.SetX(1000.0).SetY(2000.5).SetZ(3.0);
  point.Keys = {L"CSP_UTM$33N", CS::EmptyKey};
  StoreCoordinateToSettings(kFromMap, point);
  EXPECT_EQ(FormatCoordinateFromSettings(kFromMap), L"1000.000 2000.500 3.000");
  // With the WGS 84 key in first place the two horizontal values become degree texts. Z keeps the
  // 3.0 set above and its three decimals.
  point.SetLatitude(47.5).SetLongitude(19.25);
  point.Keys.first = CS::Wgs84SystemKey;
  StoreCoordinateToSettings(kFromMap, point);
  EXPECT_EQ(FormatCoordinateFromSettings(kFromMap),
            FormatLatitudeDms(47.5, true) + L" " + FormatLongitudeDms(19.25, true) + L" 3.000");
}

TEST(CoordinateTextsByModeTest, UnitsAndModes) {
  // 2 is the US survey foot (1200/3937 m) and 1 the international foot; 5 leaves metres as they
  // are.
  EXPECT_DOUBLE_EQ(GetDistanceUnitFactor(2), 0.3048006096012192);
  EXPECT_DOUBLE_EQ(GetDistanceUnitFactor(1), 0.3048);
  EXPECT_DOUBLE_EQ(GetDistanceUnitFactor(5), 1.0);
  CoordPoint point;
  point.SetX(1000.0).SetY(0.0).SetZ(-0.3048);
  std::wstring t1 = L"x", t2 = L"x", t3 = L"x";
  EXPECT_TRUE(FormatCoordinateTexts(point, 3, 2, t1, t2, t3, false));
  // 1000 / 0.3048006096 = 3280.833, whereas the international foot would give 3280.840, so the
  // third decimal tells the two apart.
  EXPECT_EQ(t1, L"3280.833");
  // Mode 1 shows X as a latitude without checking its range, so even 1000.0 is formatted. The
  // height is still converted: -0.3048 / 0.3048 = -1.
  EXPECT_TRUE(FormatCoordinateTexts(point, 1, 1, t1, t2, t3, false));
  EXPECT_EQ(t1, FormatLatitudeDms(1000.0, false));
  EXPECT_EQ(t3, L"-1.000");
  t1 = L"kept";
  // Mode 4 is refused, and the caller's text stays as it was.
  EXPECT_FALSE(FormatCoordinateTexts(point, 4, 0, t1, t2, t3, false));
  EXPECT_EQ(t1, L"kept");
  EXPECT_TRUE(IsBracedIdText(L"{9C61CD09-7B40-0E4E-B02E-195FC33C803D}"));
  EXPECT_FALSE(IsBracedIdText(L"9C61CD09-7B40-0E4E-B02E-195FC33C803D"));
  // Braces alone are not enough: what they enclose must have the form of an id, which a padded key
  // text has not.
  EXPECT_FALSE(IsBracedIdText(L"{CSG_WGS_84$----------------------}"));
}

}  // namespace
}  // namespace CoreTest
