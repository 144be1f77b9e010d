/*
 * Keeps views by id and then by kind, taking the one lock for each operation and returning handles
 * or copied maps, so callers hold no reference into the shared map.
 */
#include "Settings/Views/ViewCache.h"

namespace Settings {

using Lock = std::lock_guard<std::mutex>;

SettingViewPtr ViewCache::Find(const std::string& id, int kind) {
  Lock lock(lock_);
  auto found = views_.find(id);
  if (found == views_.end()) return SettingViewPtr();
  auto view = found->second.find(kind);
  return view == found->second.end() ? SettingViewPtr() : view->second;
}

bool ViewCache::GetAll(const std::string& id, KindMap& copy) {
  Lock lock(lock_);
  auto found = views_.find(id);
  if (found == views_.end()) {
    copy.clear();
    return false;
  }
  copy = found->second;
  return !copy.empty();
}

void ViewCache::Add(const std::string& id, const SettingViewPtr& view) {
  if (!view) return;
  Lock lock(lock_);
  views_[id][view->GetKind()] = view;
}

void ViewCache::Clear() {
  // Declared outside the locked block, so the cache's hold on the old views ends after the lock is
  // free.
  std::map<std::string, KindMap> dropped;
  {
    Lock lock(lock_);
    dropped.swap(views_);
  }
}

}  // namespace Settings
