#pragma once
// Hands out setting views by id and kind: made by the view factory's creators (with the
// translation function) and cached per id and kind. The cache is emptied when the language
// changes; views handed out before stay valid.
//
// Two locks: the view-model lock, held while the factory and the creators run (one creator at a
// time), and the cache lock, held for each cache operation only; lookups of cached views never
// wait for a running creator.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Settings/Interfaces/ISettingViewModel.h"
#include "Settings/Interfaces/TranslatedText.h"
#include "Settings/Views/SettingViewFactory.h"
#include "Settings/Views/ViewCache.h"
#include "Utils/Generic/TSynch.h"

namespace Settings {

class SettingViewModel : public Dll::Object, public ISettingViewModel, public Util::TSynch<SettingViewModel> {
 public:
  explicit SettingViewModel(const SettingsTranslator& translate);
  SettingViewModel(const SettingViewModel&) = delete;
  SettingViewModel& operator=(const SettingViewModel&) = delete;

  void ClearCache() override;
  SettingViewPtr GetView(const std::string& id, int kind) override;
  // Views made for an id that has nothing cached are not cached (each call makes one afresh).
  SettingViewPtr FindView(const std::string& id, int kindMask) override;
  // The registered kinds in ascending order; for an id without registered kinds, its cached
  // views.
  void GetViews(const std::string& id, std::vector<SettingViewPtr>& views) override;
  // The copies are made again from the source's creators when the cache has been cleared since,
  // so that a run-time setting follows the language like the setting it was made from.
  void CreateViewsFor(const std::string& sourceId, const std::string& targetId) override;
  int AddView(const std::string& id, const SettingViewPtr& view) override;
  Factory::ISettingViewFactory* GetViewFactory() override { return &factory_; }

 protected:
  ~SettingViewModel() override;

 private:
  // With the model lock held: makes again the copies of a target whose copies the last clear
  // dropped; true when it made any.
  bool RemakeCopies(const std::string& id);

  SettingViewFactory factory_;
  ViewCache cache_;
  SettingsTranslator translate_;
  // Under the model lock: the source of each copy target, and the targets to copy again.
  std::map<std::string, std::string> copiedFrom_;
  std::set<std::string> dropped_;
};

// A new view model; destroyed by its Release.
ISettingViewModel* CreateSettingViewModel(const SettingsTranslator& translate);

}  // namespace Settings
