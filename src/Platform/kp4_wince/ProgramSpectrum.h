#pragma once
// The spectrum side of the program over the device manager: the radio states the spectrum
// readers record (the power board's supply of the communication board and that board's module
// states; no board means no module on), and the environment analyzer's measurement service on
// the device manager's receiver, installed once the manager is up and removed before it closes.

#include <memory>

#include "SpectrumModel/ISpectrumRadioStates.h"

class WQKP4DeviceManager;

namespace AppStartup {

class ProgramSpectrumRadios : public WQRM::ISpectrumRadioStates {
 public:
  static constexpr int kCommunicationBoard = 2;

  // The manager outlives the receiver, which holds this object.
  explicit ProgramSpectrumRadios(WQKP4DeviceManager& devices) : devices_(devices) {}

  bool IsCommunicationBoardPowered() override;
  bool ReadModuleStates(std::string& states) override;
  bool IsModuleOn(const std::string& states, int module) override;

 private:
  WQKP4DeviceManager& devices_;
};

// After WQKP4DeviceManager::Init: the analyzer's service factory over its receiver (none without
// a receiver).
void InstallEnvironmentMeasurementService(WQKP4DeviceManager& devices);
// Before the device manager closes.
void RemoveEnvironmentMeasurementService();

}  // namespace AppStartup
