#pragma once
// One screen model per model type, created on first use and kept until the storage goes. The
// model is constructed outside the storage's lock and inserted only if no other thread got
// there first: a model constructor that subscribes to emitters (their locks) can then never wait
// in a circle with a handler that asks the storage for a model.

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
  // this storage as its owner from before anyone else sees it.
  template <class T>
  std::shared_ptr<T> GetModel() {
    if (std::shared_ptr<void> found = Find(typeid(T))) return std::static_pointer_cast<T>(found);
    std::shared_ptr<T> made = std::make_shared<T>();
    if constexpr (std::is_base_of<SCREEN_MODEL::BaseScreenModel, T>::value) made->SetOwner(this);
    return std::static_pointer_cast<T>(Insert(typeid(T), made));
  }

  Settings::ISettingObjectModel* GetSettings() const { return settings_; }
  std::size_t Size() const;

 private:
  std::shared_ptr<void> Find(std::type_index type) const;
  // The entry already stored under the type, else the one given (then stored).
  std::shared_ptr<void> Insert(std::type_index type, std::shared_ptr<void> model);

  mutable std::mutex lock_;
  std::map<std::type_index, std::shared_ptr<void>> models_;
  Settings::ISettingObjectModel* settings_;
};
