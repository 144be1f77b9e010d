#pragma once
// A screen model of the program's model storage, or of a storage of the process's own where the
// program installed none (screen tests, the gallery; one per settings model), so a screen always
// finds its model.

#include "ScreenModel/Core/ModelStorageSlot.h"
#include "ScreenModel/Core/OwnModelStorage.h"
#include "ScreenModel/Core/ModelAccess.h"

namespace SCREEN_MODEL {

inline ModelStorage& GetProgramModelStorage() {
  if (ModelStorage* storage = GetModelStorage()) return *storage;
  return GetOwnModelStorage();
}

template <class T>
T* GetProgramScreenModel() {
  return GetScreenModel<T>(GetProgramModelStorage());
}

}  // namespace SCREEN_MODEL
