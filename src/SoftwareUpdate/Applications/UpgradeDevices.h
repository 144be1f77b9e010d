#pragma once
// What the firmware applications need of their devices. The UHF modem and the communication
// board implement IBoardFirmware in their device folders (UhfDevice::UhfModemFirmware,
// ComBoardDevice::ComBoardFirmware) and the program hands out their applications. Tests use
// fakes. The Windows CE image cannot be flashed here: the board model of this system is a
// placeholder that refuses.

#include "Utils/Versions/CVersion.h"

#include <string>

namespace UpgradableApplications {

class IWinCeBoard {
 public:
  virtual ~IWinCeBoard() = default;
  // Boot loader stage, boot loader, kernel image.
  virtual bool UpgradePrepare(const std::wstring& xldr, const std::wstring& eboot, const std::wstring& kernel) = 0;
  virtual bool UpgradeRun() = 0;
  virtual Util::CVersion GetVersion() = 0;
  // 2 and 3 name the two known boards.
  virtual int GetBoardKind() = 0;
};

class PlaceholderWinCeBoard : public IWinCeBoard {
 public:
  bool UpgradePrepare(const std::wstring&, const std::wstring&, const std::wstring&) override { return false; }
  bool UpgradeRun() override { return false; }
  Util::CVersion GetVersion() override { return Util::CVersion(); }
  int GetBoardKind() override { return 0; }
};

// The communication board and the UHF modem: 0 success, -1 failure.
class IBoardFirmware {
 public:
  virtual ~IBoardFirmware() = default;
  // Unset when it cannot be read.
  virtual Util::CVersion GetFWVersion() = 0;
  virtual int PrepareFirmwareUpdate() = 0;
  virtual int UpdateFirmware(const std::wstring& path) = 0;
  virtual int FinishFirmwareUpdate() = 0;
};

}  // namespace UpgradableApplications
