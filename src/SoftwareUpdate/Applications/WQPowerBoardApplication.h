#pragma once
// The power board's firmware "firmware.bin". The running program only finds the file: the
// external installer flashes the board after the program has quit. Without a stored power-board
// application the preparation succeeds with nothing to do.

#include <boost/uuid/uuid.hpp>
#include "Upgradable/WQKP4CUpgradable.h"
#include "SoftwareUpdate/Applications/ApplicationEnvironment.h"

#include <functional>

class WQPowerBoardApplication : public WQKP4CUpgradable {
 public:
  // The kind test of this class: true for any id of its kind, whatever the device.
  static bool IsPowerBoardApplication(boost::uuids::uuid uuid);

  // The board's firmware version; unset when it cannot be read.
  WQPowerBoardApplication(UpgradableApplications::ApplicationEnvironment environment,
                          std::function<Util::CVersion()> firmwareVersion);

  // RodellYQ, then OrvanteYQ or OrvanteJX; "UNKNOWN_POWER_BOARD_UUID" otherwise.
  const std::wstring& GetApplicationUuid() const override;
  SizeRequired GetRequiredSize(const WQDom::DomainModelNS::ApplicationNS::Application& application) override;
  InstalledVersion GetInstalledVersion() override;
  bool IsUpdateEnabled() override;
  ExtraInfo GetExtraInfo() override { return {1, {}, {}}; }
  int DoPrepareUpgrade() override;
  int DoUpgrade() override { return 0; }
  int DoPostUpgrade() override { return 0; }
  int ClearPreparedFile() override { return 0; }

  // The full path of "firmware.bin" found by the preparation.
  const std::wstring& FirmwarePath() const { return firmwarePath_; }

 private:
  UpgradableApplications::ApplicationEnvironment environment_;
  std::function<Util::CVersion()> firmwareVersion_;
  std::wstring firmwarePath_;
};
