/*
 * Holds screens by id for reuse, dropping entries that are no longer cacheable.
 */
#include "ScreenFramework/Manager/ScreenCache.h"

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

CKP4BaseScreen* ScreenCache::Find(int screenId) {
  const auto found = screens_.find(screenId);
  if (found == screens_.end()) return nullptr;
  if (found->second && found->second->IsCacheable()) return found->second;
  // Only the entry goes; the screen itself is not deleted here.
  screens_.erase(found);
  return nullptr;
}

CKP4BaseScreen* ScreenCache::Get(int screenId) {
  CKP4BaseScreen* screen = Find(screenId);
  if (screen) {
    screen->SetInvisibleDeep(false);
    screen->SetDisabledDeep(false);
  }
  return screen;
}

void ScreenCache::Put(CKP4BaseScreen* screen) {
  if (!screen || !screen->IsCacheable()) return;
  // An id already present keeps its earlier screen.
  screens_.emplace(screen->GetScreenId(), screen);
}

void ScreenCache::Clear(const CKP4BaseScreen* inUse, const CKP4BaseScreen* alsoInUse) {
  std::map<int, CKP4BaseScreen*> leaving;
  // Emptied before any delete, so a destructor that reaches this cache finds no dying screen.
  leaving.swap(screens_);
  for (auto& entry : leaving) {
    CKP4BaseScreen* screen = entry.second;
    entry.second = nullptr;
    if (screen && screen != inUse && screen != alsoInUse) delete screen;
  }
}
