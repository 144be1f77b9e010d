#pragma once
// The check for updates: reads the installed versions, brings the repository in line with what
// the update service or an update folder offers, drops the stored versions that are installed
// already, publishes the number of applications with an update waiting (system-state parameter
// 24) and hands the caller the list. It downloads and installs nothing.

#include "SoftwareUpdate/Manager/Strategy.h"

#include <functional>
#include <string>
#include <vector>

namespace Modules {
namespace UpdateSoftware {

struct CheckForUpdateCallbacks {
  std::function<void(const std::vector<std::string>& errors)> OnErrors;
  std::function<void()> OnRequestStarted;
  std::function<void()> OnRequestFinished;
};
// The update screens' name for the same set.
using UpdateInfoHandlers = CheckForUpdateCallbacks;

using CheckForUpdateResultCallback = std::function<void(const WQKP4::SoftwareManager::ApplicationList& applications)>;

class CheckForUpdateStrategy_v2 : public virtual Util::StrategyPattern::IStrategy {
 public:
  // Raises StartCheckForUpdateEvent; the destructor raises FinishCheckForUpdateEvent.
  CheckForUpdateStrategy_v2(StrategyEnvironment environment, CheckForUpdateCallbacks callbacks,
                            CheckForUpdateResultCallback result);
  ~CheckForUpdateStrategy_v2() override;

  void Execute() override;

 private:
  CoreEventHub* Hub() const;

  StrategyEnvironment environment_;
  CheckForUpdateCallbacks callbacks_;
  CheckForUpdateResultCallback result_;
};

}  // namespace UpdateSoftware
}  // namespace Modules
