#pragma once
// The software manager: which installable applications the repository holds and what of them
// is installed, how much room an update needs and whether it fits, removal of stored versions,
// and the installation run, which ends by starting the external installer for what the running
// program cannot install itself. It has no thread of its own; its callers' threads run it.

#include "Upgradable/WQKP4CUpgradable.h"
#include "Core/Events/CoreEventHub.h"
#include "SoftwareUpdate/Applications/ApplicationKinds.h"
#include "SoftwareUpdate/Manager/InstallerArguments.h"
#include "SoftwareUpdate/Manager/SoftwareManagerEnvironment.h"
#include "SoftwareUpdate/Repository/ApplicationEntities.h"

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace WQKP4 {
namespace SoftwareManager {

// Orders wide texts code unit by code unit as unsigned 16-bit UTF-16 values, as the device's
// wide strings compare; a proper prefix comes first. A character beyond U+FFFF counts as its
// surrogate pair, so it sorts before U+E000..U+FFFF where a 32-bit wchar_t would put it after.
struct Utf16Less {
  bool operator()(const std::wstring& left, const std::wstring& right) const;
};

// Applications keyed by their id as lower-case text.
using ApplicationMap = std::map<std::wstring, WQDom::DomainModelNS::ApplicationNS::Application, Utf16Less>;
using ApplicationList = std::vector<boost::shared_ptr<WQDom::DomainModelNS::ApplicationNS::Application>>;

struct SizeRecord {
  std::uint64_t DestinationSize = 0;
  std::uint64_t RepoSize = 0;
  bool operator==(const SizeRecord& other) const {
    return DestinationSize == other.DestinationSize && RepoSize == other.RepoSize;
  }
};

enum InstallerTarget : std::uint32_t {
  PowerBoard = 2,
  WindowsCE = 4,
  YQApplication = 8,
  UHFModem = 16,
  ComBoard = 32,
};

extern const char* const kLocalStorageSettingId;  // "Stng/Support/UpdateFirmware/LocalStorage"
extern const char* const kCommPowerSettingId;     // "Stng/Common/Power/Comm"
// "Stng/Common/Power/" UHF, GSM_GPRS, WiFi, BT, BT_WF: saved before the board goes off.
extern const char* const kRadioPowerSettingIds[5];

}  // namespace SoftwareManager
}  // namespace WQKP4

class WQKP4SoftwareManager {
 public:
  using Environment = WQKP4::SoftwareManager::SoftwareManagerEnvironment;
  using Application = WQDom::DomainModelNS::ApplicationNS::Application;
  using ApplicationMap = WQKP4::SoftwareManager::ApplicationMap;
  using ApplicationList = WQKP4::SoftwareManager::ApplicationList;
  using SizeRecord = WQKP4::SoftwareManager::SizeRecord;

  explicit WQKP4SoftwareManager(Environment environment);
  WQKP4SoftwareManager(const WQKP4SoftwareManager&) = delete;
  WQKP4SoftwareManager& operator=(const WQKP4SoftwareManager&) = delete;

  // Queries and repository operations.
  ApplicationList GetApplications(bool readCurrentVersions);
  SizeRecord GetApplicationRequiredSize(const Application& record);
  SizeRecord GetRequiredSize(const ApplicationMap& applications);
  // The bytes missing on the volumes the update goes to; nothing is missing on a volume whose
  // free space cannot be read.
  SizeRecord GetNotEnoughSize(const ApplicationMap& applications);
  int CountUpdatable(const ApplicationMap& applications);
  bool HasUpdates(const ApplicationMap& applications) { return CountUpdatable(applications) > 0; }
  // Removes the stored versions equal to the installed ones, then reloads the repository.
  void RemoveInstalledVersions(const ApplicationMap& applications);
  void RemoveAllVersions();
  void ClearInstallList() { installList_.clear(); }

  // The installation: picks the applications with a ready update, then installs them kind by
  // kind. 1 when the external installer started (the program must quit), else 0.
  int InstallUpdates(const ApplicationMap& applications);
  int InstallRun();

  // The steps of a run.
  void doInstallApplication(const Application& record);
  void doInstallYQApplication(const Application& record);
  void doInstallPowerBoardFW();
  void AddInstallerTarget(std::uint32_t target);
  bool PowerOffComBoard();
  void SavePowerSettings();
  // Writes back only what a power-off saved.
  void RestorePowerSettings();
  // The installer of the application's newest stored version, when that part verifies now.
  std::wstring GetInstallerPath(const std::wstring& uuidText);
  // False when no target was set; otherwise true, with installerStarted telling whether the
  // installer signalled its start in time.
  bool RunInstaller(bool& installerStarted);

  const WQKP4::SoftwareManager::InstallerArguments& Arguments() const { return arguments_; }
  std::uint32_t InstallerTargets() const { return targets_; }
  const std::vector<Application>& InstallList() const { return installList_; }
  const Environment& GetEnvironment() const { return environment_; }

 private:
  template <class Event>
  void Raise(const Event& event) {
    if (environment_.hub != nullptr) environment_.hub->Publish(event);
  }
  // The installer's own failures have their log lines already; the others are logged here.
  void RaiseError(const std::wstring& message, bool log = true);
  // Checks the record's newest part once more just before its step; a failure is raised.
  bool VerifyForInstall(const Application& record);
  bool WaitForReceiver();
  bool IsComBoardOn();
  // After an installer that did not start: the board back on, the resume mode undone.
  void UndoInstallerPower();
  std::wstring FindInstaller(const std::wstring& uuidText, std::string* md5);
  std::wstring ApplicationUuidOf(const std::function<std::shared_ptr<WQKP4IUpgradable>()>& factory);
  bool StartInstaller(const std::wstring& path, const std::string& md5);

  Environment environment_;
  std::vector<Application> installList_;
  std::uint32_t targets_ = 0;
  WQKP4::SoftwareManager::InstallerArguments arguments_;
  bool savedSwitches_[5] = {false, false, false, false, false};
  bool switchesSaved_ = false;
  bool resumeModeSet_ = false;
  bool comBoardSwitchedOff_ = false;
};
