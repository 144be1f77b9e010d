#include "DeviceManager/GnssBoardUpgrade.h"

#include "DeviceManager/SettingViewCache.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "DeviceManager/WQPowerBoard.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "Sound/IAudioPlayback.h"
#include "Utils/Ports/PortConnection.h"

namespace {
constexpr int kGnssBoard = 1;
// The update switches the board for now only: it does not ask the board to come up with the
// external supply (mode 1, the start-on-power line of the power settings).
constexpr int kPowerMode = 0;
constexpr int kPollMs = 100;
}  // namespace

int ReceiverUpgradeAdapter::BoardRevision() { return receiver_.GetReceiverManager().GetInfo().boardRevision; }

Util::CVersion ReceiverUpgradeAdapter::FirmwareVersion() {
  return receiver_.GetReceiverManager().GetInfo().ParseFirmwareVersion();
}

void ReceiverUpgradeAdapter::StartUpdatingFirmware() { receiver_.StartUpdatingFirmware(); }

void ReceiverUpgradeAdapter::StopUpdatingFirmware() {
  line_.reset();
  receiver_.SetFirmwareUpdating(false);
  if (reconnect_) reconnect_();
}

Firmware::IFirmwareLine* ReceiverUpgradeAdapter::ReopenCommandPort() {
  std::shared_ptr<Communication::PortConnection> port = receiver_.GetCommandPortConnection();
  if (!port) return nullptr;
  const Communication::PortAddress address = port->GetAddress();
  // Opened afresh even when still open: the loader starts on a line with nothing pending.
  if (!port->Open(address)) return nullptr;
  line_ = std::make_unique<Firmware::PortConnectionLine>(port);
  return line_.get();
}

bool ReceiverUpgradeAdapter::IsConnected() { return receiver_.IsPortConnected(WQRM::Command); }

bool ReceiverUpgradeAdapter::CleanNVRAM() { return receiver_.CleanNVRAM(); }

bool SwitchGnssBoardPower(WQPowerBoard& board, bool on, Firmware::IFirmwareClock& clock) {
  if (!board.SetPowerState(kGnssBoard, on, kPowerMode)) return false;
  if (on) return true;
  while (board.GetPowerState(kGnssBoard)) clock.SleepMs(kPollMs);
  return true;
}

Firmware::ReceiverApplicationConfig MakeGnssBoardUpgradeConfig(WQKP4DeviceManager& manager, ReceiverUpgradeAdapter& receiver,
                                                               Firmware::IFirmwareClock& clock) {
  Firmware::ReceiverApplicationConfig config;
  config.receiver = [&receiver]() -> Firmware::IUpgradeReceiver* { return &receiver; };
  config.power = [&manager, &clock](bool on) {
    WQPowerBoard* board = manager.GetPowerBoard();
    return board != nullptr && SwitchGnssBoardPower(*board, on, clock);
  };
  config.available = [&manager] { return manager.GetSystemState().GetGnssBoardState() == 2; };
  config.setting = [](const std::string& path) { return SettingViewCache().GetBool(path); };
  config.beep = [&manager] {
    if (IAudioPlayback* audio = manager.GetAudio()) audio->Beep();
  };
  config.clock = &clock;
  return config;
}
