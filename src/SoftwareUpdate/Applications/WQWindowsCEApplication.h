#pragma once
// The Windows CE system image: three image files handed to the board model. With the
// placeholder board model of this system its id is "UNKNOWN_APP_ID", so no application of it is
// ever handed out.

#include <boost/uuid/uuid.hpp>
#include "Upgradable/WQKP4CUpgradable.h"
#include "SoftwareUpdate/Applications/ApplicationEnvironment.h"
#include "SoftwareUpdate/Applications/UpgradeDevices.h"

#include <memory>

class WQWindowsCEApplication : public WQKP4CUpgradable {
 public:
  // The kind test of this class: true for any id of its kind, whatever the device.
  static bool IsWinCEApplication(boost::uuids::uuid uuid);

  WQWindowsCEApplication(UpgradableApplications::ApplicationEnvironment environment,
                         std::shared_ptr<UpgradableApplications::IWinCeBoard> board);
  WQWindowsCEApplication(const WQWindowsCEApplication&) = delete;
  WQWindowsCEApplication& operator=(const WQWindowsCEApplication&) = delete;

  const std::wstring& GetApplicationUuid() const override;
  SizeRequired GetRequiredSize(const WQDom::DomainModelNS::ApplicationNS::Application& application) override;
  InstalledVersion GetInstalledVersion() override;
  bool IsUpdateEnabled() override;
  ExtraInfo GetExtraInfo() override { return {1, {}, {}}; }
  int DoPrepareUpgrade() override;
  int DoUpgrade() override;
  int DoPostUpgrade() override { return 1; }
  int ClearPreparedFile() override { return -1; }

 private:
  UpgradableApplications::ApplicationEnvironment environment_;
  std::shared_ptr<UpgradableApplications::IWinCeBoard> board_;
};
