#pragma once
// The GeoData package: the coordinate-system data in "\Mounted Volume\GeoData", delivered as
// "GeoData.zip" and unpacked into the internal memory's root. Its version is the first line of
// "GeoData\version.txt".

#include <boost/uuid/uuid.hpp>
#include "Upgradable/WQKP4CUpgradable.h"
#include "SoftwareUpdate/Applications/ApplicationEnvironment.h"

#include <string>

class WQGeoData : public WQKP4CUpgradable {
 public:
  // The kind test of this class: true for any id of its kind, whatever the device.
  static bool IsGeoDataApplication(boost::uuids::uuid uuid);

  explicit WQGeoData(UpgradableApplications::ApplicationEnvironment environment);

  const std::wstring& GetApplicationUuid() const override;
  SizeRequired GetRequiredSize(const WQDom::DomainModelNS::ApplicationNS::Application& application) override;
  // A missing file or a first line shorter than 7 characters reads as 0.0.0.0, so that any
  // stored GeoData counts as newer.
  InstalledVersion GetInstalledVersion() override;
  bool IsUpdateEnabled() override;
  ExtraInfo GetExtraInfo() override { return {0, {}, {}}; }
  int DoPrepareUpgrade() override;
  int DoUpgrade() override;
  int DoPostUpgrade() override;
  int ClearPreparedFile() override;

  const std::wstring& PreparedPath() const { return preparedPath_; }

 private:
  UpgradableApplications::ApplicationEnvironment environment_;
  std::wstring preparedPath_;
};
