#include "SoftwareUpdate/DeviceFirmware/UhfModemFirmware.h"

#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"
#include "SoftwareUpdate/Applications/BoardFirmwareApplication.h"

namespace UhfDevice {

Util::CVersion UhfModemFirmware::GetFWVersion() {
  const std::shared_ptr<WQUhfModem> modem = Modem();
  return modem ? modem->GetFWVersion() : Util::CVersion();
}

int UhfModemFirmware::PrepareFirmwareUpdate() {
  const std::shared_ptr<WQUhfModem> modem = Modem();
  return modem ? modem->CheckFirmwareFile() : -1;
}

int UhfModemFirmware::UpdateFirmware(const std::wstring& path) {
  const std::shared_ptr<WQUhfModem> modem = Modem();
  return modem ? modem->InstallFirmware(path) : -1;
}

int UhfModemFirmware::FinishFirmwareUpdate() {
  const std::shared_ptr<WQUhfModem> modem = Modem();
  return modem ? modem->FinishFirmwareInstall() : -1;
}

std::function<std::shared_ptr<WQKP4IUpgradable>()> UhfModemApplications(UpgradableApplications::ApplicationEnvironment environment,
                                                                         UhfModemFirmware::ModemSource modem) {
  auto firmware = std::make_shared<UhfModemFirmware>(std::move(modem));
  return [environment, firmware]() -> std::shared_ptr<WQKP4IUpgradable> {
    return std::make_shared<WQUHFModemApplication>(environment, firmware);
  };
}

}  // namespace UhfDevice
