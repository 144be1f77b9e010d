#include "SoftwareUpdate/DeviceFirmware/UhfModemFirmware.h"

#include <filesystem>
#include <system_error>

#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"
#include "SoftwareUpdate/Applications/ApplicationKinds.h"
#include "SoftwareUpdate/Applications/BoardFirmwareApplication.h"
#include "SoftwareUpdate/Applications/StoredPartFile.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"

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
  if (!modem) return -1;
  if (!verified_ || !verified_(path)) return -1;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(Util::ToHostPathUtf8(path), error);
  if (error || size < kMinimumBytes || size > kMaximumBytes) return -1;
  return modem->InstallFirmware(path);
}

int UhfModemFirmware::FinishFirmwareUpdate() {
  const std::shared_ptr<WQUhfModem> modem = Modem();
  return modem ? modem->FinishFirmwareInstall() : -1;
}

UhfModemFirmware::Verifier RepositoryVerifier(UpgradableApplications::ApplicationEnvironment environment) {
  return UpgradableApplications::StoredPartFileVerifier(std::move(environment), UpgradableApplications::Ids::kUhfModem,
                                                        L"firmware.xmd");
}

std::function<std::shared_ptr<WQKP4IUpgradable>()> UhfModemApplications(UpgradableApplications::ApplicationEnvironment environment,
                                                                         UhfModemFirmware::ModemSource modem) {
  auto firmware = std::make_shared<UhfModemFirmware>(std::move(modem), RepositoryVerifier(environment));
  return [environment, firmware]() -> std::shared_ptr<WQKP4IUpgradable> {
    return std::make_shared<WQUHFModemApplication>(environment, firmware);
  };
}

}  // namespace UhfDevice
