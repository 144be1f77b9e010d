#include "SoftwareUpdate/Applications/WQWindowsCEApplication.h"

#include "SoftwareUpdate/Applications/ApplicationKinds.h"
#include "SoftwareUpdate/Applications/PartFiles.h"
#include "SoftwareUpdate/Repository/ApplicationEntities.h"
#include "Utils/Logging/Log.h"

using namespace UpgradableApplications;

WQWindowsCEApplication::WQWindowsCEApplication(ApplicationEnvironment environment, std::shared_ptr<IWinCeBoard> board)
    : environment_(std::move(environment)), board_(board ? std::move(board) : std::make_shared<PlaceholderWinCeBoard>()) {}

const std::wstring& WQWindowsCEApplication::GetApplicationUuid() const {
  static const std::wstring kind2 = Ids::kWindowsCEKind2;
  static const std::wstring kind3 = Ids::kWindowsCEKind3;
  static const std::wstring unknown = Ids::kWindowsCEUnknown;
  const int kind = board_->GetBoardKind();
  return kind == 2 ? kind2 : kind == 3 ? kind3 : unknown;
}

SizeRequired WQWindowsCEApplication::GetRequiredSize(const WQDom::DomainModelNS::ApplicationNS::Application& application) {
  return WQKP4BaseFirmwareApplication::GetRequiredSize(application);
}

bool WQWindowsCEApplication::IsUpdateEnabled() { return environment_.IsOn(kWindowsCESettingId); }

InstalledVersion WQWindowsCEApplication::GetInstalledVersion() {
  if (!IsUpdateEnabled()) return InstalledVersion();
  return ReadVersion(board_->GetVersion());
}

int WQWindowsCEApplication::DoPrepareUpgrade() {
  const auto part = FindNewestStoredPart(environment_.repository, GetApplicationUuid());
  if (!part) return -1;
  const std::wstring xldr = FindPartFilePath(*part, L"XLDRNAND.nb0");
  const std::wstring eboot = FindPartFilePath(*part, L"EBOOTND.nb0");
  const std::wstring kernel = FindPartFilePath(*part, L"NK.nb0");
  if (xldr.empty() || eboot.empty() || kernel.empty()) return -1;
  Util::Log(L"WinCE-fw[xldnand]:" + xldr, true, 0);
  Util::Log(L"WinCE-fw[ebootnd]:" + eboot, true, 0);
  Util::Log(L"WinCE-fw[nk     ]:" + kernel, true, 0);
  return board_->UpgradePrepare(xldr, eboot, kernel) ? 0 : -1;
}

int WQWindowsCEApplication::DoUpgrade() {
  Util::Log("ceBoard.UpgradeRun()", true, 0);
  return board_->UpgradeRun() ? 0 : -1;
}

bool WQWindowsCEApplication::IsWinCEApplication(boost::uuids::uuid uuid) { return UpgradableApplications::IsWindowsCEApplication(uuid); }
