// Two of the start's steps: the audio flag the audio-device choice gives the device manager, and
// the map screen model's current coordinate marked as a WGS-84 point.

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "Coordinates/CoordPoint.h"
#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Platform/kp4_wince/ProgramStartSteps.h"
#include "Quillet/Quillet.h"
#include "ScreenModel/Map/MapModel.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"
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

}  // namespace
