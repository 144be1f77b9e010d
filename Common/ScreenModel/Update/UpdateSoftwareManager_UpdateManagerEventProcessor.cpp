// The update-now model's handlers of the update manager's events.
#include "ScreenModel/Update/CKP4UpdateNowScreenModel.h"
#include "ScreenModel/Update/UpdateNowLog.h"

// This state uses action 1 for a check, 3 for a manual update and 4 for a reset. Starting one
// after another kind resets the state first; repeating the same kind does not.
void CKP4UpdateNowScreenModel::OnUpdateManager_StartCheckForUpdateEvent() {
  YQ_UPDATE_NOW_TRACE("OnUpdateManager_StartCheckForUpdateEvent");
  updateSoftwareManagerState.SetAction(1, true);
  updateSoftwareManagerState.SetReturnCode(0);
}

void CKP4UpdateNowScreenModel::OnUpdateManager_FinishCheckForUpdateEvent() {
  YQ_UPDATE_NOW_TRACE("OnUpdateManager_FinishCheckForUpdateEvent");
  updateSoftwareManagerState.SetAction(1, true);
  updateSoftwareManagerState.SetReturnCode(1);
  // A check that reached its end leaves no errors behind, unlike the other two module states,
  // which keep theirs at the finish.
  updateSoftwareManagerState.ClearErrors();
}

void CKP4UpdateNowScreenModel::OnUpdateManager_StartResetEvent() {
  YQ_UPDATE_NOW_TRACE("OnUpdateManager_StartResetEvent");
  updateSoftwareManagerState.SetAction(4, true);
  updateSoftwareManagerState.SetReturnCode(0);
}

void CKP4UpdateNowScreenModel::OnUpdateManager_FinishResetEvent() {
  YQ_UPDATE_NOW_TRACE("OnUpdateManager_FinishResetEvent");
  updateSoftwareManagerState.SetAction(4, true);
  updateSoftwareManagerState.SetReturnCode(1);
  updateSoftwareManagerState.ClearErrors();
}

void CKP4UpdateNowScreenModel::OnUpdateManager_StartManualUpdateEvent() {
  YQ_UPDATE_NOW_TRACE("OnUpdateManager_StartManualUpdateEvent");
  updateSoftwareManagerState.SetAction(3, true);
  updateSoftwareManagerState.SetReturnCode(0);
  // Set by hand because a second manual update in a row causes no reset, and the cancel progress
  // of the first would remain.
  updateSoftwareManagerState.manualUpdateState = 0;
  updateSoftwareManagerState.Notify();
}

void CKP4UpdateNowScreenModel::OnUpdateManager_FinishManualUpdateEvent() {
  YQ_UPDATE_NOW_TRACE("OnUpdateManager_FinishManualUpdateEvent");
  updateSoftwareManagerState.SetAction(3, true);
  updateSoftwareManagerState.SetReturnCode(1);
  updateSoftwareManagerState.ClearErrors();
  updateSoftwareManagerState.manualUpdateState = 0;
  updateSoftwareManagerState.Notify();
}

// A stop is not a finish: the return code stays 0, and the payload's code decides which field
// records it. Code 1 sets the stop request and leaves stopReason alone; 201, for example, is
// stored in stopReason and leaves the request flag alone.
void CKP4UpdateNowScreenModel::OnUpdateManager_StopManualUpdateEvent(
    const WQKP4::UpdateManager::Events::Structs::StopManualUpdate& payload) {
  YQ_UPDATE_NOW_TRACE("OnUpdateManager_StopManualUpdateEvent");
  // The stop belongs to the manual update whatever the state showed: no reset.
  updateSoftwareManagerState.SetAction(3, false);
  updateSoftwareManagerState.SetReturnCode(0);
  switch (payload.code) {
    case 1:
      updateSoftwareManagerState.isStopRequested = true;
      break;
    case 2:
    case 4:
    case 5:
    case 6:
    case 7:
    case 201:
    case 202:
    case 301:
    case 302:
      updateSoftwareManagerState.stopReason = payload.code;
      break;
    // Any other code, 3 for instance, changes neither field.
    default:
      break;
  }
}

// The three cancel handlers move manualUpdateState alone: 1 when cancel mode starts, 2 when it
// finishes, 3 when the cancel procedure starts. Action and return code keep describing the manual
// update itself.
void CKP4UpdateNowScreenModel::OnUpdateManager_StartCancelModeEvent() {
  YQ_UPDATE_NOW_TRACE("OnUpdateManager_StartCancelModeEvent");
  updateSoftwareManagerState.manualUpdateState = 1;
  updateSoftwareManagerState.Notify();
}

void CKP4UpdateNowScreenModel::OnUpdateManager_FinishCancelModeEvent() {
  YQ_UPDATE_NOW_TRACE("OnUpdateManager_FinishCancelModeEvent");
  updateSoftwareManagerState.manualUpdateState = 2;
  updateSoftwareManagerState.Notify();
}

void CKP4UpdateNowScreenModel::OnUpdateManager_StartCancelProcedureEvent() {
  YQ_UPDATE_NOW_TRACE("OnUpdateManager_StartCancelProcedureEvent");
  updateSoftwareManagerState.manualUpdateState = 3;
  updateSoftwareManagerState.Notify();
}

// The backup is tracked beside the current action, not as an action of its own: 1 once it starts,
// 2 once it has finished.
void CKP4UpdateNowScreenModel::OnUpdateManager_StartBackUpYqDataEvent() {
  YQ_UPDATE_NOW_TRACE("OnUpdateManager_StartBackUpYqDataEvent");
  updateSoftwareManagerState.backUpState = 1;
}

void CKP4UpdateNowScreenModel::OnUpdateManager_FinishBackUpYqDataEvent() {
  YQ_UPDATE_NOW_TRACE("OnUpdateManager_FinishBackUpYqDataEvent");
  updateSoftwareManagerState.backUpState = 2;
}
