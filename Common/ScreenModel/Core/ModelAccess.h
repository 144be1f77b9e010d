#pragma once
// Screen models from the program's model storage, with their owner set: models reach other
// models of the same storage only through their owner.

#include <type_traits>

#include "ScreenModel/Core/ModelStorage.h"
#include "ScreenModel/Core/BaseScreenModel.h"

namespace SCREEN_MODEL {

// The storage keeps the model; the plain pointer stays valid until the storage goes.
template <class T>
T* GetScreenModel(ModelStorage& storage) {
  static_assert(std::is_base_of<BaseScreenModel, T>::value, "a screen model");
  T* model = storage.GetModel<T>();
  if (model->GetOwner() != &storage) model->SetOwner(&storage);
  return model;
}

}  // namespace SCREEN_MODEL
