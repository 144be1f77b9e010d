#pragma once
// The program itself. The external installer replaces its files after the program has quit, so
// its own upgrade steps do nothing; its id depends on the device kind.

#include <boost/uuid/uuid.hpp>
#include "Upgradable/WQKP4CUpgradable.h"
#include "SoftwareUpdate/Applications/ApplicationEnvironment.h"

class WQYQApplication : public WQKP4CUpgradable {
 public:
  // The kind test of this class: true for any id of its kind, whatever the device.
  static bool IsYQApplication(boost::uuids::uuid uuid);

  explicit WQYQApplication(UpgradableApplications::ApplicationEnvironment environment);

  // RodellYQ, then OrvanteYQ or OrvanteJX; "UNKNOWN_YQ-APPLICATION" on every other kind.
  const std::wstring& GetApplicationUuid() const override;
  SizeRequired GetRequiredSize(const WQDom::DomainModelNS::ApplicationNS::Application& application) override;
  InstalledVersion GetInstalledVersion() override;
  bool IsUpdateEnabled() override;
  ExtraInfo GetExtraInfo() override { return {1, {}, {}}; }
  int DoPrepareUpgrade() override { return 0; }
  int DoUpgrade() override { return 0; }
  int DoPostUpgrade() override { return 0; }
  int ClearPreparedFile() override { return 0; }

 private:
  UpgradableApplications::ApplicationEnvironment environment_;
};
