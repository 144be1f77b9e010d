#include "Platform/kp4_wince/ProgramSeams.h"

#include <memory>

#include "AutoTests/Commands/HardwareKeys.h"
#include "Commands/SurveyCommands/ScheduledSurveyStart.h"
#include "Controls/Behaviours/LogBehaviour.h"
#include "Core/Media/Screenshots.h"
#include "Core/Text/Translation.h"
#include "Core/Units/CoordinateTexts.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/CommunicationDevices/UHFModem/WQUhfTestModel.h"
#include "Localization/Translate.h"
#include "MyGUI/CMyGUI.h"
#include "OnTime/IScheduleActions.h"
#include "Platform/kp4_wince/KeyHandling.h"
#include "ScreenFramework/Access/CScreensAccessPermission.h"
#include "ScreenModel/Options/SettingsModelOptionsModel.h"
#include "Survey/SurveyManager.h"

namespace AppStartup {

namespace {

void ToggleUhfTest(int mode) {
  WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
  WQUhfTestModel* test = devices ? devices->GetUhfTestModel() : nullptr;
  if (!test) return;
  if (mode == 1) test->ToggleU1();
  if (mode == 2) test->ToggleU2();
  if (mode == 3) test->ToggleU3();
}

WQKP4Device* DeviceObject() {
  WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
  return devices ? devices->GetDevice() : nullptr;
}

KeyDevices ProgramKeyDevices() {
  KeyDevices keys;
  // The switch runs while the key is handled, on the GUI thread; it waits out the modem's settling
  // between its steps there.
  keys.toggleUhfTestMode = &ToggleUhfTest;
  // The display's backlight is the device object's brightness: 0 is off, and the level it had
  // stays with the device while it is off.
  keys.readBacklight = [](bool& on, int& level) {
    WQKP4Device* device = DeviceObject();
    if (!device) return false;
    device->GetBacklight(on, level);
    return true;
  };
  keys.writeBacklight = [](bool on, int level) {
    if (WQKP4Device* device = DeviceObject()) device->SetBacklight(on, level);
  };
  return keys;
}

// Where a change made on the application options lands at once: the device manager's audio
// flag, the registry's string resources and the main window's navigation. Each looks its owner
// up when the change comes, so a change before or after the owner lives is dropped.
SCREEN_MODEL::SettingsModelOptionsModel::Targets ProgramOptionTargets() {
  SCREEN_MODEL::SettingsModelOptionsModel::Targets targets;
  targets.audioEnabled = [](bool enabled) {
    if (WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance()) devices->SetAudioEnabled(enabled);
  };
  targets.stringResourceProviderKind = &SetStringResourceProviderKind;
  targets.navigationKind = &SetMainWindowNavigation;
  return targets;
}

}  // namespace

KP4AppRegistry::ModulePtr CreateProgramScreenAccessRules() {
  using ScreensAccess::CScreensAccessPermission;
  auto* rules = new CScreensAccessPermission();
  ScreensAccess::SetScreensAccessPermission(rules);
  return KP4AppRegistry::ModulePtr(rules, [](CScreensAccessPermission* owned) {
    if (ScreensAccess::GetScreensAccessPermission() == owned) ScreensAccess::SetScreensAccessPermission(nullptr);
    delete owned;
  });
}

void InstallProgramSeams() {
  SetKeyDevices(ProgramKeyDevices());
  Core::SetTranslator(&Localization::TranslateToWString);
  // The log names a key as the automation host's table does; keys outside it stay "None".
  const AutoTests::HardwareKeyTable table = AutoTests::GetHardwareKeyTable();
  auto names = std::make_shared<std::unordered_map<int, std::string>>();
  for (const auto& entry : table) names->emplace(entry.second, entry.first);
  LogBehaviour::SetKeyNames([names](int key) {
    const auto found = names->find(key);
    return found == names->end() ? std::string("None") : found->second;
  });
  SCREEN_MODEL::SettingsModelOptionsModel::SetTargets(ProgramOptionTargets());
  Core::SetCoordinateConverterSource([]() -> CS::ICWSConverter* {
    SURVEY::ISurveyAction* action = SURVEY::GetSurveyAction();
    return action ? action->GetConverter() : nullptr;
  });
  // Posts to the kit's queue only, so it answers before and after the screens exist.
  static Commands::SurveyCommands::ScheduledSurveyStart scheduleActions;
  SetScheduleActions(&scheduleActions);
}

}  // namespace AppStartup
