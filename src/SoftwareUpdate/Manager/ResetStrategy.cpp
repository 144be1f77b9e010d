#include "SoftwareUpdate/Manager/ResetStrategy.h"

#include "SoftwareUpdate/Manager/SoftwareManagerEvents.h"

namespace Modules {
namespace UpdateSoftware {
namespace Strategies {

namespace UEv = WQKP4::UpdateManager::Events;

ResetStrategy::ResetStrategy(WQKP4SoftwareManager& software, ResetFinishedCallback finished)
    : software_(software), finished_(std::move(finished)) {
  if (CoreEventHub* hub = software_.GetEnvironment().hub) hub->Publish(UEv::StartResetEvent{});
}

ResetStrategy::~ResetStrategy() {
  if (CoreEventHub* hub = software_.GetEnvironment().hub) hub->Publish(UEv::FinishResetEvent{});
}

void ResetStrategy::Execute() {
  software_.RemoveAllVersions();
  const WQKP4::SoftwareManager::ApplicationList installed = software_.GetApplications(true);
  if (finished_) finished_(installed);
}

}  // namespace Strategies
}  // namespace UpdateSoftware
}  // namespace Modules
