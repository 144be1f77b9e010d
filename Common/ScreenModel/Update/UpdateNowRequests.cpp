// The requests of the update screens, under the names the screens use.

#include "ScreenModel/Update/CKP4UpdateNowScreenModel.h"

void CKP4UpdateNowScreenModel::CheckForUpdates() { StartCheckForUpdate(); }

int CKP4UpdateNowScreenModel::UpdateNow() { return StartManualUpdate(); }

int CKP4UpdateNowScreenModel::Reset() { return StartReset(); }

void CKP4UpdateNowScreenModel::CancelUpdate() {
  if (sources_.updateManager) sources_.updateManager->Cancel();
}

bool CKP4UpdateNowScreenModel::IsRequestRunning() const {
  Modules::UpdateSoftware::WQKP4UpdateManager* manager = sources_.updateManager;
  // The request's last event is raised before the manager lets it go.
  return manager && (manager->IsBusy() || !manager->GetCommandHandler().IsIdle());
}
