#include "Screens/MediaScreens/MediaModels.h"

#include "Platform/AppRegistry/KP4AppRegistry.h"

namespace MediaScreens {

ModelStorage& GetMediaModelStorage() {
  if (ModelStorage* storage = GetModelStorage()) return *storage;
  static ModelStorage own(nullptr);
  return own;
}

}  // namespace MediaScreens
