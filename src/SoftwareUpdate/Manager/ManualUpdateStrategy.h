#pragma once
// The manual update the user starts for the applications chosen on the update screen: checks
// (no survey, power, room), questions answered through the event hub, the backup of the data
// files to the storage card, the download passes, the installation, the finished delegate and,
// when the external installer takes over, the request to quit.

#include "SoftwareUpdate/Manager/Strategy.h"

#include <functional>
#include <mutex>
#include <string>

namespace Modules {
namespace UpdateSoftware {
namespace ManualStrategy {

using ManualUpdateFinishedCallback = std::function<void(const WQKP4::SoftwareManager::ApplicationList& applications)>;

extern const char* const kRetryDownloadSettingId;  // "Stng/Support/UpdateFirmware/RetryDownload"

class UpdateStrategy : public Strategy {
 public:
  UpdateStrategy(StrategyEnvironment environment, ManualUpdateFinishedCallback finished);

  void Execute() override;
  void OnCancel() override;

  // Raises the question and waits for its answer; a cancel leaves the question waiting.
  bool AskUser(int code);
  // The program's close: the open question, and every later one, is "no" at once, since no
  // screen is left to answer it.
  void Abandon();
  void RaiseStopManualUpdate(int code);
  // Replaces the previous backup by a copy of the data files; false when a copy failed.
  bool BackUpDataFiles();
  // "YQ Data/UpdateService" of the card or of the internal memory; empty (false) when neither fits.
  bool GetRepositoryDirectory(const SpaceCheckResult& result, Util::FileSystem::Directory& repository) const;

 private:
  CoreEventHub* Hub() const;
  template <class Event>
  void Raise(const Event& event) {
    if (CoreEventHub* hub = Hub()) hub->Publish(event);
  }

  ManualUpdateFinishedCallback finished_;
  // Answers the open question "no"; empty while none waits.
  std::mutex questionLock_;
  std::function<void()> dismissQuestion_;
  bool abandoned_ = false;
};

// The setting's number as atoi reads it: "N" allows N - 1 download passes, "Infinity" (or any
// text without a leading number) gives 0, passes until the updates are ready or the update is
// cancelled.
int DownloadAttempts(const std::wstring& setting);

}  // namespace ManualStrategy
}  // namespace UpdateSoftware
}  // namespace Modules
