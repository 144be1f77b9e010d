/*
 * Stores a verdict in the model found under the screen's id; with no screen, or no model for that
 * id, the verdict is dropped silently.
 */
#include "Screens/Diagnostics/Commands/CKP4TestCommandBase.h"

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Diagnostics/Models/CKP4LocalTestsModel.h"

namespace Diagnostics {
namespace {

void Record(CKP4BaseScreen* screen, int result) {
  if (!screen) return;
  if (CKP4LocalTestModelBase* model = CKP4LocalTestsModel::GetInstance().GetModel(screen->GetScreenId()))
    model->SetResult(result);
}

}  // namespace

void CKP4TestCommandOKBase::Do() { Record(GetScreen(), Passed); }

void CKP4TestCommandNotOKBase::Do() { Record(GetScreen(), Failed); }

}  // namespace Diagnostics
