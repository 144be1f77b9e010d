#include "SoftwareUpdate/Manager/WQKP4UpdateManager.h"

#include <mutex>
#include <thread>

namespace Modules {
namespace UpdateSoftware {

WQKP4UpdateManager::WQKP4UpdateManager(StrategyEnvironment environment, Util::CommandHandler::Clock clock)
    : ServiceClient<WQKP4UpdateManager>("CmdHnd_UpdateMng", std::move(clock)),
      environment_(std::move(environment)) {}

WQKP4UpdateManager::~WQKP4UpdateManager() = default;

int WQKP4UpdateManager::CheckForUpdate(CheckForUpdateCallbacks callbacks, CheckForUpdateResultCallback result) {
  if (!TryBeginRequest()) return kRefused;
  auto strategy = boost::make_shared<CheckForUpdateStrategy_v2>(environment_, std::move(callbacks), std::move(result));
  return StartStrategy(kCheckForUpdate, strategy);
}

int WQKP4UpdateManager::StartManualUpdate(const WQKP4::SoftwareManager::ApplicationMap& applications,
                                          ManualStrategy::ManualUpdateFinishedCallback finished) {
  if (!TryBeginRequest()) return kRefused;
  auto strategy = boost::make_shared<ManualStrategy::UpdateStrategy>(environment_, std::move(finished));
  strategy->SetApplications(applications);
  {
    std::lock_guard<std::mutex> guard(manualLock_);
    manual_ = strategy;
  }
  boost::shared_ptr<Util::StrategyPattern::ICancellable> cancellable = strategy;
  return StartStrategy(kManualUpdate, strategy, cancellable);
}

int WQKP4UpdateManager::Reset(Strategies::ResetFinishedCallback finished) {
  // The reset works on the software manager itself; without one there is nothing to reset.
  if (environment_.software == nullptr || !TryBeginRequest()) return kRefused;
  auto strategy = boost::make_shared<Strategies::ResetStrategy>(*environment_.software, std::move(finished));
  return StartStrategy(kReset, strategy);
}

void WQKP4UpdateManager::ExecuteStrategy() {
  // The strategy ends with its run: its destructor raises its finishing event.
  boost::shared_ptr<Util::StrategyPattern::IStrategy> strategy = TakeStrategy();
  if (strategy) strategy->Execute();
}

bool WQKP4UpdateManager::Close(std::chrono::milliseconds bound) {
  SetClosing();
  OnClosing();
  // A running download or installation is left to end by itself; only one that outlives the
  // bound is cancelled. A question still open then can never be answered (the screens close
  // with the program), and the update thread would hold the shutdown for ever.
  const auto deadline = std::chrono::steady_clock::now() + bound;
  while (IsBusy() || !GetCommandHandler().IsIdle()) {
    if (std::chrono::steady_clock::now() >= deadline) {
      CancelCurrent();
      boost::shared_ptr<ManualStrategy::UpdateStrategy> manual;
      {
        std::lock_guard<std::mutex> guard(manualLock_);
        manual = manual_.lock();
      }
      if (manual) manual->Abandon();
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace UpdateSoftware
}  // namespace Modules
