// The gallery's looks at the screens whose entries depend on the extended mode or the device
// kind: the screen is built again with the mode on (and the kind chosen), then the program's facts
// come back for every later screen.

#include <string>
#include <vector>

#include "Commands/SwitchToScreen.h"
#include "Core/Settings/SettingAccessors.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/Bases/GalleryKeptSettings.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Screens/SystemToolsScreens/CalibrationScreen.h"
#include "Screens/SystemToolsScreens/CycleSlipsOfSnrScreen.h"
#include "Screens/SystemToolsScreens/SystemFacts.h"

namespace {

// Zero: the device's own kind.
void ShowInExtendedModeOn(CKP4BaseScreen& screen, int deviceKind) {
  SystemToolsScreens::SystemFacts facts;
  facts.isExtendedModeOn = [] { return true; };
  if (deviceKind != 0) facts.deviceKind = [deviceKind] { return deviceKind; };
  SystemToolsScreens::SetSystemFacts(facts);
  Commands::SwitchToScreen(screen.GetScreenId(), ScreenArgsPtr(), Commands::kNoAnimation).Do();
  SystemToolsScreens::SetSystemFacts({});
}

void ShowInExtendedMode(CKP4BaseScreen& screen) { ShowInExtendedModeOn(screen, 0); }
void ShowOnKindFour(CKP4BaseScreen& screen) { ShowInExtendedModeOn(screen, 4); }

// The gallery's device root is its own: the external device stays chosen.
void ShowExternalDevice(CKP4BaseScreen& screen) {
  const bool radio = screen.GetScreenId() == 229;
  Settings::SetValueTextById(radio ? "Stng/Common/RadioConnectionMode" : "Stng/Common/ConnectionMode",
                             radio ? L"ExternalRadio" : L"ExternalReceiver", Settings::kStoreWithoutMapping);
  ShowInExtendedMode(screen);
}

// A calibration the board accepted, `ticks` seconds in; the gallery's clock does not run, so the
// ticks are given by hand. The board calls are scripted only while the state is made.
void ShowCalibration(CKP4BaseScreen& screen, int ticks) {
  auto* calibration = dynamic_cast<CalibrationScreen*>(&screen);
  if (!calibration || !calibration->GetStartButton()) return;
  SystemToolsScreens::SystemFacts facts;
  facts.isGnssBoardConnected = [] { return true; };
  facts.setCompassCalibration = [](bool) { return 1; };
  facts.setImuCalibration = [](bool) { return 1; };
  facts.playSound = [](const std::wstring&) {};
  SystemToolsScreens::SetSystemFacts(facts);
  if (CGUICommandPtr start = calibration->GetStartButton()->GetCommand()) start->Do();
  for (int tick = 0; tick < ticks; ++tick) calibration->DoAnimate(eC_Value(1));
  SystemToolsScreens::SetSystemFacts({});
}

// Power Management synchronises the power and LED settings with the device whenever it is built;
// the gallery's device reports no back LED, so they read off after it. They are given back after
// its last picture, as they stood before it: PowerQX Manager (222) shows the stored LEDs in either
// order. Written back without mapping: the device keeps what the synchronisation told it.
constexpr const char* kSynchronisedSettings[] = {
    "Stng/Common/Power/WinCE",       "Stng/Common/Power/GNSS",        "Stng/Common/Power/Comm",
    "Stng/Common/Power/UHF",         "Stng/Common/Power/GSM_GPRS",    "Stng/Common/Power/BT_WF",
    "Stng/Common/Power/BT",          "Stng/Common/Power/WiFi",        "Stng/Orvante/BackLEDs/green1",
    "Stng/Orvante/BackLEDs/red1",    "Stng/Orvante/BackLEDs/green2",  "Stng/Orvante/BackLEDs/red2"};

ScreenBases::GalleryKeptSettings& PowerSettingsBefore() {
  static ScreenBases::GalleryKeptSettings settings(Settings::kStoreWithoutMapping);
  return settings;
}

void NotePowerSettings() {
  for (const char* id : kSynchronisedSettings) PowerSettingsBefore().Keep(id);
}

void GiveBackPowerSettings() { PowerSettingsBefore().GiveBack(); }

// PowerQX Manager shows the back LEDs as their settings hold them. The gallery's device has none,
// and the LEDs pop-up (368) checks its boxes off the device when it is built, writing the four
// settings off: drawn after it, 222 showed them off. Its pictures start from the settings' own
// values, as on a device whose LEDs nobody touched.
void BackLedsAtTheirDefaults() {
  for (const char* id : {"Stng/Orvante/BackLEDs/green1", "Stng/Orvante/BackLEDs/red1", "Stng/Orvante/BackLEDs/green2",
                         "Stng/Orvante/BackLEDs/red2"}) {
    const auto led = Settings::GetObjectById(id);
    if (led && led->GetValue() != led->GetDefault())
      Settings::SetValueTextById(id, led->GetDefault(), Settings::kStoreWithoutMapping);
  }
}

void ShowCycleSlipMode(CKP4BaseScreen& screen, int mode) {
  if (auto* slips = dynamic_cast<CycleSlipsOfSnrScreen*>(&screen)) slips->SelectMode(mode);
}

[[maybe_unused]] const bool states[] = {
    ShootStates::Register(286, "running", [](CKP4BaseScreen& screen) { ShowCalibration(screen, 4); }),
    ShootStates::Register(286, "complete", [](CKP4BaseScreen& screen) { ShowCalibration(screen, 24); }),
    ShootStates::Register(287, "running", [](CKP4BaseScreen& screen) { ShowCalibration(screen, 1); }),
    ShootStates::Register(287, "complete", [](CKP4BaseScreen& screen) { ShowCalibration(screen, 3); }),
    ShootStates::Register(66, "gps-l2", [](CKP4BaseScreen& screen) { ShowCycleSlipMode(screen, 3); }),
    ShootStates::Register(402, "extended", &ShowInExtendedMode),
    ShootStates::Register(67, "extended", &ShowInExtendedMode),
    // The service screens are drawn in the extended mode on the gallery's device, which is of
    // the first kind; only the other kinds are states of their own.
    ShootStates::Register(224, "kind4", &ShowOnKindFour),
    ShootStates::RegisterArrange(224, &NotePowerSettings),
    ShootStates::RegisterLeave(224, &GiveBackPowerSettings),
    ShootStates::RegisterArrange(222, &BackLedsAtTheirDefaults),
    ShootStates::Register(229, "external", &ShowExternalDevice),
    ShootStates::Register(230, "external", &ShowExternalDevice),
};

}  // namespace
