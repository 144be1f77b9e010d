// Steps of the start: the audio flag the audio-device choice gives the device manager, the map
// screen model's current coordinate marked as a WGS-84 point, and the language that follows its
// setting whoever changes it.

#include <gtest/gtest.h>

#include <cwchar>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Coordinates/CoordPoint.h"
#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Localization/Translate.h"
#include "MyGUI/LanguageHandlers.h"
#include "Platform/kp4_wince/LanguageSettingFollower.h"
#include "Platform/kp4_wince/ProgramStartSteps.h"
#include "Quillet/Quillet.h"
#include "ScreenModel/Map/MapModel.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Interfaces/ISettingViewModel.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Paths/TempRoots.h"

namespace {

class ProgramStartStepsTest : public TestSupport::TempRootsTest {
 protected:
  void SetUp() override {
    TempRootsTest::SetUp();
    Set("YQ_DATA_DIR", Host("data"));
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    Settings::SetupSettingsModel(
        &quickTasks_, [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
  }
  void TearDown() override {
    Settings::CloseSettingsModel();
    TempRootsTest::TearDown();
  }

  Util::CommandHandler quickTasks_{Util::kQuickTasksHandlerName, Util::kQuickTasksLimit};
};

TEST_F(ProgramStartStepsTest, TheAudioDeviceChoiceSetsTheAudioFlag) {
  WQKP4DeviceManager devices;
  const struct {
    const wchar_t* choice;
    bool enabled;
  } cases[] = {{L"Dummy Device", false}, {L"PlaySound API", true}, {L"Dummy Device", false}, {L"other", true}};
  for (const auto& c : cases) {
    Settings::SetValueTextById("Stng/Common/DisplayAudio/AudioDevice", c.choice, 2);
    AppStartup::ApplyAudioDeviceSetting(&devices);
    EXPECT_EQ(devices.IsAudioEnabled(), c.enabled) << std::string(c.choice, c.choice + std::wcslen(c.choice));
  }
  AppStartup::ApplyAudioDeviceSetting(nullptr);  // no device manager: nothing
}

TEST_F(ProgramStartStepsTest, TheMapModelsCurrentCoordinateIsAWgs84PointWithoutAVerticalSystem) {
  SCREEN_MODEL::MapModel model;
  model.currentCoordinate.Keys = {L"CSP_UTM$ZNA_33N", L"CSV_EGM96$"};
  model.currentCoordinate.SetLatitude(47.5).SetLongitude(19.0);
  AppStartup::MarkCurrentCoordinateWgs84(model);
  const CoordPoint point = model.GetCurrentCoordinate();
  EXPECT_EQ(point.Keys, (CS::KeyPair{L"CSG_WGS_84$", L"$"}));
  EXPECT_EQ(point.GetLatitude(), 47.5);
  EXPECT_EQ(point.GetLongitude(), 19.0);
}

// A recalled settings file (or any change made away from the language screen) reaches the
// translated texts through the GUI thread's queue; the view cache is emptied with the switch.
TEST_F(ProgramStartStepsTest, TheLanguageOfARecalledSettingsFileReachesTheTranslatedTexts) {
  constexpr const char* kLanguage = LanguageSettingFollower::kSettingId;
  Localization::IStringResourceProvider* provider = GetStringResourceProvider();
  ASSERT_NE(provider, nullptr);
  provider->SetLanguage(L"en-US");
  Settings::SetValueTextById(kLanguage, L"en-US", 2);
  std::vector<std::function<void()>> posted;
  const auto runPosted = [&posted] {
    std::vector<std::function<void()>> calls;
    calls.swap(posted);
    for (const auto& call : calls) call();
  };
  {
    LanguageSettingFollower follower(*Settings::GetObserverHandler(),
                                     [&posted](std::function<void()> call) { posted.push_back(std::move(call)); });
    Settings::ISettingViewModel* views = Settings::GetViewModel();
    ASSERT_NE(views, nullptr);
    const auto before = views->GetView(kLanguage, 8);
    ASSERT_TRUE(before);

    std::filesystem::create_directories(Host("data"));
    const std::string file = Host("data") + "/Recalled.ini";
    std::ofstream(file) << "[Common]\nStng/Common/Language/Language=de-DE\n";
    ASSERT_TRUE(Settings::GetObjectModel()->LoadFrom(Util::Utf8ToWide(file)));
    EXPECT_EQ(std::wstring(provider->GetLanguage()), L"en-US") << "handed over on the GUI thread, not the notifier's";
    ASSERT_FALSE(posted.empty());
    // The cache is emptied before the switch only: a view asked for while the language loads stays.
    Settings::SettingViewPtr during;
    Localization::GetProviderHolder().SetLanguageHandlers([&] { during = views->GetView(kLanguage, 8); }, nullptr);
    runPosted();
    InstallLanguageHandlers();  // the program's own again
    EXPECT_EQ(std::wstring(provider->GetLanguage()), L"de-DE");
    ASSERT_NE(during, nullptr) << "the switch raised its event";
    EXPECT_NE(during, before) << "the views are built again in the new language";
    EXPECT_EQ(views->GetView(kLanguage, 8), during) << "the cache was emptied again after the switch";

    Settings::SetValueTextById("Stng/Gnss/elevation_mask", L"12", 2);
    EXPECT_TRUE(posted.empty()) << "another setting hands nothing over";
    // A text that names no language is handed over too: the texts fall back to their source
    // texts (the provider reads no file for it) and the switch raises its events like any other.
    bool switched = false;
    Localization::GetProviderHolder().SetLanguageHandlers(nullptr, [&] { switched = true; });
    Settings::SetValueTextById(kLanguage, L"../../etc/x", 2);
    runPosted();
    InstallLanguageHandlers();  // the program's own again
    EXPECT_EQ(std::wstring(provider->GetLanguage()), L"../../etc/x");
    EXPECT_TRUE(switched);
    EXPECT_EQ(Localization::TranslateToWString(L"Back", L""), L"Back");
  }
  Settings::SetValueTextById(kLanguage, L"pl-PL", 2);
  EXPECT_TRUE(posted.empty()) << "a follower gone hears nothing";
  provider->SetLanguage(L"en-US");
}

}  // namespace
