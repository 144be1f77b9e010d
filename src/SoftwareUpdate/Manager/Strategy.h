#pragma once
// The base of the update strategies that work over a set of applications: the application map
// of the request, the cancel state, and the steps the manual update strings together (read the
// installed applications, check power and room, tell whether every update is in the
// repository, download what is missing, clean the repository).

#include "SoftwareUpdate/Manager/WQKP4SoftwareManager.h"
#include "SoftwareUpdate/Service/IStrategy.h"
#include "Utils/FileSystem/Directory.h"
#include "Utils/Threads/Cancellable.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace Modules {
namespace UpdateSoftware {

// What the strategies take besides the software manager (whose environment gives the settings,
// the card, free space and the data folder).
struct StrategyEnvironment {
  // The program always sets it. Unset, the strategies store and read nothing, and the update
  // manager refuses a reset.
  WQKP4SoftwareManager* software = nullptr;
  // UpdateServiceHelper::ApplyUpdateInfo: the Internet request's error texts.
  std::function<std::vector<std::string>(const WQKP4::SoftwareManager::ApplicationList& installed)> applyUpdateInfo;
  // UpdateServiceHelper::DownloadApplications.
  std::function<void(const WQKP4::SoftwareManager::ApplicationList& applications, std::function<bool()> cancel,
                     const Util::FileSystem::Directory& repository)>
      downloadApplications;
  // WQPowerBoard::IsPowerSufficient.
  std::function<bool()> powerSufficient;
  // SystemState::SetParameter.
  std::function<void(int id, int value)> setParameter;
  // SURVEY::IsSurveyActive.
  std::function<bool()> surveyActive;
  // Asks the program to quit (the GUI command queue in the program, a recorder in tests).
  std::function<void()> quit;
  // How long a question of the manual update waits for its answer (no answer then counts as "no").
  // The program leaves it at its default: a question waits until the user answers it.
  std::chrono::milliseconds answerTimeout{std::chrono::milliseconds::max()};
};

struct SpaceCheckResult {
  bool repoOnSdCard = false;
  bool allOnNand = false;
  bool backupOnSdCard = false;
  bool powerOk = false;
  bool storageCardPresent = false;
  bool destinationFitsNand = false;
};

constexpr int kUpdateCountParameter = 24;

class Strategy : public virtual Util::StrategyPattern::IStrategy, public Util::StrategyPattern::Cancellable {
 public:
  explicit Strategy(StrategyEnvironment environment);
  ~Strategy() override;

  void SetApplications(const WQKP4::SoftwareManager::ApplicationMap& applications);

  // Each strategy says what a cancel does at once (Cancel calls it after setting the flag).
  void OnCancel() override = 0;
  virtual void ResetAfterCancel();
  virtual void ReadApplications();
  // The reserves are 10240 bytes on the card and 5120 on the internal memory; a volume whose
  // free space cannot be read counts all ones minus its reserve, so it never blocks an update.
  virtual SpaceCheckResult& CheckSpace(SpaceCheckResult& result);
  virtual bool AreUpdatesReady();
  virtual void DownloadUpdates(const Util::FileSystem::Directory& repository);
  virtual void CleanUpRepository();

  // The total size of the files below the data folder that the backup takes.
  std::uint64_t GetDataFilesSize() const;

 protected:
  const WQKP4::SoftwareManager::ApplicationMap& GetApplications() const { return applications_; }
  // The files themselves, with the "Collected files" and "Files for backuping" logs.
  std::vector<std::wstring> GetDataFilesForBackup() const;
  const StrategyEnvironment& Environment() const { return environment_; }
  WQKP4::SoftwareManager::ApplicationList UpdatesToDownload() const;

 private:
  StrategyEnvironment environment_;
  WQKP4::SoftwareManager::ApplicationMap applications_;
};

// Sets the system-state parameter 24 to the number of applications with an update waiting.
void ReportUpdateCount(const StrategyEnvironment& environment, const WQKP4::SoftwareManager::ApplicationMap& applications);
// True when the path holds "UpdateService" or "HelpDesk" (with their case).
bool IsExcludedFromBackup(const std::wstring& path);

// The map of applications keyed by their id text; a later one with the same id replaces an earlier.
WQKP4::SoftwareManager::ApplicationMap ToApplicationMap(const WQKP4::SoftwareManager::ApplicationList& list);

}  // namespace UpdateSoftware
}  // namespace Modules
