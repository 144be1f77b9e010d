#pragma once
// A screen behind one screen model of the program's storage: building the screen, and each
// activation of it, makes the model the manager's current one (its Apply answers the bottom
// line's "Apply"); the model is activated
// before the screen and deactivated after it. Leaving a screen does not take its model from the
// manager: the screen that follows may share the model (a filter and its code filter), and the
// manager drops the current model itself before it builds the next screen; the storage keeps
// every model until shutdown, after the manager.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenModel/Core/ProgramModel.h"

template <class Model, class Base = CKP4BaseScreen>
class BaseScreenWithModel : public Base {
 public:
  explicit BaseScreenWithModel(const ScreenCreateArgs& args)
      : Base(args), model_(SCREEN_MODEL::GetScreenModel<Model>(GetScreenModelPool())) {
    if (CKP4ScreenManager* manager = CKP4ScreenManager::Instance()) manager->SetCurrentModel(model_);
  }

  void OnActivate() override {
    // A screen taken back from the cache is not built again: it names its model to the manager
    // each time it becomes current.
    if (CKP4ScreenManager* manager = CKP4ScreenManager::Instance()) manager->SetCurrentModel(model_);
    model_->Activate();
    Base::OnActivate();
  }
  void OnDeactivate() override {
    Base::OnDeactivate();
    model_->Deactivate();
  }

  Model& GetModel() const { return *model_; }

 private:
  Model* model_;
};
