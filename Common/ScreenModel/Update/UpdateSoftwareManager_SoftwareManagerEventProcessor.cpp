// The update-now model's handlers of the software manager's events.
#include "ScreenModel/Update/CKP4UpdateNowScreenModel.h"
#include "ScreenModel/Update/UpdateNowLog.h"
#include "Utils/Logging/Log.h"

#include <boost/uuid/uuid_io.hpp>

#include <sstream>

namespace {

void EventRecord(const char* text) {
  if (Util::IsLoggingEnabled()) Util::Log(text, true, Util::LogDefault);
}

}  // namespace

// Opens an install run as action 1 with return code 0, which is unfinished.
void CKP4UpdateNowScreenModel::OnSoftwareManager_StartInstallAllEvent() {
  YQ_UPDATE_NOW_TRACE("OnSoftwareManager_StartInstallAllEvent");
  EventRecord("Event: InstallAll");
  softwareManagerState.SetAction(1, true);
  softwareManagerState.SetReturnCode(0);
  // SetAction resets only when the action changes. After an earlier install the action is already
  // 1, so without this call that run's errors would show up in the new one.
  softwareManagerState.ClearErrors();
}

// Errors collected during the run survive the finish, because setting action 1 again resets
// nothing. Return code 1 therefore means that the run ended, not that it succeeded.
void CKP4UpdateNowScreenModel::OnSoftwareManager_FinishInstallAllEvent(
    const WQKP4::SoftwareManager::Events::Structs::FinishInstallAll&) {
  YQ_UPDATE_NOW_TRACE("OnSoftwareManager_FinishInstallAllEvent");
  EventRecord("Event: InstallAll-FINISHED");
  softwareManagerState.SetAction(1, true);
  softwareManagerState.SetReturnCode(1);
}

void CKP4UpdateNowScreenModel::OnSoftwareManager_StartApplicationInstallEvent(
    const WQKP4::SoftwareManager::Events::Structs::StartApplicationInstall& payload) {
  softwareManagerState.SetAction(1, true);
  softwareManagerState.SetReturnCode(0);
  std::wostringstream text;
  text << payload.uuid;
  softwareManagerState.installingApplication = text.str();
}

// The return code stays 0 between two applications; FinishInstallAll is what marks the whole run
// finished.
void CKP4UpdateNowScreenModel::OnSoftwareManager_FinishApplicationInstallEvent() {
  softwareManagerState.SetAction(1, true);
  softwareManagerState.SetReturnCode(0);
  softwareManagerState.installingApplication.clear();
}

void CKP4UpdateNowScreenModel::OnSoftwareManager_StartReadingCurrentVersionEvent(
    const WQKP4::SoftwareManager::Events::Structs::StartReadingCurrentVersion& payload) {
  softwareManagerState.SetAction(2, true);
  softwareManagerState.SetReturnCode(0);
  softwareManagerState.readingApplication = payload.name;
}

// Unlike an application's install, a single version read counts as finished on its own, so the
// state may go from 1 back to 0 with the next read.
void CKP4UpdateNowScreenModel::OnSoftwareManager_FinishReadingCurrentVersionEvent() {
  softwareManagerState.SetAction(2, true);
  softwareManagerState.SetReturnCode(1);
  softwareManagerState.readingApplication.clear();
}

void CKP4UpdateNowScreenModel::OnSoftwareManager_InstallerNeededEvent() {
  YQ_UPDATE_NOW_TRACE("OnSoftwareManager_InstallerNeededEvent");
  EventRecord("Event: EvInstallerNeeded");
  softwareManagerState.SetAction(1, true);
  softwareManagerState.SetReturnCode(0);
  // The flag lives in the update manager's state although the software manager raised the event.
  // It is a plain field, so the change has to be reported by hand.
  updateSoftwareManagerState.isInstallerNeeded = true;
  updateSoftwareManagerState.Notify();
}

void CKP4UpdateNowScreenModel::OnSoftwareManager_ErrorInstallYQApplicationEvent(
    const WQKP4::SoftwareManager::Events::Structs::ErrorInstallYQApplication& payload) {
  YQ_UPDATE_NOW_TRACE("OnSoftwareManager_ErrorInstallYQApplicationEvent");
  if (Util::IsLoggingEnabled()) Util::Log(L"Error:" + payload.message, true, Util::LogDefault);
  softwareManagerState.SetAction(1, true);
  softwareManagerState.SetReturnCode(0);
  // Added after SetAction, whose reset on a change from action 2 to 1 would otherwise wipe the new
  // error.
  softwareManagerState.AddError(payload.message);
}
