/*
 * Reports the running program as one of the upgradable applications: an id by device kind, a size
 * from the shared package rule, and a version read only while its setting is on.
 */
#include "SoftwareUpdate/Applications/WQYQApplication.h"

#include "SoftwareUpdate/Applications/ApplicationKinds.h"
#include "SoftwareUpdate/Applications/PartFiles.h"
#include "SoftwareUpdate/Repository/ApplicationEntities.h"
#include "Utils/Paths/ProgramPaths.h"

using namespace UpgradableApplications;

WQYQApplication::WQYQApplication(ApplicationEnvironment environment) : environment_(std::move(environment)) {}

// The ids are static because the method hands out a reference, which must stay valid after the
// call.
const std::wstring& WQYQApplication::GetApplicationUuid() const {
  static const std::wstring rodell = Ids::kProgramRodellYQ;
  static const std::wstring orvante = Ids::kProgramOrvante;
  static const std::wstring unknown = Ids::kProgramUnknown;
  return IdByDeviceKind(environment_.DeviceKind(), rodell, orvante, unknown);
}

SizeRequired WQYQApplication::GetRequiredSize(const WQDom::DomainModelNS::ApplicationNS::Application& application) {
  return PackageSizeRule(application, "WQYQApplication");
}

bool WQYQApplication::IsUpdateEnabled() { return environment_.IsOn(kYQApplicationSettingId); }

InstalledVersion WQYQApplication::GetInstalledVersion() {
  // With the setting off the version source is not asked. An unset programVersion callback falls
  // back to Util::GetProgramVersion().
  if (!IsUpdateEnabled()) return InstalledVersion();
  return ReadVersion(Util::CVersion(environment_.programVersion ? environment_.programVersion() : Util::GetProgramVersion()));
}

bool WQYQApplication::IsYQApplication(boost::uuids::uuid uuid) { return UpgradableApplications::IsYQApplication(uuid); }
