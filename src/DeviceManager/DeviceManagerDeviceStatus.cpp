#include "DeviceManager/DeviceManagerDeviceStatus.h"

#include <cmath>

#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/CommunicationDevices/ComBoard/WQComBoard.h"
#include "Utils/Text/TextConversion.h"

int DeviceManagerDeviceStatus::GetGnssBoardState() { return devices_.GetSystemState().GetGnssBoardState(); }

bool DeviceManagerDeviceStatus::IsHomeShown() { return devices_.GetSystemState().uiStarted.load(); }

bool DeviceManagerDeviceStatus::IsServiceMode() { return devices_.GetSystemState().IsServiceMode(); }

void DeviceManagerDeviceStatus::SetOverheatMessagePending() { devices_.GetSystemState().overheatMessagePending.store(1); }

bool DeviceManagerDeviceStatus::GetAnalogReadings(std::array<int, 16>& readings) {
  WQPowerBoard* board = devices_.GetPowerBoard();
  std::array<double, 16> measured{};
  if (!board || !board->GetAnalogReadings(measured)) return false;
  // The board's readings are whole numbers (tenths of a degree, hundredths of a volt).
  for (std::size_t i = 0; i < measured.size(); ++i) readings[i] = static_cast<int>(std::lround(measured[i]));
  return true;
}

bool DeviceManagerDeviceStatus::GetBoardTemperature(double& degrees) {
  WQRM::WQReceiver* receiver = devices_.GetReceiver();
  return receiver && receiver->GetReceiverManager().GetBoardTemperature(degrees);
}

bool DeviceManagerDeviceStatus::GetDigitalTemperature(double& degrees) {
  WQRM::WQReceiver* receiver = devices_.GetReceiver();
  return receiver && receiver->GetReceiverManager().GetDeviceTemperature(degrees);
}

bool DeviceManagerDeviceStatus::GetWinCeTemperature(double& degrees) {
  WinCeBoardModel* board = devices_.GetWinCeBoardModel();
  return board && board->GetTemperature(degrees);
}

std::string DeviceManagerDeviceStatus::GetCommBoardTemperatureText() {
  WQComBoard* board = devices_.GetComBoard();
  return board ? Util::WideToUtf8(board->GetTemperatureText()) : std::string();
}

bool DeviceManagerDeviceStatus::GetOrientation(double& pitch, double& roll, double& heading) {
  WQRM::WQReceiver* receiver = devices_.GetReceiver();
  WQRM::AttitudeTriple attitude;
  if (!receiver || !receiver->GetOrientationManager().GetOrientation(attitude)) return false;
  pitch = attitude.pitch;
  roll = attitude.roll;
  heading = attitude.heading;
  return true;
}
