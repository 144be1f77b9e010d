#pragma once
// The GNSS board as the software update sees it, wired to the device manager's devices: the
// receiver behind the upgrade's receiver interface, the power switch over the power board, the
// update setting, the availability of the board and the beep of the audio device.

#include <functional>
#include <memory>

#include "ReceiverServices/Firmware/PortConnectionLine.h"
#include "ReceiverServices/Firmware/WQReceiverApplication.h"

class WQKP4DeviceManager;
class WQPowerBoard;

namespace WQRM {
class WQReceiver;
}

// The upgrade's view of the device object.
class ReceiverUpgradeAdapter final : public Firmware::IUpgradeReceiver {
 public:
  explicit ReceiverUpgradeAdapter(WQRM::WQReceiver& receiver) : receiver_(receiver) {}

  // Hosts without a board controller (the developer tool) connect the receiver again here once
  // the update lets go of it; in the program the controller does that on its timer.
  void SetReconnect(std::function<void()> reconnect) { reconnect_ = std::move(reconnect); }

  int BoardRevision() override;
  Util::CVersion FirmwareVersion() override;
  void StartUpdatingFirmware() override;
  void StopUpdatingFirmware() override;
  Firmware::IFirmwareLine* ReopenCommandPort() override;
  bool IsConnected() override;
  bool CleanNVRAM() override;

 private:
  WQRM::WQReceiver& receiver_;
  std::function<void()> reconnect_;
  std::unique_ptr<Firmware::PortConnectionLine> line_;
};

// Switches the GNSS board (power device 1, mode 0). Off waits, polling every 100 ms, until the
// board reads off, however long that takes: the power board reads back the state it was given.
bool SwitchGnssBoardPower(WQPowerBoard& board, bool on, Firmware::IFirmwareClock& clock);

// The application's configuration over the device manager: the receiver, the power switch, the
// availability (the board connected), the update setting and the beep. The archive and the size
// rule are the update subsystem's: its receiver factory adds `findPart` (the newest stored part,
// whose "firmware.zip" is loaded) and `requiredSize` from the repository part.
Firmware::ReceiverApplicationConfig MakeGnssBoardUpgradeConfig(WQKP4DeviceManager& manager, ReceiverUpgradeAdapter& receiver,
                                                               Firmware::IFirmwareClock& clock);
