/*
 * Serves setting views from the cache where it can, and otherwise asks the factory for them under
 * the model lock. Clearing the cache marks each copy target, and the next lookup that takes the
 * model lock rebuilds that target's views from its source before the factory is asked for anything
 * else. This rests on copiedFrom_ and dropped_, which are read and changed with the model lock
 * held.
 */
#include "Settings/Views/SettingViewModel.h"

namespace Settings {
namespace {

// The handle takes over the object from the unique_ptr; an empty pointer gives an empty handle.
SettingViewPtr Wrap(std::unique_ptr<SettingView> view) {
  SettingViewPtr handle;
  if (view) handle.reset(static_cast<ISettingView*>(view.release()));
  return handle;
}

}  // namespace

SettingViewModel::SettingViewModel(const SettingsTranslator& translate) : translate_(translate) {}

SettingViewModel::~SettingViewModel() { translate_.clear(); }

void SettingViewModel::ClearCache() {
  ScopedLock lock(*this);
  cache_.Clear();
  for (const auto& copy : copiedFrom_) dropped_.insert(copy.first);
}

bool SettingViewModel::RemakeCopies(const std::string& id) {
  // The mark goes before the work, so one clear leads to one attempt, and a second lookup of the
  // id goes straight on to the factory. It also keeps copiedFrom_[id] below from adding an entry
  // for an id that was never a copy target.
  if (dropped_.erase(id) == 0) return false;
  std::vector<std::unique_ptr<SettingView>> made;
  factory_.CreateAllViews(copiedFrom_[id], made, translate_);
  for (auto& view : made) AddView(id, Wrap(std::move(view)));
  return !made.empty();
}

SettingViewPtr SettingViewModel::GetView(const std::string& id, int kind) {
  if (SettingViewPtr cached = cache_.Find(id, kind)) return cached;
  ScopedLock lock(*this);
  if (RemakeCopies(id)) {
    if (SettingViewPtr copy = cache_.Find(id, kind)) return copy;
  }
  SettingViewPtr view = Wrap(factory_.CreateViewOfKind(id, kind, translate_));
  if (view) AddView(id, view);
  return view;
}

namespace {

SettingViewPtr LowestCached(const ViewCache::KindMap& cached, int kindMask) {
  for (const auto& entry : cached) {
    // The map runs in ascending kinds, so the lowest match wins: with kinds 2 and 4 cached, a mask
    // of 6 gives 2. A mask of -1 accepts a kind of 0 too, which shares no bit with it.
    if (kindMask == -1 || (entry.second->GetKind() & kindMask) != 0) return entry.second;
  }
  return SettingViewPtr();
}

}  // namespace

SettingViewPtr SettingViewModel::FindView(const std::string& id, int kindMask) {
  ViewCache::KindMap cached;
  bool hasCached = cache_.GetAll(id, cached);
  if (SettingViewPtr found = LowestCached(cached, kindMask)) return found;
  ScopedLock lock(*this);
  if (RemakeCopies(id)) {
    hasCached = cache_.GetAll(id, cached);
    if (SettingViewPtr copy = LowestCached(cached, kindMask)) return copy;
  }
  SettingViewPtr view = Wrap(factory_.CreateViewByMask(id, kindMask, translate_));
  if (view && hasCached) AddView(id, view);
  return view;
}

void SettingViewModel::GetViews(const std::string& id, std::vector<SettingViewPtr>& views) {
  views.clear();
  ViewCache::KindMap cached;
  bool hasCached = cache_.GetAll(id, cached);
  ScopedLock lock(*this);
  // The snapshot was taken before the lock, so it is read again once copies have been remade.
  if (RemakeCopies(id)) hasCached = cache_.GetAll(id, cached);
  std::vector<int> kinds;
  factory_.GetViewKinds(id, kinds);
  if (kinds.empty()) {
    for (const auto& entry : cached) views.push_back(entry.second);
    return;
  }
  for (int kind : kinds) {
    auto found = cached.find(kind);
    if (found != cached.end()) {
      views.push_back(found->second);
      continue;
    }
    SettingViewPtr view = Wrap(factory_.CreateViewByMask(id, kind, translate_));
    if (!view) continue;
    if (hasCached) AddView(id, view);
    views.push_back(view);
  }
}

void SettingViewModel::CreateViewsFor(const std::string& sourceId, const std::string& targetId) {
  std::vector<std::unique_ptr<SettingView>> made;
  {
    ScopedLock lock(*this);
    factory_.CreateAllViews(sourceId, made, translate_);
    copiedFrom_[targetId] = sourceId;
    // The copies have just been made, so a pending remake would only make them twice.
    dropped_.erase(targetId);
  }
  for (auto& view : made) AddView(targetId, Wrap(std::move(view)));
}

int SettingViewModel::AddView(const std::string& id, const SettingViewPtr& view) {
  cache_.Add(id, view);
  return 0;
}

ISettingViewModel* CreateSettingViewModel(const SettingsTranslator& translate) {
  return new SettingViewModel(translate);
}

}  // namespace Settings
