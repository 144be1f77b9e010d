#include "Screens/ReceiverSettingsScreens/ReceiverSettingsScreens.h"

#include "Commands/SettingEdits/SettingEditCommands.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/ReceiverSettingsScreens/CKP4AcceptPositionScreen.h"
#include "Screens/ReceiverSettingsScreens/CKP4DurationScreen.h"
#include "Screens/ReceiverSettingsScreens/CKP4GnssScreen.h"
#include "Screens/ReceiverSettingsScreens/CKP4MountingMethod.h"
#include "Screens/ReceiverSettingsScreens/CKP4ReceiveDataScreen.h"
#include "Screens/ReceiverSettingsScreens/CKP4RecordData.h"
#include "Screens/ReceiverSettingsScreens/CKP4RecordPeriod.h"
#include "Screens/ReceiverSettingsScreens/CKP4TransmitDataScreen.h"
#include "Screens/ReceiverSettingsScreens/CKP4VRSNetworkScreen.h"
#include "Screens/ReceiverSettingsScreens/ExtSerialPortSetupScreen.h"
#include "Screens/ReceiverSettingsScreens/RTKDGPSSettingsScreen.h"
#include "Settings/Model/SettingsAccess.h"

namespace ReceiverSettings {
namespace {

bool RegisterAll() {
  bool allNew = true;
  for (const ScreenRow& row : ScreenRows())
    allNew = RegisterScreen(row.screenId, row.title, row.creator, row.styleNumber, row.flag) && allNew;
  return allNew;
}

const bool registered = RegisterAll();

// The gallery's looks at the locks and at the warning (deferred writes in the gallery's own
// device root).
const bool lockedState = ShootStates::Register(CKP4ReceiveDataScreen::kScreenId, "gsm-chosen", [](CKP4BaseScreen& screen) {
  Settings::GetObjectById(kReceiveFormatIds[kReceiveGsm])->SetValue(L"RTK - RTCM 3.0", Settings::kDeferChange);
  screen.DoInitialize(CKP4BaseScreenDtoPtr());
});
// The choice is staged as the screen stages a user's choice; the gallery leaves the screen as a
// user leaves it with Back, which drops it. Committed by a later screen, it would switch the GSM
// modem to a data call for the screens after it (373 would show the call's profile).
const bool gsmLeft = ShootStates::RegisterLeave(CKP4ReceiveDataScreen::kScreenId,
                                                [] { Commands::CloseSettingsTransaction(false); });
const bool warningState = ShootStates::Register(CKP4MountingMethod::kScreenId, "lift-and-tilt", [](CKP4BaseScreen& screen) {
  Settings::GetObjectById("Stng/Gnss/MountingMethod/AutoStartStopByTilt")->SetValue(L"on", Settings::kDeferChange);
  screen.DoAnimate(eC_Value(1.0f));
});
// Staged changes are dropped as Back drops them: committed by a later screen, "Lift&Tilt" and the
// automatic start by tilt stayed on for the screens after it (248's summary, the action screen's
// antenna tile).
const bool stagedLeft = ShootStates::RegisterLeave(CKP4MountingMethod::kScreenId,
                                                 [] { Commands::CloseSettingsTransaction(false); });

}  // namespace

const std::vector<ScreenRow>& ScreenRows() {
  static const std::vector<ScreenRow> rows = {
      {CKP4ReceiveDataScreen::kScreenId, L"Receive Data", &CreateScreen<CKP4ReceiveDataScreen>,
       ScreenStyles::kSettings, 0},
      {CKP4TransmitDataScreen::kScreenId, L"Transmit Data", &CreateScreen<CKP4TransmitDataScreen>,
       ScreenStyles::kSettings, 0},
      {CKP4RecordData::kScreenId, L"Record Data", &CreateScreen<CKP4RecordData>, ScreenStyles::kSettings, 0},
      {CKP4RecordPeriod::kScreenId, L"Record Period", &CreateScreen<CKP4RecordPeriod>,
       ScreenStyles::kSettings, 0},
      {CKP4GnssScreen::kScreenId, L"GNSS", &CreateScreen<CKP4GnssScreen>, ScreenStyles::kSettings, 0},
      {CKP4AcceptPositionScreen::kScreenId, L"Accept Positions", &CreateScreen<CKP4AcceptPositionScreen>,
       ScreenStyles::kSettings, 0},
      {CKP4DurationScreen::kScreenId, L"Duration", &CreateScreen<CKP4DurationScreen>, ScreenStyles::kSettings,
       0},
      {ExtSerialPortSetupScreen::kScreenId, L"Serial Port Setup", &CreateScreen<ExtSerialPortSetupScreen>,
       ScreenStyles::kSettings, 0},
      {CKP4VRSNetworkScreen::kScreenId, L"Real-Time Networks (RTNs)", &CreateScreen<CKP4VRSNetworkScreen>,
       ScreenStyles::kSettings, 0},
      {CKP4MountingMethod::kScreenId, L"Mounting Method", &CreateScreen<CKP4MountingMethod>,
       ScreenStyles::kSettings, 0},
      {RTKDGPSSettingsScreen::kScreenId, L"RTK/DGPS Settings", &CreateScreen<RTKDGPSSettingsScreen>,
       ScreenStyles::kSettings, 0},
  };
  return rows;
}

bool ScreensRegistered() { return registered && lockedState && gsmLeft && warningState && stagedLeft; }

}  // namespace ReceiverSettings
