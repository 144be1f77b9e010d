/*
 * Keeps the models type-erased in a map by type and picks the fallback storage for the current
 * settings model generation. GetModel calls Find and Insert while it already holds the lock they
 * take, so that lock has to stay recursive.
 */
#include "ScreenModel/Core/ModelStorage.h"

#include <vector>

#include "ScreenModel/Core/OwnModelStorage.h"
#include "Settings/Model/SettingsModelGeneration.h"

ModelStorage::~ModelStorage() {
  // Released outside the lock: a model's destructor may still ask the storage something.
  std::map<std::type_index, std::shared_ptr<void>> models;
  {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    models.swap(models_);
  }
  models.clear();
}

std::size_t ModelStorage::Size() const {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  return models_.size();
}

std::shared_ptr<void> ModelStorage::Find(std::type_index type) const {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  auto it = models_.find(type);
  return it == models_.end() ? nullptr : it->second;
}

void ModelStorage::Insert(std::type_index type, std::shared_ptr<void> model) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  // emplace leaves an entry that is already there untouched; GetModel looks the type up again
  // afterwards and so returns the model the map holds.
  models_.emplace(type, std::move(model));
}

ModelStorage& GetOwnModelStorage() {
  struct Kept {
    std::mutex lock;
    std::vector<std::unique_ptr<ModelStorage>> storages;
    unsigned long long generation = 0;
  };
  // Ended with the process's statics, as the single storage it replaces was.
  static Kept kept;
  const unsigned long long generation = Settings::GetSettingsModelGeneration();
  std::lock_guard<std::mutex> guard(kept.lock);
  if (kept.storages.empty() || kept.generation != generation) {
    // Growth of the vector moves only the pointers, so references handed out for earlier
    // generations stay valid.
    kept.storages.push_back(std::make_unique<ModelStorage>(nullptr));
    kept.generation = generation;
  }
  return *kept.storages.back();
}
