#pragma once
// The update-now screen's Update and Cancel: each command disables the buttons first and then
// starts its request of the model; the request's answer is not used, the next refresh shows the
// model's state.

#include <functional>

#include "GuiKit/Commands/CGUICommand.h"

class CKP4UpdateNowScreenModel;

class UpdateNowScreenController {
 public:
  UpdateNowScreenController(std::function<void()> disableButtons, CKP4UpdateNowScreenModel& model);

  CGUICommandPtr MakeUpdateCommand();
  CGUICommandPtr MakeCancelCommand();
  void OnUpdate();
  void OnCancel();
  // Reset only on external power; without it the buttons come back at the next refresh.
  void OnReset();

 private:
  std::function<void()> disableButtons_;
  CKP4UpdateNowScreenModel& model_;
};
