// The application options screens in a screen world over the real settings model with the
// catalogue and its "KP4Settings.ini" in a temporary data folder: the controls each screen
// shows, what a tap writes, the binder switch and the settings applied at once while
// "Application Options" is open.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/ValueButtons.h"
#include "ScreenModel/Core/ModelStorage.h"
#include "ScreenModel/Core/ModelStorageSlot.h"
#include "ScreenModel/Options/SettingsModelOptionsModel.h"
#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "GUILIANI_Ex/Graphics/CGfxWrapEGL_Kelvo.h"
#include "ScreenFramework/Binders/KP4Binder.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/tests/SettingsWorldTest.h"
#include "Screens/OptionsScreens/OptionsScreens.h"
#include "Screens/OptionsScreens/SettingsModelOptionsScreen.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Model/SettingsAccess.h"

// Global declarations, so they sit outside the namespaces below. SetUp asserts the four results,
// so a screen that did not register stops a test there and not later at a failed switch.
bool ActionScreenManagementScreenRegistered();
bool ApplicationSetupScreenRegistered();
bool AudioNavigationParamScreenRegistered();
bool SettingsModelOptionsScreenRegistered();

namespace OptionsScreens {
namespace {

// The program's model storage, as the application installs it: its models end before the
// settings model they observe.
std::unique_ptr<ModelStorage>& Models() {
  // The storage outlives a single fixture object, since the static lives until the program ends.
  // TearDown therefore has to empty it by hand, or the next test would start with models tied to a
  // settings model that is gone.
  static std::unique_ptr<ModelStorage> models;
  return models;
}

// Adds the model storage to the settings world and the helpers the tests speak in: Show enters a
// screen, Press taps a control by its automation id, Value reads a setting from the model and Ini
// reads what reached the file.
class OptionsScreensTest : public SettingsWorldTest {
 protected:
  void SetUp() override {
    SettingsWorldTest::SetUp();
    // Only after the base SetUp, because the storage is built on the settings model fetched here.
    // The accessor installed next captures nothing and looks the storage up at each call.
    Models() = std::make_unique<ModelStorage>(Settings::GetSettingObjectModel());
    InstallModelStorages([] { return Models().get(); }, nullptr);
    ASSERT_TRUE(ActionScreenManagementScreenRegistered() && ApplicationSetupScreenRegistered() &&
                AudioNavigationParamScreenRegistered() && SettingsModelOptionsScreenRegistered());
  }
  void TearDown() override {
    // Away from the screens with models, then the models go, then the settings model.
    manager_->SwitchToScreen(kHome, nullptr, 0);
    // The switch home has to finish before the cache is cleared, so that the screen under test is
    // no longer the current one.
    RunSlide();
    RunUntilIdle();
    manager_->ClearScreenCache();
    // The accessor is withdrawn before the storage is destroyed, so no lookup can reach it half
    // gone. The base TearDown comes last because the models observe the settings model.
    InstallModelStorages(nullptr, nullptr);
    Models().reset();
    SettingsWorldTest::TearDown();
  }

