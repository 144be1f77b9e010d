#include "SoftwareUpdate/Applications/WQPowerBoardApplication.h"

#include "SoftwareUpdate/Applications/ApplicationKinds.h"
#include "SoftwareUpdate/Applications/PartFiles.h"
#include "SoftwareUpdate/Repository/ApplicationEntities.h"

using namespace UpgradableApplications;

WQPowerBoardApplication::WQPowerBoardApplication(ApplicationEnvironment environment,
                                                 std::function<Util::CVersion()> firmwareVersion)
    : environment_(std::move(environment)), firmwareVersion_(std::move(firmwareVersion)) {}

const std::wstring& WQPowerBoardApplication::GetApplicationUuid() const {
  static const std::wstring rodell = Ids::kPowerBoardRodellYQ;
  static const std::wstring orvante = Ids::kPowerBoardOrvante;
  static const std::wstring unknown = Ids::kPowerBoardUnknown;
  return IdByDeviceKind(environment_.DeviceKind(), rodell, orvante, unknown);
}

SizeRequired WQPowerBoardApplication::GetRequiredSize(const WQDom::DomainModelNS::ApplicationNS::Application& application) {
  return WQKP4BaseFirmwareApplication::GetRequiredSize(application);
}

bool WQPowerBoardApplication::IsUpdateEnabled() { return environment_.IsOn(kPowerBoardSettingId); }

InstalledVersion WQPowerBoardApplication::GetInstalledVersion() {
  if (!IsUpdateEnabled() || !firmwareVersion_) return InstalledVersion();
  return ReadVersion(firmwareVersion_());
}

int WQPowerBoardApplication::DoPrepareUpgrade() {
  // No stored power-board application is nothing to do; a package without the file is a fault.
  const auto part = FindStoredFirmwarePart(environment_.repository, GetApplicationUuid());
  if (!part) return 0;
  if (!part->AreFilesRead()) return -1;
  firmwarePath_ = FindPartFilePath(*part, L"firmware.bin");
  return firmwarePath_.empty() ? -1 : 0;
}

bool WQPowerBoardApplication::IsPowerBoardApplication(boost::uuids::uuid uuid) { return UpgradableApplications::IsPowerBoardApplication(uuid); }
