#include "Settings/Model/ObjectCache.h"

namespace Settings {

using Lock = std::lock_guard<std::recursive_mutex>;

ObjectCache::ObjectCache() = default;
ObjectCache::~ObjectCache() { ReleaseAll(); }

SettingObjectPtr ObjectCache::Find(const std::string& id) {
  Lock lock(lock_);
  auto found = live_.find(id);
  return found == live_.end() ? SettingObjectPtr() : SettingObjectPtr(found->second);
}

SettingObjectPtr ObjectCache::Insert(ISettingObject* object, bool keepAlive) {
  if (!object) return SettingObjectPtr();
  Lock lock(lock_);
  auto inserted = live_.emplace(object->GetId(), object);
  if (!inserted.second) return SettingObjectPtr(inserted.first->second);
  if (keepAlive) keepAlive_.emplace_back(object);
  return SettingObjectPtr(object);
}

void ObjectCache::Remove(const std::string& id) {
  Lock lock(lock_);
  live_.erase(id);
}

void ObjectCache::RemoveIfCurrent(const std::string& id, const ISettingObject* object) {
  Lock lock(lock_);
  auto found = live_.find(id);
  if (found != live_.end() && found->second == object) live_.erase(found);
}

void ObjectCache::ForEach(const std::function<void(ISettingObject*)>& function) {
  std::vector<SettingObjectPtr> copy;
  {
    Lock lock(lock_);
    copy.reserve(live_.size());
    for (const auto& entry : live_) copy.emplace_back(entry.second);
  }
  for (const SettingObjectPtr& object : copy) function(object.get());
}

std::vector<SettingObjectPtr> ObjectCache::KeptAlive() {
  Lock lock(lock_);
  return keepAlive_;
}

void ObjectCache::ReleaseAll() {
  Lock lock(lock_);
  std::vector<SettingObjectPtr> released;
  released.swap(keepAlive_);
  released.clear();
}

size_t ObjectCache::Size() {
  Lock lock(lock_);
  return live_.size();
}

}  // namespace Settings
