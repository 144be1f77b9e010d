/*
 * Keeps the source in one function-local static, built on first use, and asks it anew at each
 * call, so a replacement takes effect at once.
 */
#include "MapControl/Commands/MapScreenModelStorage.h"

#include "ScreenModel/Core/ModelStorageSlot.h"

namespace Commands {

namespace {

ModelStorageSource& Source() {
  static ModelStorageSource source;
  return source;
}

}  // namespace

void SetMapScreenModelStorage(ModelStorageSource source) { Source() = std::move(source); }

ModelStorage* GetMapScreenModelStorage() { return Source() ? Source()() : GetModelStorage(); }

}  // namespace Commands
