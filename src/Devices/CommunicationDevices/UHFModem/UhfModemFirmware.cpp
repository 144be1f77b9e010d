/*
 * Passes the steps of a firmware update on to the modem and refuses a file before it gets there.
 * Each operation fetches the modem anew and answers -1, or an empty version, when there is none.
 * The verifier made here ties an install to the stored part, and the factory at the end hands both
 * to the update applications.
 */
#include "Devices/CommunicationDevices/UHFModem/UhfModemFirmware.h"

#include <filesystem>
#include <system_error>

#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"
#include "SoftwareUpdate/Applications/ApplicationKinds.h"
#include "SoftwareUpdate/Applications/BoardFirmwareApplication.h"
#include "SoftwareUpdate/Applications/PartFiles.h"
#include "Utils/Logging/Log.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"

namespace UhfDevice {

Util::CVersion UhfModemFirmware::GetFWVersion() {
  WQUhfModem* modem = Modem();
  return modem ? modem->GetFWVersion() : Util::CVersion();
}

int UhfModemFirmware::PrepareFirmwareUpdate() {
  WQUhfModem* modem = Modem();
  return modem ? modem->CheckFirmwareFile() : -1;
}

int UhfModemFirmware::UpdateFirmware(const std::wstring& path) {
  WQUhfModem* modem = Modem();
  if (!modem) return -1;
  // Without a verifier every file is refused, so a caller that gives none can install nothing.
  if (!verified_ || !verified_(path)) {
    Util::Log("UhfModemFirmware: the firmware file is not a verified part, not installed: " + Util::WideToUtf8(path));
    return -1;
  }
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(Util::ToHostPathUtf8(path), error);
  // The error comes first, since size means nothing when the query failed. Both limits are
  // themselves allowed.
  if (error || size < kMinimumBytes || size > kMaximumBytes) {
    Util::Log("UhfModemFirmware: the firmware file has no plausible size, not installed: " + Util::WideToUtf8(path));
    return -1;
  }
  return modem->InstallFirmware(path);
}

int UhfModemFirmware::FinishFirmwareUpdate() {
  WQUhfModem* modem = Modem();
  return modem ? modem->FinishFirmwareInstall() : -1;
}

UhfModemFirmware::Verifier RepositoryVerifier(UpgradableApplications::ApplicationEnvironment environment) {
  return [environment](const std::wstring& path) {
    using namespace UpgradableApplications;
    // Looked up on each call, so the path is held against the part that is newest at the time of
    // the install.
    const auto part = FindNewestStoredPart(environment.repository, Ids::kUhfModem);
    if (!part || path.empty()) return false;
    std::string failure;
    if (!IsPartInstallable(ParseUuid(Ids::kUhfModem), *part, environment.trust, &failure)) {
      Util::Log("Error: UHF modem firmware part refused: " + failure, true, 0);
      return false;
    }
    // Only the part's own file passes; a copy under another path is refused even with the same
    // content.
    return FindPartFilePath(*part, L"firmware.xmd") == path;
  };
}

std::function<std::shared_ptr<WQKP4IUpgradable>()> UhfModemApplications(UpgradableApplications::ApplicationEnvironment environment,
                                                                         UhfModemFirmware::ModemSource modem) {
  // Created once and shared: each call of the factory gives a new application over this same
  // firmware object.
  auto firmware = std::make_shared<UhfModemFirmware>(std::move(modem), RepositoryVerifier(environment));
  return [environment, firmware]() -> std::shared_ptr<WQKP4IUpgradable> {
    return std::make_shared<WQUHFModemApplication>(environment, firmware);
  };
}

}  // namespace UhfDevice
