#include "SoftwareUpdate/DeviceFirmware/ComBoardFirmware.h"

#include "Devices/CommunicationDevices/ComBoard/WQComBoard.h"
#include "SoftwareUpdate/Applications/ApplicationKinds.h"
#include "SoftwareUpdate/Applications/BoardFirmwareApplication.h"

namespace ComBoardDevice {

Util::CVersion ComBoardFirmware::GetFWVersion() {
  WQComBoard* board = Board();
  return board ? board->GetFWVersion() : Util::CVersion();
}

int ComBoardFirmware::PrepareFirmwareUpdate() {
  WQComBoard* board = Board();
  return board && !board->GetFirmwareVersionText().empty() ? board->PrepareFirmwareUpdate() : -1;
}

int ComBoardFirmware::UpdateFirmware(const std::wstring& path) {
  WQComBoard* board = Board();
  if (!board) return -1;
  if (!verified_ || !verified_(path)) return -1;
  return board->UpdateFirmware(path);
}

int ComBoardFirmware::FinishFirmwareUpdate() {
  WQComBoard* board = Board();
  return board ? board->FinishFirmwareUpdate() : -1;
}

std::function<std::shared_ptr<WQKP4IUpgradable>()> ComBoardApplications(
    UpgradableApplications::ApplicationEnvironment environment, ComBoardFirmware::BoardSource board) {
  auto firmware = std::make_shared<ComBoardFirmware>(
      std::move(board), UpgradableApplications::StoredPartFileVerifier(
                            environment, UpgradableApplications::Ids::kComBoard, L"firmware.hex"));
  return [environment, firmware]() -> std::shared_ptr<WQKP4IUpgradable> {
    return std::make_shared<WQComBoardApplication>(environment, firmware);
  };
}

}  // namespace ComBoardDevice
