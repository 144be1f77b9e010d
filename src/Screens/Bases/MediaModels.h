#pragma once
// The screen models of the media screens: those of the program's model storage; without a
// program (the screens gallery, headless tests that start no application) one storage of this
// module's own serves, so the screens always have their models.

#include "ScreenModel/Core/ModelAccess.h"

namespace MediaScreens {

ModelStorage& GetMediaModelStorage();

template <class T>
T* GetMediaModel() {
  return SCREEN_MODEL::GetScreenModel<T>(GetMediaModelStorage());
}

}  // namespace MediaScreens
