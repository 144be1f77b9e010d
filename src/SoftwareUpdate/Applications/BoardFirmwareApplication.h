#pragma once
// A board whose firmware is one file of the newest stored part, handed to the board's device:
// the communication board ("firmware.hex") and the UHF modem ("firmware.xmd", only from a
// package that is not empty and whose file list could be read). The prepared path
// lives from the preparation to the run; the finish and ClearPreparedFile empty it.

#include <boost/uuid/uuid.hpp>
#include "Upgradable/WQKP4CUpgradable.h"
#include "SoftwareUpdate/Applications/ApplicationEnvironment.h"
#include "SoftwareUpdate/Applications/UpgradeDevices.h"
#include "SoftwareUpdate/Repository/KP4DomainModel.h"

#include <memory>

class BoardFirmwareApplication : public WQKP4CUpgradable {
 public:
  BoardFirmwareApplication(const BoardFirmwareApplication&) = delete;
  BoardFirmwareApplication& operator=(const BoardFirmwareApplication&) = delete;

  const std::wstring& GetApplicationUuid() const override { return uuid_; }
  SizeRequired GetRequiredSize(const WQDom::DomainModelNS::ApplicationNS::Application& application) override;
  InstalledVersion GetInstalledVersion() override;
  bool IsUpdateEnabled() override;
  ExtraInfo GetExtraInfo() override { return {0, {}, {}}; }
  int DoPrepareUpgrade() override;
  int DoUpgrade() override;
  int DoPostUpgrade() override;
  int ClearPreparedFile() override;

  const std::wstring& PreparedPath() const { return preparedPath_; }

 protected:
  // How the preparation finds the part that holds the firmware.
  using PartFinder = boost::shared_ptr<WQDom::DomainModelNS::ApplicationNS::ApplicationPart> (*)(
      WQDom::DomainModelNS::ApplicationNS::IKP4DomainModel*, const std::wstring&);

  BoardFirmwareApplication(UpgradableApplications::ApplicationEnvironment environment,
                           std::shared_ptr<UpgradableApplications::IBoardFirmware> board, const wchar_t* uuid,
                           const char* settingId, const wchar_t* fileName, PartFinder findPart);

 private:
  UpgradableApplications::ApplicationEnvironment environment_;
  std::shared_ptr<UpgradableApplications::IBoardFirmware> board_;
  const std::wstring uuid_;
  const char* const settingId_;
  const std::wstring fileName_;
  const PartFinder findPart_;
  std::wstring preparedPath_;
};

class WQComBoardApplication : public BoardFirmwareApplication {
 public:
  // The kind test of this class: true for any id of its kind, whatever the device.
  static bool IsComBoardApplication(boost::uuids::uuid uuid);

  WQComBoardApplication(UpgradableApplications::ApplicationEnvironment environment,
                        std::shared_ptr<UpgradableApplications::IBoardFirmware> board);
};

class WQUHFModemApplication : public BoardFirmwareApplication {
 public:
  // The kind test of this class: true for any id of its kind, whatever the device.
  static bool IsUhfModemApplication(boost::uuids::uuid uuid);

  WQUHFModemApplication(UpgradableApplications::ApplicationEnvironment environment,
                        std::shared_ptr<UpgradableApplications::IBoardFirmware> modem);
};
