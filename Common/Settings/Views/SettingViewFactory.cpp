#include "Settings/Views/SettingViewFactory.h"

#include "Settings/Factory/TakeCreatedAs.h"

namespace Settings {

SettingViewFactory::~SettingViewFactory() = default;

void SettingViewFactory::Register(const char* const& id, SettingViewCreator creator, int viewKind) {
  if (!id) return;
  creators_[std::string(id)].emplace(viewKind, creator);
}

ISettingView* SettingViewFactory::CreateView() { return new SettingView(); }

IValueEnumerator* SettingViewFactory::CreateValueEnumerator(const wchar_t* itemName, int unitKind,
                                                            const wchar_t* caption,
                                                            const wchar_t* parentCaption) {
  return new ValueEnumerator(itemName, unitKind, caption ? caption : L"",
                             parentCaption ? parentCaption : L"");
}

std::unique_ptr<SettingView> SettingViewFactory::Make(int kind, SettingViewCreator creator,
                                                      const SettingsTranslator& translate) {
  auto* view =
      TakeCreatedAs<SettingView>(std::unique_ptr<ISettingView>(creator ? creator(translate) : nullptr));
  view->SetKind(kind);
  return std::unique_ptr<SettingView>(view);
}

const SettingViewFactory::KindMap* SettingViewFactory::Kinds(const std::string& id) const {
  auto found = creators_.find(id);
  if (found == creators_.end() || found->second.empty()) return nullptr;
  return &found->second;
}

std::unique_ptr<SettingView> SettingViewFactory::CreateViewByMask(const std::string& id, int mask,
                                                                  const SettingsTranslator& translate) const {
  const KindMap* kinds = Kinds(id);
  if (!kinds) return nullptr;
  if (mask == -1) return Make(kinds->begin()->first, kinds->begin()->second, translate);
  for (const auto& entry : *kinds) {
    if (entry.first & mask) return Make(entry.first, entry.second, translate);
  }
  return nullptr;
}

std::unique_ptr<SettingView> SettingViewFactory::CreateViewOfKind(const std::string& id, int kind,
                                                                  const SettingsTranslator& translate) const {
  const KindMap* kinds = Kinds(id);
  if (!kinds) return nullptr;
  auto found = kinds->find(kind);
  if (found == kinds->end()) return nullptr;
  return Make(found->first, found->second, translate);
}

void SettingViewFactory::GetViewKinds(const std::string& id, std::vector<int>& kinds) const {
  kinds.clear();
  const KindMap* registered = Kinds(id);
  if (!registered) return;
  for (const auto& entry : *registered) kinds.push_back(entry.first);
}

void SettingViewFactory::CreateAllViews(const std::string& id,
                                        std::vector<std::unique_ptr<SettingView>>& views,
                                        const SettingsTranslator& translate) const {
  views.clear();
  const KindMap* kinds = Kinds(id);
  if (!kinds) return;
  for (const auto& entry : *kinds) views.push_back(Make(entry.first, entry.second, translate));
}

}  // namespace Settings
