/*
 * Joins the program's arguments into one text and runs WinMain between an installing and a
 * removing half. RunProgram hands the registries, the coordinate code, the GUI root and the
 * setting mappers their factories, readers and callbacks, and takes them back once WinMain
 * returns. The callbacks look up the application, the device manager or the core registry when
 * they are called, so they can be installed before those objects exist.
 */
#include "Platform/kp4_wince/ProgramOptions.h"

#include <memory>

#include "Coordinates/IFormatSettingsReader.h"
#include "Coordinates/Systems/ICoordSysDescriptionReader.h"
#include "Core/Units/FormatSettingsFromModel.h"
#include "DeviceManager/DisplayTurnOff.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "MapAccess/CoordSystems/MapCoordSysDescriptionReader.h"
#include "Platform/AppRegistry/KP4AppRegistry.h"
#include "Platform/CoreRegistry/YQcoreRegistry.h"
#include "MyGUI/CMyGUI.h"
#include "SettingMappers/MapperHooks.h"
#include "Survey/AntennaHeights/AntennaHeights.h"
#include "Platform/kp4_wince/Application.h"
#include "Platform/kp4_wince/ProgramModules.h"
#include "Platform/kp4_wince/ProgramSurveyScreens.h"
#include "Platform/kp4_wince/SurveyLinks.h"
#include "Platform/kp4_wince/WinMain.h"
#include "Utils/Text/TextConversion.h"

namespace AppStartup {

std::wstring CommandLineText(int argc, char** argv) {
  // With argv of "YQ", "a" and "b", index 0 is skipped and the result is "a b"; with the program's
  // name alone it stays empty.
  std::wstring text;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) text += L' ';
    text += Util::Utf8ToWide(argv[i]);
  }
  return text;
}

CMyGUI::Services ProgramGuiServices() {
  CMyGUI::Services gui;
  // The workers that watch the running flag (the automation host's requests among them) stand
  // down before the screens go, and the map's database events are no longer applied.
  gui.stopRunning = [] {
    if (WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance()) {
      devices->GetSystemState().NotifyApplicationClosing();
      devices->GetSystemState().guiActive = false;
    }
  };
  gui.applyLanguage = [] {
    if (Application* application = GetApplication()) application->ApplyLanguage();
  };
  gui.applyTimeZone = [] {
    if (Application* application = GetApplication())
      if (IApplicationStrategy* running = application->GetStrategy()) running->ApplyTimeZone();
  };
  gui.releaseAutomation = &ReleaseAutoTestManager;
  // The idle time runs on the kit's clock, the one the loop's timers use.
  gui.makeInputWatcher = []() -> std::unique_ptr<IInputWatcher> {
    // The watcher gets functions instead of a device pointer and a time, so each query sees the
    // present device, or null without a device manager.
    return std::make_unique<DisplayTurnOff>(
        []() -> WQKP4Device* {
          WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
          return devices ? devices->GetDevice() : nullptr;
        },
        [] { return CGUITimer::Instance().NowMs(); });
  };
  return gui;
}

int RunProgram(const std::wstring& commandLine, IApplicationStrategy* strategy, IAppStartup* startup) {
  RegisterStandInScreens();
  SetProgramFactories(ProgramFactories());
  // Static because the setter takes a bare pointer: the reader's address stays valid until the
  // process ends, beyond the reset after WinMain.
  static _MapAnticorruptionLayer_::MapCoordSysDescriptionReader coordSysReader;
  CS::SetCoordSysDescriptionReader(&coordSysReader);
  // The position texts follow the user's coordinate format, distance unit and language.
  CS::SetFormatSettingsReader(std::make_shared<Core::FormatSettingsFromModel>());
  CMyGUI::SetServices(ProgramGuiServices());
  SettingMappers::MapperHooks hooks;
  hooks.setShowInvalidatedAreas = [](bool show) {
    if (Application* application = GetApplication()) application->SetShowInvalidatedAreas(show);
  };
  hooks.changeConnectionMode = [](int mode) {
    if (YQcoreRegistry* core = GetCoreRegistry()) core->ChangeConnectionMode(mode);
  };
  hooks.currentL1PhaseCenterHeight = &AntennaHeights::GetCurrentL1PhaseCenterHeight;
  hooks.currentVerticalAntennaHeight = &AntennaHeights::GetCurrentVerticalAntennaHeight;
  hooks.applySurveyTypeSetting = &OnSurveyTypeSettingChanged;
  SettingMappers::SetMapperHooks(hooks);

  // The result is kept while the installations are undone in reverse order: mapper hooks, GUI
  // services, the two coordinate readers, then the factories.
  const int result = WinMain(commandLine, strategy, startup);

  SettingMappers::SetMapperHooks(SettingMappers::MapperHooks{});
  // This has no partner above: ProgramFactories passes InstallSurveyEnvironment to the core
  // registry as its beforeSurveyManager step.
  RemoveSurveyEnvironment();
  CMyGUI::SetServices(CMyGUI::Services{});
  CS::SetFormatSettingsReader(nullptr);
  CS::SetCoordSysDescriptionReader(nullptr);
  ClearProgramFactories();
  return result;
}

}  // namespace AppStartup
