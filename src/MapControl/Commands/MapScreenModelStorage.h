#pragma once
// Where the map-screen commands find the screen models they prepare (the all-points model, the
// map model): the program's model storage unless a test installed another. GUI thread.

#include <functional>

class ModelStorage;

namespace Commands {

using ModelStorageSource = std::function<ModelStorage*()>;
// An empty source gives the program's storage back.
void SetMapScreenModelStorage(ModelStorageSource source);
// Null when there is none (the commands that need a model then do nothing).
ModelStorage* GetMapScreenModelStorage();

}  // namespace Commands
