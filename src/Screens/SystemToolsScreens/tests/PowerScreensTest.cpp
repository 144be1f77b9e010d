// The power screens: which lines each device kind shows, what is greyed out and cannot be
// changed, the brightness sliders' range, and that the device screens open whatever the extended
// mode.

#include "Controls/Base/StyleValues.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Controls/Sliders/CKP4IconSliderControl.h"
#include "ScreenFramework/Access/CScreensAccessPermission.h"
#include "Screens/SystemToolsScreens/PowerManagementScreen.h"
#include "Screens/SystemToolsScreens/PowerQXManagementScreen.h"
#include "Screens/SystemToolsScreens/tests/SystemToolsScreensFixture.h"

namespace {

// Opens the power screens through the shared fixture, finds their controls by caption and checks
// presence, position, slider values and whether a press alters the stored setting. Device kind and
// settings are put in place before each Open, so the checks run on a screen built from them. These
// twelve captions are the full set that the first test expects or rules out per device kind.
const char* const kAllLines[] = {"GNSS Board",       "UHF",       "WinCE Board", "GSM + GPRS", "Comm Board",
                                 "Bluetooth + WiFi", "Bluetooth", "WiFi",        "Bk.Green.1", "Bk.Red.1",
                                 "Bk.Green.2",       "Bk.Red.2"};

// Presence and absence are both checked: for kind 4, "UHF" must be missing while "WinCE Board"
// must be found; for kinds 1 and 2 all twelve must be found.
TEST_F(SystemToolsScreensTest, PowerManagementShowsTheFullSetOnlyOnKindsOneAndTwo) {
  for (const int kind : {1, 2, 4, 0}) {
    deviceKind_ = kind;
    SetSystem(1, true);
    Open(PowerManagementScreen::kScreenId);
    auto* screen = dynamic_cast<PowerManagementScreen*>(Current());
    ASSERT_NE(screen, nullptr) << "kind " << kind;
    const bool full = kind == 1 || kind == 2;
    for (const char* caption : kAllLines) {
      // The std::string makes this compare text; two const char pointers would compare addresses.
      const bool shortSet =
          std::string(caption) == "WinCE Board" || std::string(caption) == "Bluetooth + WiFi";
      EXPECT_EQ(Find<CKP4CheckBoxControl>(caption) != nullptr, full || shortSet)
          << caption << " kind " << kind;
    }
    // Without the full set the first back LED is null, so it may be dereferenced only under the
    // full branch below.
    EXPECT_EQ(screen->GetBackLeds()[0] != nullptr, full);
    // Unlike the back LEDs, the sliders must exist for every kind, the short set included.
    for (CKP4IconSliderControl* slider : screen->GetBrightnessSliders()) {
      ASSERT_NE(slider, nullptr) << "kind " << kind;
      EXPECT_EQ(slider->GetRange().GetMinimum(), 0);
      EXPECT_EQ(slider->GetRange().GetMaximum(), 10);
    }
    if (full) {
      // The LED block sits between the power lines and the back LEDs.
      EXPECT_GT(screen->GetBrightnessSliders()[0]->GetRelYPos(),
                Find<CKP4CheckBoxControl>("WiFi")->GetRelYPos());
      EXPECT_GT(screen->GetBackLeds()[0]->GetRelYPos(), screen->GetBrightnessSliders()[0]->GetRelYPos());
    }
  }
}

TEST_F(SystemToolsScreensTest, TheBrightnessSlidersShowTheSettingsAsTheBinderGivesThem) {
  deviceKind_ = 1;
  SetSystem(1, true);
  // 7 lies within the range of 0 to 10 and must come back as 7; 15 lies beyond it and must come
  // back as 10.
  for (const int stored : {7, 15}) {
    Settings::SetValueTextById("Stng/Common/DisplayAudio/RedBrightness", std::to_wstring(stored).c_str(), 1);
    Open(PowerManagementScreen::kScreenId);
    auto* screen = dynamic_cast<PowerManagementScreen*>(Current());
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->GetBrightnessSliders()[0], nullptr);
    // A stored value past the range stands at the range's end, not at 0.
    EXPECT_EQ(screen->GetBrightnessSliders()[0]->GetValue(), std::min(stored, 10)) << stored;
  }
}

TEST_F(SystemToolsScreensTest, PowerQXManagerChangesOnlyTheRadios) {
  SetSystem(1, true);
  Open(PowerQXManagementScreen::kScreenId);
  ASSERT_NE(dynamic_cast<PowerQXManagementScreen*>(Current()), nullptr);
  const struct {
    const char* caption;
    const char* setting;
    bool editable;
  } cases[] = {{"UHF", "Stng/Common/Power/UHF", true},
               {"GSM + GPRS", "Stng/Common/Power/GSM_GPRS", true},
               {"GNSS Board", "Stng/Common/Power/GNSS", false},
               {"WiFi", "Stng/Common/Power/WiFi", false},
               {"Bk.Red.2", "Stng/Orvante/BackLEDs/red2", false}};
  // The setting is read right before the press, so only a change counts, whatever the starting
  // value. For "GNSS Board" the text must stay equal, for "UHF" it must differ.
  for (const auto& c : cases) {
    ASSERT_NE(Find<CKP4CheckBoxControl>(c.caption), nullptr) << c.caption;
    const std::wstring before = Value(c.setting);
    Press(c.caption);
    EXPECT_EQ(Value(c.setting) != before, c.editable) << c.caption;
  }
  // "Tuning MCU" is an arrow button, as the menus' entries that open a screen are.
  auto* tuning = Find<CKP4ButtonControl>("Tuning MCU");
  ASSERT_NE(tuning, nullptr);
  // Style and arrow are copied while this screen is still current; the press leaves it, and the
  // button pointer is not used afterwards.
  const TextStyleValues tuningText = tuning->GetNormalTextStyle();
  const bool tuningArrow = tuning->GetShowArrow();
  Press("Tuning MCU");
  EXPECT_EQ(Current()->GetScreenId(), PowerQXManagementScreen::kTuningMcuScreenId);
  // A menu's own entry serves as the reference, so the expected look is not written out here.
  Open(239);
  auto* reference = Find<CKP4ButtonControl>("Managers");
  ASSERT_NE(reference, nullptr);
  EXPECT_TRUE(tuningText == reference->GetNormalTextStyle());
  EXPECT_EQ(tuningArrow, reference->GetShowArrow());
}

TEST_F(SystemToolsScreensTest, PowerOptionsWritesTheAutoStart) {
  Open(226);
  // Only a difference is required, so the test holds whether the auto-start was on or off before.
  const std::wstring before = Value("Stng/Common/Power/ResumeOnPowerOn");
  Press("Auto-start on Power ON");
  EXPECT_NE(Value("Stng/Common/Power/ResumeOnPowerOn"), before);
}

// Only the menus keep these screens for the extended mode: a switch to them opens them in either.
TEST_F(SystemToolsScreensTest, DeviceScreensOpenWhateverTheExtendedMode) {
  ScreensAccess::CScreensAccessPermission rules;
  // The registered pointer refers to a local object, so it has to be cleared before the test
  // returns. The loop uses EXPECT rather than ASSERT, so a failing id still reaches that reset.
  ScreensAccess::SetScreensAccessPermission(&rules);
  for (const bool extended : {false, true}) {
    SetSystem(1, extended);
    for (const int id : {224, 222, 341, 342, 348, 351, 352}) {
      Open(id);
      EXPECT_EQ(Current()->GetScreenId(), id) << id << (extended ? " extended" : "");
    }
  }
  ScreensAccess::SetScreensAccessPermission(nullptr);
}

}  // namespace