  // Returns with the slide played and the queue drained, so Current() can be checked straight
  // away.
  void Show(int id) {
    manager_->SwitchToScreen(id, nullptr, Commands::kForward);
    RunSlide();
    RunUntilIdle();
  }
  // Null in three cases: no current screen, no object under that id, or an object that is not a
  // CGUIObject. Callers check the result or cast it further, which keeps null as null.
  CGUIObject* Control(const std::string& automationId) {
    auto* object = Current() ? Current()->FindAutoTestObject(automationId) : nullptr;
    return dynamic_cast<CGUIObject*>(object);
  }
  // Posts a real tap at the middle of the control, so the input path is tested along with the
  // handler: an area from x 10 to 110 is tapped at 60. The assertion leaves only this helper when
  // the control is missing; the calling test goes on.
  void Press(const std::string& automationId) {
    CGUIObject* control = Control(automationId);
    ASSERT_NE(control, nullptr) << "no control " << automationId;
    const CGUIRect area = control->GetAbsRect();
    source_->PostTap(int((area.x1 + area.x2) / 2), int((area.y1 + area.y2) / 2));
    RunUntilIdle();
  }
  static std::wstring Value(const char* id) { return Settings::GetObjectById(id)->GetValue(); }
  // Commits first, since a changed value need not be in the file yet. A file that cannot be opened
  // reads as an empty string, so a check that a name is absent also passes when nothing was ever
  // written.
  std::string Ini() {
    Settings::GetSettingObjectModel()->CommitChanges(true);
    std::ifstream file(root_ + "/data/KP4Settings.ini");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

};

TEST_F(OptionsScreensTest, EachScreenShowsItsControlsUnderItsTitle) {
  struct Case {
    int id;
    const wchar_t* title;
    int style;
    int flag;
    std::vector<std::string> checkBoxes;
    std::vector<std::string> valueButtons;
  };
  // One row per screen: id, title, style number and flag of the registration, then the automation
  // ids of its check boxes and value buttons. The ids are the captions, line breaks included, as
  // in "Controls\ninvalidation".
  const Case cases[] = {
      {kActionScreenManagementId, L"AS Manager", 8, 1,
       {"Controls\ninvalidation", "Timer", "Title Num", "Epoch Num", "Satellites", "Delay", "RTK", "Survey State",
        "AS Map", "NEU", "Memory", "Inclinometer", "Rec/Trans", "Inc Values", "Position", "Azimuth"},
       {}},
      {kSettingsModelOptionsId, L"Application Options", 8, 1,
       {"Save Temporary Settings", "Save Custom Settings", "Enable Settings Binding", "Use Screen Cache",
        "Data Sending To Port", "Gnss Data Parsing", "Enable Images Rendering"},
       {"Object Store Size"}},
      {kApplicationSetupId, L"Application Setup", 8, 0,
       {"Show Start button on Action Screen", "Keep Last Survey Information on Action Screen"},
       {}},
      {kAudioNavigationParamId, L"Audio Guidance", 8, 1,
       {"Audio Guidance"},
       {"Forward min angle", "Forward max angle", "Right min angle", "Right max angle", "Back min angle",
        "Back max angle", "Left min angle", "Left max angle"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const auto& registrations = KP4ScreensFactory::Instance()->GetRegistrations();
    ASSERT_EQ(registrations.count(c.id), 1u);
    // The registration is checked before the screen is opened, so a wrong style or flag is told
    // apart from a wrong control.
    EXPECT_EQ(registrations.at(c.id).styleNumber, c.style);
    EXPECT_EQ(int(registrations.at(c.id).flag), c.flag);
    Show(c.id);
    ASSERT_EQ(CurrentId(), c.id);
    EXPECT_EQ(Current()->GetTitle().ToWide(), c.title);
    // Only "Application Options" works with a model of its own, made current with the screen.
    if (c.id == kSettingsModelOptionsId) {
      EXPECT_NE(dynamic_cast<SCREEN_MODEL::SettingsModelOptionsModel*>(manager_->GetCurrentModel()), nullptr);
    }
    for (const std::string& name : c.checkBoxes)
      EXPECT_NE(dynamic_cast<CKP4CheckBoxControl*>(Control(name)), nullptr) << name;
    // Plain value rows of the default template: no arrow at their right end, the caption on the
    // left as the template's "ValueButton" group sets it.
    const StylesGen::IValueButton plain = Current()->GetStyle()->Root().GetControlTemplates().GetValueButton();
    // The expected alignment is read from the style and not written as a number, so the check
    // follows a change of the template.
    const int left = TextStyleValues::FromStyle(plain.GetItemLabelNormal()).GetHorAlignment();
    for (const std::string& name : c.valueButtons) {
      auto* button = dynamic_cast<CKP4ValueButtonControl*>(Control(name));
      ASSERT_NE(button, nullptr) << name;
      EXPECT_FALSE(button->GetShowArrow()) << name;
      EXPECT_EQ(button->GetNormalTextStyle().GetHorAlignment(), left) << name;
    }
  }
  // The value buttons show their settings' values.
  EXPECT_NE(dynamic_cast<CKP4ValueButtonControl*>(Control("Forward min angle"))->GetValueText().ToWide().find(L"345"),
            std::wstring::npos);
}

TEST_F(OptionsScreensTest, BoundBoxesWriteTheirSettingsAndTheMenuButtonOpensTheSimpleActionScreen) {
  // The menu button's target is registered here with a dummy screen, so the test can follow the
  // switch without the real one.
  RegisterScreen(kSecondaryActionScreenId, L"Secondary Action Screen", &CreateScreen<DummyScreen>, 8, 0);
  Show(kActionScreenManagementId);
  // The tap toggles, so the starting value is asserted first: "off" afterwards proves a write only
  // if the setting was "on" before.
  ASSERT_EQ(Value("Stng/ActionScreen/Test/NEU_visibility"), L"on");
  Press("NEU");
  EXPECT_EQ(Value("Stng/ActionScreen/Test/NEU_visibility"), L"off");
  EXPECT_NE(Ini().find("NEU_visibility"), std::string::npos);
  Press("Start Simple Action Screen (without creating standard Action Screen)");
  // Press drains the queue but does not play the slide; the new screen is checked after both.
  RunSlide();
  EXPECT_EQ(CurrentId(), kSecondaryActionScreenId);

  Show(kApplicationSetupId);
  ASSERT_EQ(Value("Stng/ActionScreen/KeepLastSurveyInformation"), L"on");
  Press("Keep Last Survey Information on Action Screen");
  EXPECT_EQ(Value("Stng/ActionScreen/KeepLastSurveyInformation"), L"off");
}

TEST_F(OptionsScreensTest, SettingsBindingBoxFollowsAndSwitchesTheManagersBinder) {
  KP4Binder* binder = manager_->GetBinder();
  ASSERT_NE(binder, nullptr);
  // Both starting states are tried: a box that always came up checked would pass the first round
  // and fail the second.
  for (const bool enabled : {true, false}) {
    // Set before the screen is shown, so the box has to take its state from the binder and not
    // from a tap.
    binder->SetEnabled(enabled);
    Show(kSettingsModelOptionsId);
    auto* screen = dynamic_cast<SettingsModelOptionsScreen*>(Current());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetBindingCheckBox()->IsChecked(), enabled);
    Press("Enable Settings Binding");
    EXPECT_EQ(binder->IsEnabled(), !enabled);
    EXPECT_EQ(screen->GetBindingCheckBox()->IsChecked(), !enabled);
    // Leaves the screen, so the next round enters it anew and the box has to read the binder
    // again.
    Show(kHome);
  }
  // A passing last round already ends with the binder on; this line also restores it after a
  // failed expectation.
  binder->SetEnabled(true);
}

TEST_F(OptionsScreensTest, SavingOfTemporarySettingsIsAppliedAtOnceWithTheScreenOpenOrGone) {
  const char* const temporary = "Stng/Temporary/Application/RAMObjectStoreSize";
  Settings::SetValueTextById(temporary, L"4096", 0);
  // The starting point: with the switch still at its default, a changed temporary setting does not
  // reach the file.
  EXPECT_EQ(Ini().find("RAMObjectStoreSize"), std::string::npos);

  Show(kSettingsModelOptionsId);
  Press("Save Temporary Settings");
  ASSERT_EQ(Value(SettingsModelOptionsScreen::kSaveTemporary), L"on");
  // A value other than the 4096 above, so there is a fresh change to save once the switch is on.
  Settings::SetValueTextById(temporary, L"1024", 0);
  EXPECT_NE(Ini().find("RAMObjectStoreSize"), std::string::npos);

  // With the screen gone the settings model still follows the switch.
  Show(kHome);
  // Leaving may keep the screen in the cache, where it would still watch the setting; clearing the
  // cache takes that observer away.
  manager_->ClearScreenCache();
  Settings::SetValueTextById(SettingsModelOptionsScreen::kSaveTemporary, L"off", 0);
  Settings::SetValueTextById(temporary, L"512", 0);
  // Read once and used for both checks. The file keeps the 1024 saved while the switch was on:
  // with it off, the commit neither writes 512 nor removes the old line.
  const std::string ini = Ini();
  EXPECT_EQ(ini.find("RAMObjectStoreSize=512"), std::string::npos) << ini;
  EXPECT_NE(ini.find("RAMObjectStoreSize=1024"), std::string::npos) << ini;
}

TEST_F(OptionsScreensTest, ImagesRenderingSwitchesTheGraphicsWrapperAtOnce) {
  // The program's own graphics wrapper in place of the recording one.
  gfx_ = nullptr;
  // Without a usable EGL the test is reported as skipped, not as failed.
  if (!CGfxWrapEGL_Kelvo::CreateInstance(nullptr, nullptr)) GTEST_SKIP() << "headless EGL is not available";
  CGfxWrapEGL_Kelvo* gfx = CGfxWrapEGL_Kelvo::Instance();
  Show(kSettingsModelOptionsId);
  // Drawing must start enabled, since the two taps below are read as off and then on again. The
  // wrapper's flag is the inverse of the setting: "off" means blits disabled.
  ASSERT_FALSE(gfx->AreImageBlitsDisabled());
  Press("Enable Images Rendering");
  EXPECT_EQ(Value(SettingsModelOptionsScreen::kImagesRendering), L"off");
  EXPECT_TRUE(gfx->AreImageBlitsDisabled());
  Press("Enable Images Rendering");
  EXPECT_FALSE(gfx->AreImageBlitsDisabled());
}

}  // namespace
}  // namespace OptionsScreens
