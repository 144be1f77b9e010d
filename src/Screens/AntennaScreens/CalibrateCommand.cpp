/*
 * Answers whether calibration may start and opens its screen. Each receiver fact comes from the
 * function set in the shared facts, or from the device manager when that function is empty.
 */
#include "Screens/AntennaScreens/CalibrateCommand.h"

#include "Commands/SwitchToScreen.h"
#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Screens/AntennaScreens/ExternalAntennaSettings.h"

namespace AntennaScreens {

namespace {

CalibrationFacts& Facts() {
  static CalibrationFacts facts;
  return facts;
}

bool BoardReady() {
  if (Facts().boardReady) return Facts().boardReady();
  // Without a device manager the board counts as not ready and the input as 0, so CanExecute
  // returns false.
  WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
  return devices != nullptr && devices->GetSystemState().IsGnssBoardReady();
}

// The input the board controller last read from the receiver.
int AntennaInput() {
  if (Facts().antennaInput) return Facts().antennaInput();
  WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
  return devices != nullptr ? devices->GetSystemState().GetAntennaInput() : 0;
}

}  // namespace

// Replaces both functions together; a default-constructed value goes back to the device manager.
void SetCalibrationFacts(CalibrationFacts facts) { Facts() = std::move(facts); }

bool CalibrateCommand::CanExecute() {
  return BoardReady() && AntennaInput() == 2 && Settings::GetValueTextById(kAntennaTypeSetting) != L"Int";
}

void CalibrateCommand::Execute() {
  Commands::SwitchToScreen(kCalibrationScreenId, ScreenArgsPtr(), Commands::kForward).Do();
}

}  // namespace AntennaScreens
