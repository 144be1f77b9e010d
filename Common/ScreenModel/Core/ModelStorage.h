#pragma once
// One screen model per model type, created on first use and kept until the storage goes. The
// look-up, the construction and the insertion run under one re-entrant lock: a second caller
// waits for the first one's model instead of making its own, and a model constructor may ask the
// same storage for another model.

#include <map>
#include <memory>
#include <mutex>
#include <type_traits>
#include <typeindex>

#include "ScreenModel/Core/BaseScreenModel.h"

namespace Settings {
class ISettingObjectModel;
}

class ModelStorage {
 public:
  explicit ModelStorage(Settings::ISettingObjectModel* settings) : settings_(settings) {}
  ModelStorage(const ModelStorage&) = delete;
  ModelStorage& operator=(const ModelStorage&) = delete;
  ~ModelStorage();

  // Any thread; two threads asking for one type get the same object. A screen model carries
  // this storage as its owner from before anyone else sees it. The storage keeps the ownership:
  // the pointer stays valid until the storage goes.
  template <class T>
  T* GetModel() {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    if (std::shared_ptr<void> found = Find(typeid(T))) return static_cast<T*>(found.get());
    std::shared_ptr<T> made = std::make_shared<T>();
    if constexpr (std::is_base_of<SCREEN_MODEL::BaseScreenModel, T>::value) made->SetOwner(this);
    Insert(typeid(T), made);
    return static_cast<T*>(Find(typeid(T)).get());
  }

  Settings::ISettingObjectModel* GetSettings() const { return settings_; }
  std::size_t Size() const;

 private:
  std::shared_ptr<void> Find(std::type_index type) const;
  void Insert(std::type_index type, std::shared_ptr<void> model);

  mutable std::recursive_mutex lock_;
  std::map<std::type_index, std::shared_ptr<void>> models_;
  Settings::ISettingObjectModel* settings_;
};
