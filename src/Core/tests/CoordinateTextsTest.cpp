/*
 * Checks how a coordinate point is turned into its three display texts and read back from typed
 * ones, and how a system key is cut in two. A stub converter installed as the global converter
 * source either supplies one fixed WGS 84 position or refuses, which sends formatting back to the
 * point's own system. Formatting takes the length unit from the stored setting, whereas parsing
 * gets it as an argument.
 */
#include "Core/Units/CoordinateTexts.h"

#include "Coordinates/AngleTexts.h"
#include "Coordinates/CoordPoint.h"
#include "Coordinates/ICWSConverter.h"
#include "Coordinates/SystemKeyForms.h"
#include "Coordinates/SystemKeys.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/tests/CoreTestKit.h"

namespace CoreTest {
namespace {

// Only the WGS 84 step can succeed. It overwrites whatever point comes in, so the expected texts
// need no real transformation.
class FixedConverter : public CS::ICWSConverter {
 public:
  bool AssignTargetSystem(CoordPoint&) override { return false; }
  bool ToLocalPlane(CoordPoint&) override { return false; }
  bool ToGeodetic(CoordPoint&) override { return false; }
  bool AssignWgs84(CoordPoint& point) override {
    if (!succeed) return false;
    point.SetLatitude(47.5).SetLongitude(19.0).SetHeight(100.0);
    point.Keys = {CS::Wgs84SystemKey, CS::EmptyKey};
    return true;
  }
  void ResetOrigin() override {}
  bool IsOriginSet() override { return false; }
  bool succeed = true;
};

class CoordinateTextsTest : public CoreSettingsTest {
 protected:
  void TearDown() override {
    // The installed lambda refers to a converter local to the finished test body, so it must go
    // before anything asks for a converter again.
    Core::SetCoordinateConverterSource(nullptr);
    CoreSettingsTest::TearDown();
  }
};

TEST_F(CoordinateTextsTest, WgsWhenTheConverterCanElseTheOwnSystem) {
  FixedConverter converter;
  Core::SetCoordinateConverterSource([&converter] { return &converter; });
  CoordPoint grid;
  grid.SetX(1000.0).SetY(2000.5).SetZ(3.0);
  grid.Keys = {L"UTM$34N", CS::EmptyKey};
  std::wstring t1, t2, t3;
  EXPECT_TRUE(FormatCoordinateTexts(grid, t1, t2, t3, true));
  EXPECT_EQ(t1, FormatLatitudeDms(47.5, true));
  EXPECT_EQ(t3, L"100.000");
  converter.succeed = false;
  Settings::SetValueTextById("Stng/Units/Distance", L"LENGTH_INT_FEET", Settings::kStoreWithoutMapping);
  // The result tells whether the texts are WGS 84. After the refusal they are the grid values in
  // international feet: 1000 / 0.3048 = 3280.840.
  EXPECT_FALSE(FormatCoordinateTexts(grid, t1, t2, t3, true));
  EXPECT_EQ(t1, L"3280.840");
  EXPECT_EQ(t2, L"6563.320");
  CoordPoint geographic;
  geographic.SetLatitude(10.25).SetLongitude(-3.5).SetHeight(0.3048);
  geographic.Keys = {L"CSG_ETRS89$", CS::EmptyKey};
  EXPECT_FALSE(FormatCoordinateTexts(geographic, t1, t2, t3, false));
  EXPECT_EQ(t2, FormatLongitudeDms(-3.5, false));
  EXPECT_EQ(t3, L"1.000");
}

// The entry screens' texts: seconds below the carry keep the layout's rounding, even to 60.
TEST_F(CoordinateTextsTest, SecondsBelowTheCarryReadSixty) {
  CoordPoint geographic;
  // 59.9996 seconds round to 60.000 at three decimals, and the minutes stay at 59 instead of
  // carrying to 11 degrees.
  geographic.SetLatitude(10 + 59 / 60.0 + 59.9996 / 3600).SetLongitude(15.5).SetHeight(0);
  geographic.Keys = {L"CSG_ETRS89$", CS::EmptyKey};
  std::wstring t1, t2, t3;
  FormatCoordinateTexts(geographic, t1, t2, t3, false);
  EXPECT_EQ(t1, L"10\u00B0 59' 60.000\" +");
}

TEST_F(CoordinateTextsTest, ParsingByKindAndUnit) {
  CoordPoint point;
  EXPECT_TRUE(ParseCoordinateTexts(L"10", L"20", L"30", kGridCoordinates, 1, point));
  // Unit 1 reads lengths as international feet, 10 * 0.3048 = 3.048. For geographic input it
  // scales the height alone.
  EXPECT_DOUBLE_EQ(point.GetX(), 3.048);
  EXPECT_DOUBLE_EQ(point.GetZ(), 9.144);
  EXPECT_TRUE(ParseCoordinateTexts(L"55.5", L"-20.25", L"10", kGeographicCoordinates, 1, point));
  EXPECT_DOUBLE_EQ(point.GetLatitude(), 55.5);
  EXPECT_DOUBLE_EQ(point.GetLongitude(), -20.25);
  EXPECT_DOUBLE_EQ(point.GetHeight(), 3.048);
  // Kind 4 is refused and the latitude from the previous parse survives.
  EXPECT_FALSE(ParseCoordinateTexts(L"1", L"2", L"3", 4, 0, point));
  EXPECT_DOUBLE_EQ(point.GetLatitude(), 55.5);
  EXPECT_TRUE(ParseCoordinate(L"1", L"2", L"3", {L"CSG_WGS_84$", L"$"}, point));
  EXPECT_EQ(point.Keys.first, L"CSG_WGS_84$");
  EXPECT_DOUBLE_EQ(point.GetHeight(), 3.0);
}

TEST(SplitSystemKey, Pieces) {
  const struct {
    const wchar_t* key;
    const wchar_t* first;
    // The cut is at the first $, so later ones stay in the second piece. Without any $ the whole
    // key fills both pieces.
    const wchar_t* second;
  } cases[] = {{L"CSG_WGS_84$", L"CSG_WGS_84", L""}, {L"UTM$34N$x", L"UTM", L"34N$x"}, {L"PLAIN", L"PLAIN", L"PLAIN"}};
  for (const auto& c : cases) {
    SystemKeyRecord record;
    record.texts.push_back(L"kept");
    SplitSystemKey(c.key, record);
    EXPECT_EQ(record.kind, 1);
    EXPECT_EQ(record.texts, (std::vector<std::wstring>{L"kept", c.first, c.second})) << c.key;
  }
}

}  // namespace
}  // namespace CoreTest
