/*
 * Carries a stored firmware file to a board in three steps: prepare finds the file and readies the
 * board, upgrade hands over the path, and post-upgrade finishes. The steps share preparedPath_, so
 * they must run in that order. The two concrete classes differ only in the id, switch, file name
 * and part finder they pass to the base.
 */
#include "SoftwareUpdate/Applications/BoardFirmwareApplication.h"

#include "SoftwareUpdate/Applications/ApplicationKinds.h"
#include "SoftwareUpdate/Applications/PartFiles.h"
#include "SoftwareUpdate/Repository/ApplicationEntities.h"

using namespace UpgradableApplications;

BoardFirmwareApplication::BoardFirmwareApplication(ApplicationEnvironment environment,
                                                   std::shared_ptr<IBoardFirmware> board, const wchar_t* uuid,
                                                   const char* settingId, const wchar_t* fileName,
                                                   PartFinder findPart)
    : environment_(std::move(environment)),
      board_(std::move(board)),
      uuid_(uuid),
      settingId_(settingId),
      fileName_(fileName),
      findPart_(findPart) {}

SizeRequired BoardFirmwareApplication::GetRequiredSize(const WQDom::DomainModelNS::ApplicationNS::Application& application) {
  return WQKP4BaseFirmwareApplication::GetRequiredSize(application);
}

bool BoardFirmwareApplication::IsUpdateEnabled() { return environment_.IsOn(settingId_); }

InstalledVersion BoardFirmwareApplication::GetInstalledVersion() {
  // With the switch off the board isn't queried at all, and the default version is returned.
  if (!IsUpdateEnabled() || !board_) return InstalledVersion();
  return ReadVersion(board_->GetFWVersion());
}

int BoardFirmwareApplication::DoPrepareUpgrade() {
  const auto part = findPart_(environment_.repository, uuid_);
  if (!part || !part->AreFilesRead()) return -1;
  // Stored before the checks below, so a failed file lookup also wipes the path of an earlier
  // prepare.
  preparedPath_ = FindPartFilePath(*part, fileName_);
  if (preparedPath_.empty() || !board_) return -1;
  // Zero is the board's success code; any other result, say 7, is reduced to -1.
  return board_->PrepareFirmwareUpdate() == 0 ? 0 : -1;
}

int BoardFirmwareApplication::DoUpgrade() {
  if (!board_) return -1;
  // The path isn't checked here; it is whatever the last DoPrepareUpgrade left.
  return board_->UpdateFirmware(preparedPath_) == 0 ? 0 : -1;
}

int BoardFirmwareApplication::DoPostUpgrade() {
  // Cleared first, so the path is dropped even when the board is missing or fails to finish;
  // another upgrade needs a new prepare.
  preparedPath_.clear();
  if (!board_) return -1;
  return board_->FinishFirmwareUpdate() == 0 ? 0 : -1;
}

int BoardFirmwareApplication::ClearPreparedFile() {
  preparedPath_.clear();
  return -1;
}

WQComBoardApplication::WQComBoardApplication(ApplicationEnvironment environment, std::shared_ptr<IBoardFirmware> board)
    : BoardFirmwareApplication(std::move(environment), std::move(board), Ids::kComBoard, kComBoardSettingId,
                               L"firmware.hex", &FindNewestStoredPart) {}

WQUHFModemApplication::WQUHFModemApplication(ApplicationEnvironment environment, std::shared_ptr<IBoardFirmware> modem)
    : BoardFirmwareApplication(std::move(environment), std::move(modem), Ids::kUhfModem, kUhfModemSettingId,
                               L"firmware.xmd", &FindStoredFirmwarePart) {}

bool WQComBoardApplication::IsComBoardApplication(boost::uuids::uuid uuid) {
  // The namespace qualifier is essential: unqualified, the name would find this method and recurse
  // without end.
  return UpgradableApplications::IsComBoardApplication(uuid);
}

bool WQUHFModemApplication::IsUhfModemApplication(boost::uuids::uuid uuid) {
  return UpgradableApplications::IsUHFModemApplication(uuid);
}
