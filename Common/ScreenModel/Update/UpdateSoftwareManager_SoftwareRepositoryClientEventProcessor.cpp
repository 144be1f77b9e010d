// The update-now model's handlers of the update service client's events, and the callbacks the
// model hands to the update manager's strategies.
#include "ScreenModel/Update/CKP4UpdateNowScreenModel.h"
#include "ScreenModel/Update/UpdateNowLog.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"

#include <boost/uuid/uuid_io.hpp>

#include <climits>
#include <cmath>
#include <iterator>
#include <sstream>

namespace {

using ModelLock = Util::TSynch<CSynchModuleEventListener>::ScopedLock;

// Truncated toward zero and never above 99 while downloading; a value that is no number or
// below the int range is taken as the bound nearest to it.
int DownloadPercentOf(double percent) {
  // A NaN fails both comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(percent)) return 0;
  // Also catches values too large for an int, infinity included. For example 42.9 gives 42, while
  // 99.7 and 100 both give 99.
  if (percent >= CKP4UpdateNowScreenModel::kMaxDownloadPercent) return CKP4UpdateNowScreenModel::kMaxDownloadPercent;
  if (percent <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(percent);
}

std::wstring UuidText(const boost::uuids::uuid& uuid) {
  std::wostringstream text;
  text << uuid;
  return text.str();
}

}  // namespace

void CKP4UpdateNowScreenModel::OnSoftwareRepositoryClient_StartDownloadUpdateEvent() {
  YQ_UPDATE_NOW_TRACE("OnSoftwareRepositoryClient_StartDownloadUpdateEvent", L"==EvStartDownloadUpdate==");
  updateServiceClientState.SetAction(2, true);
  updateServiceClientState.SetReturnCode(0);
  // Needed when one download follows another: the action is then 2 already and SetAction resets
  // nothing.
  updateServiceClientState.ClearErrors();
  downloadPercent = 0;
  // The byte count of a new download starts over. Old samples left in front of smaller counts
  // would make the calculator's unsigned growth wrap to a huge rate.
  rateCalculator.Clear();
}

void CKP4UpdateNowScreenModel::OnSoftwareRepositoryClient_StartApplicationDownloadUpdateEvent(
    const WQKP4::SoftwareRepositoryClient::Events::Structs::ApplicationUuid& payload) {
  YQ_UPDATE_NOW_TRACE("OnSoftwareRepositoryClient_StartApplicationDownloadUpdateEvent",
                      L"==EvStartApplicationDownloadUpdate==");
  updateServiceClientState.SetAction(2, true);
  updateServiceClientState.SetReturnCode(0);
  updateServiceClientState.applicationUuid = payload.uuid;
}

// Every report sets the action and return code again, so a progress report alone is enough to show
// a running download.
void CKP4UpdateNowScreenModel::OnSoftwareRepositoryClient_ProgressDownloadUpdateEvent(
    const WQKP4::SoftwareRepositoryClient::Events::Structs::ProgressDownloadUpdate& payload) {
  updateServiceClientState.SetAction(2, true);
  updateServiceClientState.SetReturnCode(0);
  downloadPercent = DownloadPercentOf(payload.percent);
  if (Util::IsLoggingEnabled()) {
    Util::Log(L"Download Progres: [" + std::to_wstring(downloadPercent) + L"][" + std::to_wstring(payload.downloaded) +
                  L"]",
              true, Util::LogDefault);
  }
  // The sample carries the time at which the report is handled here. Reports 5 ms apart with 4096
  // more bytes each give 4096 * 1000 / 5 = 819200 bytes per second.
  rateCalculator.AddSample(sources_.clockMs(), static_cast<std::int64_t>(payload.downloaded));
}

// One application is done but the download goes on, so the return code stays 0 and just the
// application's id is cleared.
void CKP4UpdateNowScreenModel::OnSoftwareRepositoryClient_FinishApplicationDownloadUpdateEvent() {
  YQ_UPDATE_NOW_TRACE("OnSoftwareRepositoryClient_FinishApplicationDownloadUpdateEvent",
                      L"==EvFinishApplicationDownloadUpdate==");
  updateServiceClientState.SetAction(2, true);
  updateServiceClientState.SetReturnCode(0);
  updateServiceClientState.applicationUuid.clear();
}

void CKP4UpdateNowScreenModel::OnSoftwareRepositoryClient_FinishDownloadUpdateEvent() {
  YQ_UPDATE_NOW_TRACE("OnSoftwareRepositoryClient_FinishDownloadUpdateEvent", L"==EvFinishDownloadUpdate==");
  updateServiceClientState.SetAction(2, true);
  updateServiceClientState.SetReturnCode(1);
  // A finished download shows 99 as well, even if no progress report came; completion is told by
  // return code 1, not by the percentage.
  downloadPercent = kMaxDownloadPercent;
  // The downloaded parts are in the repository now; an application it does not know keeps the
  // record the update manager delivered.
  if (sources_.storedApplication) {
    for (auto entry = applications.begin(); entry != applications.end();) {
      const boost::shared_ptr<Application> stored = sources_.storedApplication(UuidText(entry->second.GetUUID()));
      if (!stored) {
        ++entry;
        continue;
      }
      // Copied before the erase, which destroys the element that holds the key.
      const std::wstring key = entry->first;
      const auto next = applications.erase(entry);
      // The stored record goes in under the same key, right before the following element, and the
      // loop then steps past it, so no entry is looked up twice.
      entry = std::next(applications.emplace_hint(next, key, *stored));
    }
  }
  // Runs last, when the map already holds the repository's records, and still under the lock that
  // the caller of this handler holds.
  CheckSpace();
}

// An error leaves the download unfinished (return code 0). The state keeps the text widened for
// the screens, while the log gets it as it came.
void CKP4UpdateNowScreenModel::OnSoftwareRepositoryClient_ErrorDownloadUpdateEvent(
    const WQKP4::SoftwareRepositoryClient::Events::Structs::ErrorDownloadUpdate& payload) {
  updateServiceClientState.SetAction(2, true);
  updateServiceClientState.SetReturnCode(0);
  updateServiceClientState.AddError(Util::Utf8ToWide(payload.text));
  YQ_UPDATE_NOW_TRACE_NARROW("OnSoftwareRepositoryClient_ErrorDownloadUpdateEvent", payload.text);
}

// Runs as a strategy callback and not through the hub, so nobody has taken the lock for it.
// Retrieving is action 1 of this state, downloading is action 2.
void CKP4UpdateNowScreenModel::OnSoftwareRepositoryClient_StartRetrievingUpdateInfoEvent() {
  ModelLock lock(*this);
  YQ_UPDATE_NOW_TRACE("OnSoftwareRepositoryClient_StartRetrievingUpdateInfoEvent");
  updateServiceClientState.SetAction(1, true);
  updateServiceClientState.SetReturnCode(0);
  updateServiceClientState.ClearErrors();
}

void CKP4UpdateNowScreenModel::OnSoftwareRepositoryClient_EvErrorRetrievingUpdateInfoEvent(
    const std::vector<std::string>& errors) {
  ModelLock lock(*this);
  updateServiceClientState.SetAction(1, true);
  updateServiceClientState.SetReturnCode(0);
  // One call may bring several errors, and each becomes its own entry and log record. They add to
  // those already held for this action; an empty list just marks the action as unfinished.
  for (const std::string& error : errors) {
    updateServiceClientState.AddError(Util::Utf8ToWide(error));
    YQ_UPDATE_NOW_TRACE_NARROW("OnSoftwareRepositoryClient_EvErrorRetrievingUpdateInfoEvent", error);
  }
}

// Errors reported while retrieving stay in the state, since the action does not change here.
void CKP4UpdateNowScreenModel::OnSoftwareRepositoryClient_FinishRetrievingUpdateInfoEvent() {
  ModelLock lock(*this);
  updateServiceClientState.SetAction(1, true);
  updateServiceClientState.SetReturnCode(1);
}

// Replaces the whole offer: applications missing from the new list disappear, and an empty list
// leaves an empty map that still counts as arrived.
void CKP4UpdateNowScreenModel::OnApplicationsReceived(const ApplicationList& list) {
  ModelLock lock(*this);
  applications.clear();
  for (const boost::shared_ptr<Application>& record : list) {
    if (!record) continue;
    const std::wstring key = UuidText(record->GetUUID());
    // emplace keeps an existing element, so the erase lets the last of two records with the same
    // id win.
    applications.erase(key);
    applications.emplace(key, *record);
  }
  applicationsState = 1;
  // No module state changes here, so no change report runs and the flag must be cleared directly
  // for the screens to notice the list.
  isRead = false;
}
