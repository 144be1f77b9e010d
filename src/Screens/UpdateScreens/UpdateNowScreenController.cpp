#include "Screens/UpdateScreens/UpdateNowScreenController.h"

#include "Commands/DelegatedCommand.h"
#include "ScreenModel/Update/CKP4UpdateNowScreenModel.h"

UpdateNowScreenController::UpdateNowScreenController(std::function<void()> disableButtons,
                                                     CKP4UpdateNowScreenModel& model)
    : disableButtons_(std::move(disableButtons)), model_(model) {}

CGUICommandPtr UpdateNowScreenController::MakeUpdateCommand() {
  return CGUICommandPtr(new Commands::ObsoleteDelegatedCommand([this] { OnUpdate(); }));
}

CGUICommandPtr UpdateNowScreenController::MakeCancelCommand() {
  return CGUICommandPtr(new Commands::ObsoleteDelegatedCommand([this] { OnCancel(); }));
}

void UpdateNowScreenController::OnUpdate() {
  if (disableButtons_) disableButtons_();
  model_.UpdateNow();
}

void UpdateNowScreenController::OnCancel() {
  if (disableButtons_) disableButtons_();
  model_.CancelUpdate();
}

void UpdateNowScreenController::OnReset() {
  if (disableButtons_) disableButtons_();
  bool powered = false;
  {
    Util::TSynch<CSynchModuleEventListener>::ScopedLock lock(model_);
    model_.CheckExternalPower();
    powered = model_.isExternalPower;
  }
  if (powered) model_.Reset();
}
