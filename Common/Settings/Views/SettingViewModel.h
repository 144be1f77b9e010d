#pragma once
// Hands out setting views by id and kind: made by the view factory's creators (with the
// translation function) and cached per id and kind. The cache is emptied when the language
// changes; views handed out before stay valid.
//
// Two locks: the view-model lock, held while the factory and the creators run (one creator at a
// time), and the cache lock, held for each cache operation only; lookups of cached views never
// wait for a running creator.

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
  void CreateViewsFor(const std::string& sourceId, const std::string& targetId) override;
  int AddView(const std::string& id, const SettingViewPtr& view) override;
  Factory::ISettingViewFactory* GetViewFactory() override { return &factory_; }

 protected:
  ~SettingViewModel() override;

 private:
  SettingViewFactory factory_;
  ViewCache cache_;
  SettingsTranslator translate_;
};

// A new view model; destroyed by its Release.
ISettingViewModel* CreateSettingViewModel(const SettingsTranslator& translate);

}  // namespace Settings
