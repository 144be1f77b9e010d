#pragma once
// The communication board as the update area's board firmware: the installed version read from
// the board's software information, and the installation through the device manager's current
// board. The prepared file goes to the board as it stands; after the upload the board is
// restarted (WQComBoard::FinishFirmwareUpdate).

#include <functional>
#include <memory>
#include <string>

#include "SoftwareUpdate/Applications/ApplicationEnvironment.h"
#include "SoftwareUpdate/Applications/UpgradeDevices.h"

class WQComBoard;
class WQKP4IUpgradable;

namespace ComBoardDevice {

class ComBoardFirmware : public UpgradableApplications::IBoardFirmware {
 public:
  using BoardSource = std::function<WQComBoard*()>;

  explicit ComBoardFirmware(BoardSource board) : board_(std::move(board)) {}

  Util::CVersion GetFWVersion() override;
  // The board is readied (suspended) for the upload.
  int PrepareFirmwareUpdate() override;
  int UpdateFirmware(const std::wstring& path) override;
  int FinishFirmwareUpdate() override;

 private:
  WQComBoard* Board() { return board_ ? board_() : nullptr; }

  BoardSource board_;
};

// The factory of the update area's communication board application (DeviceApplications::comBoard).
std::function<std::shared_ptr<WQKP4IUpgradable>()> ComBoardApplications(
    UpgradableApplications::ApplicationEnvironment environment, ComBoardFirmware::BoardSource board);

}  // namespace ComBoardDevice
