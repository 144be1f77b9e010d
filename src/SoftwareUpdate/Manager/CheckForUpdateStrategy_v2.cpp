#include "SoftwareUpdate/Manager/CheckForUpdateStrategy_v2.h"

#include "Core/Events/CoreEventHub.h"
#include "SoftwareUpdate/Manager/SoftwareManagerEvents.h"
#include "Utils/Generic/Enumerator.h"

#include <boost/make_shared.hpp>

namespace Modules {
namespace UpdateSoftware {

using WQKP4::SoftwareManager::ApplicationList;
using WQKP4::SoftwareManager::ApplicationMap;
namespace App = WQDom::DomainModelNS::ApplicationNS;
namespace UEv = WQKP4::UpdateManager::Events;

namespace {

// The update-enabled applications that also have a readable installed version, with that version.
ApplicationMap JoinInstalled(const ApplicationList& enabled, const ApplicationList& installed) {
  ApplicationMap map;
  Util::Enumerator<const ApplicationList> walk(enabled);
  for (walk.Reset(); !walk.IsEnd(); walk.MoveNext()) {
    const auto& application = walk.Current();
    Util::Enumerator<const ApplicationList> search(installed);
    for (search.Reset(); !search.IsEnd(); search.MoveNext()) {
      const auto& known = search.Current();
      if (known->GetUUID() != application->GetUUID()) continue;
      App::Application copy(*application);
      copy.SetCurrentVersion(known->GetCurrentVersion());
      const std::wstring key = App::UuidToText(application->GetUUID());
      map.erase(key);
      map.emplace(key, copy);
      break;
    }
  }
  return map;
}

}  // namespace

CheckForUpdateStrategy_v2::CheckForUpdateStrategy_v2(StrategyEnvironment environment, CheckForUpdateCallbacks callbacks,
                                                     CheckForUpdateResultCallback result)
    : environment_(std::move(environment)), callbacks_(std::move(callbacks)), result_(std::move(result)) {
  if (CoreEventHub* hub = Hub()) hub->Publish(UEv::StartCheckForUpdateEvent{});
}

CheckForUpdateStrategy_v2::~CheckForUpdateStrategy_v2() {
  if (CoreEventHub* hub = Hub()) hub->Publish(UEv::FinishCheckForUpdateEvent{});
}

CoreEventHub* CheckForUpdateStrategy_v2::Hub() const {
  return environment_.software ? environment_.software->GetEnvironment().hub : nullptr;
}

void CheckForUpdateStrategy_v2::Execute() {
  WQKP4SoftwareManager* software = environment_.software;
  const ApplicationList installed = software->GetApplications(true);
  if (callbacks_.OnRequestStarted) callbacks_.OnRequestStarted();
  const std::vector<std::string> errors =
      environment_.applyUpdateInfo ? environment_.applyUpdateInfo(installed) : std::vector<std::string>();
  if (!errors.empty() && callbacks_.OnErrors) callbacks_.OnErrors(errors);
  if (callbacks_.OnRequestFinished) callbacks_.OnRequestFinished();
  const ApplicationMap first = JoinInstalled(software->GetApplications(false), installed);
  software->RemoveInstalledVersions(first);
  const ApplicationMap second = JoinInstalled(software->GetApplications(false), installed);
  ReportUpdateCount(environment_, second);
  if (!result_) return;
  ApplicationList list;
  for (const auto& entry : second) list.push_back(boost::make_shared<App::Application>(entry.second));
  result_(list);
}

}  // namespace UpdateSoftware
}  // namespace Modules
