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
  return board ? board->PrepareFirmwareUpdate() : -1;
}

// The software manager verified the stored part just before the installation; the path goes to
// the board as it stands (an empty one after a cancelled preparation fails there).
int ComBoardFirmware::UpdateFirmware(const std::wstring& path) {
  WQComBoard* board = Board();
  return board ? board->UpdateFirmware(path) : -1;
}

int ComBoardFirmware::FinishFirmwareUpdate() {
  WQComBoard* board = Board();
  return board ? board->FinishFirmwareUpdate() : -1;
}

std::function<std::shared_ptr<WQKP4IUpgradable>()> ComBoardApplications(
    UpgradableApplications::ApplicationEnvironment environment, ComBoardFirmware::BoardSource board) {
  auto firmware = std::make_shared<ComBoardFirmware>(std::move(board));
  return [environment, firmware]() -> std::shared_ptr<WQKP4IUpgradable> {
    return std::make_shared<WQComBoardApplication>(environment, firmware);
  };
}

}  // namespace ComBoardDevice
