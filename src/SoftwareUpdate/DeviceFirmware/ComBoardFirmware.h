#pragma once
// The communication board as the update area's board firmware: the installed version read from
// the board's software information, and the installation through the device manager's current
// board. The file reaches the board only when the repository hands it over as verified at that
// moment; after the upload the board is restarted (WQComBoard::FinishFirmwareUpdate).

#include <functional>
#include <memory>
#include <string>

#include "SoftwareUpdate/Applications/ApplicationEnvironment.h"
#include "SoftwareUpdate/Applications/StoredPartFile.h"
#include "SoftwareUpdate/Applications/UpgradeDevices.h"

class WQComBoard;
class WQKP4IUpgradable;

namespace ComBoardDevice {

class ComBoardFirmware : public UpgradableApplications::IBoardFirmware {
 public:
  using BoardSource = std::function<WQComBoard*()>;

  ComBoardFirmware(BoardSource board, UpgradableApplications::StoredPartFileCheck verified)
      : board_(std::move(board)), verified_(std::move(verified)) {}

  Util::CVersion GetFWVersion() override;
  // The board answers its software information (it is there and talks); it is then readied
  // (suspended) for the upload.
  int PrepareFirmwareUpdate() override;
  int UpdateFirmware(const std::wstring& path) override;
  int FinishFirmwareUpdate() override;

 private:
  WQComBoard* Board() { return board_ ? board_() : nullptr; }

  BoardSource board_;
  UpgradableApplications::StoredPartFileCheck verified_;
};

// The factory of the update area's communication board application (DeviceApplications::comBoard).
std::function<std::shared_ptr<WQKP4IUpgradable>()> ComBoardApplications(
    UpgradableApplications::ApplicationEnvironment environment, ComBoardFirmware::BoardSource board);

}  // namespace ComBoardDevice
