#pragma once
// The status controllers' view of the device manager (Core::IDeviceStatus): the GNSS board
// state, the program flags and the temperature, tilt and analogue readings of the system state,
// the power board and the receiver. It reads the devices through the manager at each call, so a
// device that is not there (yet) simply answers "no reading".

#include "Core/Controllers/ControllerSeams.h"

class WQKP4DeviceManager;

class DeviceManagerDeviceStatus : public Core::IDeviceStatus {
 public:
  explicit DeviceManagerDeviceStatus(WQKP4DeviceManager& devices) : devices_(devices) {}

  int GetGnssBoardState() override;
  bool IsHomeShown() override;
  bool IsServiceMode() override;
  void SetOverheatMessagePending() override;
  bool GetAnalogReadings(std::array<int, 16>& readings) override;
  bool GetBoardTemperature(double& degrees) override;
  bool GetDigitalTemperature(double& degrees) override;
  bool GetWinCeTemperature(double& degrees) override;
  // The communication board's temperature answer; empty without a board or an answer.
  std::string GetCommBoardTemperatureText() override;
  bool GetOrientation(double& pitch, double& roll, double& heading) override;

 private:
  WQKP4DeviceManager& devices_;
};
