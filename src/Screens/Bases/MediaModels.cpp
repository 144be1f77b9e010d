/*
 * The storage is chosen anew on each call, so a program storage set later takes over.
 */
#include "Screens/Bases/MediaModels.h"

#include "ScreenModel/Core/ModelStorageSlot.h"
#include "ScreenModel/Core/OwnModelStorage.h"

namespace MediaScreens {

ModelStorage& GetMediaModelStorage() {
  if (ModelStorage* storage = GetModelStorage()) return *storage;
  return GetOwnModelStorage();
}

}  // namespace MediaScreens
