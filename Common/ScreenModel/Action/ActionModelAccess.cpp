/*
 * Looks up the action screen's model afresh on each call, in the installed storage if there is one
 * and otherwise in the program's.
 */
#include "ScreenModel/Action/ActionModelAccess.h"

#include "ScreenModel/Action/CActionScreenModel.h"
#include "ScreenModel/Core/ModelAccess.h"
#include "ScreenModel/Core/ModelStorageSlot.h"

namespace ActionScreen {

namespace {
ModelStorage*& Installed() {
  static ModelStorage* storage = nullptr;
  return storage;
}
}  // namespace

ModelStorage* GetActionModelStorage() { return Installed() != nullptr ? Installed() : GetModelStorage(); }

// Only the pointer is kept, so the caller must keep the storage alive until another one or null
// replaces it.
void SetActionModelStorage(ModelStorage* storage) { Installed() = storage; }

SCREEN_MODEL::CActionScreenModel* GetActionModel() {
  ModelStorage* storage = GetActionModelStorage();
  return storage != nullptr ? SCREEN_MODEL::GetScreenModel<SCREEN_MODEL::CActionScreenModel>(*storage) : nullptr;
}

}  // namespace ActionScreen
