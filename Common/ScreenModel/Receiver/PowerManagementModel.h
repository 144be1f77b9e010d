#pragma once
// Brings the power settings ("Stng/Common/Power/...") and the back-LED settings in line with the
// hardware: reads the on/off state of every line from the power board, the communication board
// and the device, and writes each into its setting. It never switches anything.

#include <array>
#include <cstdint>
#include <memory>

#include "ScreenModel/Core/BaseScreenModel.h"

namespace SCREEN_MODEL {

// Where the states come from.
class IPowerStateSources {
 public:
  using PowerStatus = std::array<std::uint8_t, 18>;
  // Communication-board modules: 0 UHF, 1 GSM/GPRS, 2 Bluetooth and Wi-Fi supply, 3 Bluetooth, 4 Wi-Fi.
  using ModuleStates = std::array<bool, 5>;

  virtual ~IPowerStateSources() = default;
  // The power board's status record (a flag byte per line); false when the board did not answer.
  virtual bool ReadPowerStatus(PowerStatus& status) = 0;
  // Reads the communication board's module status once, for the states that follow.
  virtual void ReadModuleStatus() = 0;
  // The modules' states in the status last read, whatever that read answered (a board that did
  // not answer gives every module off).
  virtual void ReadModuleStates(ModuleStates& modules) = 0;
  virtual void RefreshDevice() = 0;
  // Leaves the values as given when the device reports nothing.
  virtual void ReadBackLeds(bool& green1, bool& red1, bool& green2, bool& red2) = 0;
};

// Over the device manager's power board, communication board and device object.
std::shared_ptr<IPowerStateSources> DeviceManagerPowerSources();

class PowerManagementModel : public BaseScreenModel {
 public:
  PowerManagementModel();
  explicit PowerManagementModel(std::shared_ptr<IPowerStateSources> sources);
  ~PowerManagementModel() override;

  // With `full`, the communication board and the back LEDs too.
  void SynchronizeState(bool full);
  // Only the power board's UHF and GSM/GPRS lines (the QX power screen's form).
  void SynchronizeState();

 private:
  void SynchronizeCommunicationBoard();
  void SynchronizePowerBoard(bool full);

  std::shared_ptr<IPowerStateSources> sources_;
};

// The QX power screen's model, a pool entry of its own; it synchronises through the form
// without arguments.
class PowerQXManagementModel : public PowerManagementModel {
 public:
  PowerQXManagementModel();
  explicit PowerQXManagementModel(std::shared_ptr<IPowerStateSources> sources);
  ~PowerQXManagementModel() override;
};

}  // namespace SCREEN_MODEL
