/*
 * Checks that coordinate texts take their angle format, length unit and language from the settings
 * model once the model-backed reader is installed. The reader is global, so the fixture installs
 * it after the model is set up and removes it before the model closes. Nothing is reinstalled
 * between the two halves of the test, so a cached setting would show up as a stale text.
 */
#include "Core/Units/FormatSettingsFromModel.h"

#include <memory>

#include "Coordinates/CoordinateFormats.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/tests/CoreTestKit.h"

namespace CoreTest {
namespace {

class FormatSettingsFromModelTest : public CoreSettingsTest {
 protected:
  void SetUp() override {
    CoreSettingsTest::SetUp();
    CS::SetFormatSettingsReader(std::make_shared<Core::FormatSettingsFromModel>());
  }
  void TearDown() override {
    CS::SetFormatSettingsReader(nullptr);
    CoreSettingsTest::TearDown();
  }
  static void Use(const char* id, const wchar_t* value) {
    Settings::SetValueTextById(id, value, Settings::kStoreWithoutMapping);
  }
};

// The installed formats follow the user's settings, and a change shows at the very next text.
TEST_F(FormatSettingsFromModelTest, PositionTextsFollowTheSettings) {
  // The formatter takes its angles in radians, while the expected texts are in degrees.
  constexpr double kRadiansPerDegree = 0.017453292519943295;
  std::wstring latitude, longitude, height;

  Use("Stng/Units/Coordinates", L"ANGLE_DEGREE");
  Use("Stng/Units/Distance", L"LENGTH_US_FEET");
  Use("Stng/Common/Language/Language", L"en-US");
  ASSERT_TRUE(FormatCoordinateText(55.5 * kRadiansPerDegree, -37.987654321 * kRadiansPerDegree, 100.0, latitude,
                                   longitude, height, 2, true));
  // The sign of the longitude turns into the letter W. The height is 100 m in US feet, 328.0833,
  // cut to three decimals.
  EXPECT_EQ(longitude, L"037.987654321\u00B0W");
  EXPECT_EQ(height, L" 328.083ft");

  Use("Stng/Units/Coordinates", L"ANGLE_DMS");
  Use("Stng/Units/Distance", L"LENGTH_METRIC");
  Use("Stng/Common/Language/Language", L"ru-RU");
  ASSERT_TRUE(FormatCoordinateText(55.5 * kRadiansPerDegree, -37.987654321 * kRadiansPerDegree, 100.0, latitude,
                                   longitude, height, 2, false));
  // 55.5 degrees are 55 degrees and 30 minutes. Under the Russian language the metre sign is the
  // Cyrillic letter.
  EXPECT_EQ(latitude, L"55\u00B030\u203200.00\u2033N");
  EXPECT_EQ(height, L" 100.00\u043C");
}

}  // namespace
}  // namespace CoreTest
