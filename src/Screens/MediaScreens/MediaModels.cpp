/*
 * Returns the application's model storage when there is one, else the storage from
 * GetOwnModelStorage.
 */
#include "Screens/MediaScreens/MediaModels.h"

#include "Platform/AppRegistry/KP4AppRegistry.h"
#include "Platform/AppRegistry/OwnModelStorage.h"

namespace MediaScreens {

ModelStorage& GetMediaModelStorage() {
  if (ModelStorage* storage = GetModelStorage()) return *storage;
  return GetOwnModelStorage();
}

}  // namespace MediaScreens
