#pragma once
// The update manager: one request at a time (manual update, check for updates, reset), each run as a strategy
// on its own command-handler thread "CmdHnd_UpdateMng". Requests return at once: 0 queued,
// 1 refused (another request runs, or the manager is closing).

#include "SoftwareUpdate/Manager/CheckForUpdateStrategy_v2.h"
#include "SoftwareUpdate/Manager/ManualUpdateStrategy.h"
#include "SoftwareUpdate/Manager/ResetStrategy.h"
#include "SoftwareUpdate/Manager/Strategy.h"
#include "SoftwareUpdate/Service/ServiceClient.h"

#include <boost/weak_ptr.hpp>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <utility>

namespace Modules {
namespace UpdateSoftware {
class WQKP4UpdateManager;
}
}  // namespace Modules

template <>
struct ServiceClient_traits<Modules::UpdateSoftware::WQKP4UpdateManager> {
  static constexpr int kModuleType = kUpdateManagerModuleType;
  enum TE_EventCode { NotEnoughSpace = 10 };
};

namespace Modules {
namespace UpdateSoftware {

class WQKP4UpdateManager : public ServiceClient<WQKP4UpdateManager>, public Util::StrategyPattern::ICancellable {
 public:
  enum RequestCode { kManualUpdate = 1, kCheckForUpdate = 2, kReset = 3 };

  class EvNotEnoughSpace : public Templ_ModuleEvent<10> {
   public:
    std::wstring text;
    std::uint64_t bytes = 0;
  };

  explicit WQKP4UpdateManager(StrategyEnvironment environment, Util::CommandHandler::Clock clock = nullptr);
  ~WQKP4UpdateManager() override;

  int CheckForUpdate(CheckForUpdateCallbacks callbacks, CheckForUpdateResultCallback result);
  int StartManualUpdate(const WQKP4::SoftwareManager::ApplicationMap& applications,
                        ManualStrategy::ManualUpdateFinishedCallback finished);
  int Reset(Strategies::ResetFinishedCallback finished);
  // Cancels the running cancellable request; nothing else.
  void Cancel() override { CancelCurrent(); }

  // Refuses every later request and waits at most the bound for the running one to end; one that
  // still runs then is cancelled, its open question answered "no", and the result is false.
  bool Close(std::chrono::milliseconds bound);

 protected:
  void ExecuteStrategy() override;

 private:
  StrategyEnvironment environment_;
  std::mutex manualLock_;
  boost::weak_ptr<ManualStrategy::UpdateStrategy> manual_;
};

}  // namespace UpdateSoftware
}  // namespace Modules
