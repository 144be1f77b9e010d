#pragma once
// The registry of view creators per setting id and view kind, and the maker of the empty views and
// value enumerators that creators fill. It keeps no views. Registered on the start-up thread;
// every lookup (and with it every creator) runs under the view model's lock.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Settings/Interfaces/SettingFactoryInterfaces.h"
#include "Settings/Views/SettingView.h"

namespace Settings {

class SettingViewFactory : public Factory::ISettingViewFactory {
 public:
  void Register(const char* const& id, SettingViewCreator creator, int viewKind) override;
  ISettingView* CreateView() override;
  IValueEnumerator* CreateValueEnumerator(const wchar_t* itemName, int unitKind, const wchar_t* caption,
                                          const wchar_t* parentCaption) override;
  virtual ~SettingViewFactory();

  // Each made view carries its registered kind. A creator that makes no SettingView throws
  // std::bad_cast. Null (or an empty vector) when nothing matches.
  // The lowest registered kind sharing a bit with mask (-1: the lowest kind of all).
  std::unique_ptr<SettingView> CreateViewByMask(const std::string& id, int mask,
                                                const SettingsTranslator& translate) const;
  std::unique_ptr<SettingView> CreateViewOfKind(const std::string& id, int kind,
                                                const SettingsTranslator& translate) const;
  void GetViewKinds(const std::string& id, std::vector<int>& kinds) const;
  void CreateAllViews(const std::string& id, std::vector<std::unique_ptr<SettingView>>& views,
                      const SettingsTranslator& translate) const;

 private:
  using KindMap = std::map<int, SettingViewCreator>;

  static std::unique_ptr<SettingView> Make(int kind, SettingViewCreator creator,
                                           const SettingsTranslator& translate);
  const KindMap* Kinds(const std::string& id) const;

  std::map<std::string, KindMap> creators_;
};

}  // namespace Settings
