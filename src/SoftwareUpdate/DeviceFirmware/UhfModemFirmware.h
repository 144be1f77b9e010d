#pragma once
// The UHF modem as the update area's board firmware: the installed version, the file check and
// the installation through the current UHF modem device. The path the preparation found goes to
// the modem as it stands (the software manager verified the package before the run); an empty one
// too, after a cancelled preparation.

#include <functional>
#include <memory>
#include <string>

#include "SoftwareUpdate/Applications/ApplicationEnvironment.h"
#include "SoftwareUpdate/Applications/UpgradeDevices.h"

class WQUhfModem;
class WQKP4IUpgradable;

namespace UhfDevice {

class UhfModemFirmware : public UpgradableApplications::IBoardFirmware {
 public:
  using ModemSource = std::function<std::shared_ptr<WQUhfModem>()>;

  explicit UhfModemFirmware(ModemSource modem) : modem_(std::move(modem)) {}

  Util::CVersion GetFWVersion() override;
  int PrepareFirmwareUpdate() override;
  int UpdateFirmware(const std::wstring& path) override;
  int FinishFirmwareUpdate() override;

 private:
  std::shared_ptr<WQUhfModem> Modem() { return modem_ ? modem_() : nullptr; }

  ModemSource modem_;
};

// The factory of the update area's UHF modem application (DeviceApplications::uhfModem).
std::function<std::shared_ptr<WQKP4IUpgradable>()> UhfModemApplications(UpgradableApplications::ApplicationEnvironment environment,
                                                                         UhfModemFirmware::ModemSource modem);

}  // namespace UhfDevice
