#pragma once
// What the upgradable applications take from the rest of the program: the repository, the
// on/off settings, the device kind, the program's version and the trust policy for parts. The
// program fills it from the core registry; tests fill it with their own objects.

#include "Upgradable/WQKP4CUpgradable.h"
#include "SoftwareUpdate/Repository/KP4DomainModel.h"
#include "SoftwareUpdate/Repository/PartTrustPolicy.h"

#include <functional>
#include <string>

namespace UpgradableApplications {

struct ApplicationEnvironment {
  WQDom::DomainModelNS::ApplicationNS::IKP4DomainModel* repository = nullptr;
  // Boolean settings by id ("on" is true); unset reads as off.
  std::function<bool(const char* id)> settingOn;
  // GetDeviceKind; unset reads as 0 (no known kind).
  std::function<int()> deviceKind;
  // Util::GetProgramVersion when unset.
  std::function<std::wstring()> programVersion;
  WQDom::DomainModelNS::ApplicationNS::PartTrustPolicy trust =
      WQDom::DomainModelNS::ApplicationNS::PartTrustPolicy::FromSettings();

  bool IsOn(const char* id) const { return settingOn && settingOn(id); }
  int DeviceKind() const { return deviceKind ? deviceKind() : 0; }
};

inline InstalledVersion ReadVersion(const Util::CVersion& version) { return InstalledVersion::Of(version); }

// The update switches of the seven kinds.
extern const char* const kGeoDataSettingId;        // "Stng/Support/UpdateFirmware/GeoData"
extern const char* const kYQApplicationSettingId;  // "Stng/Support/UpdateFirmware/YQApplication"
extern const char* const kPowerBoardSettingId;     // "Stng/Support/UpdateFirmware/PowerBoardFirmware"
extern const char* const kComBoardSettingId;       // "Stng/Support/UpdateFirmware/ComBoardFirmware"
extern const char* const kUhfModemSettingId;       // "Stng/Support/UpdateFirmware/UHFModemFirmware"
extern const char* const kWindowsCESettingId;      // "Stng/Support/UpdateFirmware/WindowsCE"

}  // namespace UpgradableApplications
