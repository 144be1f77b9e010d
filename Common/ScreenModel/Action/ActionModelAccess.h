#pragma once
// The action screen's model, shared by the screen, its tiles, their commands and the delayed
// start: the one of the program's model storage (created on first use), or of the storage a test
// installed.

class ModelStorage;

namespace SCREEN_MODEL {
class CActionScreenModel;
}

namespace ActionScreen {

// Null without a model storage.
SCREEN_MODEL::CActionScreenModel* GetActionModel();
ModelStorage* GetActionModelStorage();
// Null restores the program's storage.
void SetActionModelStorage(ModelStorage* storage);

}  // namespace ActionScreen
