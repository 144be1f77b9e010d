// The requests of the update screens, under the names the screens use.

#include "ScreenModels/Update/CKP4UpdateNowScreenModel.h"

void CKP4UpdateNowScreenModel::CheckForUpdates() { StartCheckForUpdate(); }

int CKP4UpdateNowScreenModel::UpdateNow() { return StartManualUpdate(); }

int CKP4UpdateNowScreenModel::Reset() { return StartReset(); }

void CKP4UpdateNowScreenModel::CancelUpdate() {
  if (sources_.updateManager) sources_.updateManager->Cancel();
}
