#include "CatalogueCreators.h"

#include "KeptFactories.h"
#include "TableViewCreators.h"

#include <array>
#include <string>
#include <utility>

namespace Quillet::Catalogue {
namespace {

Settings::ISettingObjectBuilderBase* MakeValueObject(const ValueSpec& spec) {
  Settings::Factory::ISettingObjectFactory* objects = KeptObjectFactory();
  if (objects == nullptr) return nullptr;
  Settings::ISimpleSettingObjectBuilder* builder = objects->CreateSimple();
  if (builder == nullptr) return nullptr;
  builder->SetDefault(spec.defaultText);
  builder->SetUnitKind(spec.unitKind);
  builder->SetValueType(spec.valueType);
  return builder;
}

// The parent is the key the item names, never the item's id cut at a "/".
// The item's class is defined in the main program: the vptr check would make this library refer
// to its type information, which the library cannot resolve, so the upcast goes unchecked.
__attribute__((no_sanitize("vptr"))) Settings::ISettingObjectBuilderBase* MakeItemObject(
    const ItemSpec& item) {
  Settings::Factory::ISettingObjectFactory* objects = KeptObjectFactory();
  if (objects == nullptr) return nullptr;
  Settings::BasicEnumeratorClass* created =
      objects->CreateEnumItem(std::string(kKeys[item.parentKey].id), item.name);
  return created;
}

Settings::ISettingView* MakeBareView() { return KeptViewFactory()->CreateView(); }

template <std::size_t N>
Settings::ISettingObjectBuilderBase* ValueCreator() {
  return MakeValueObject(kValueSpecs[N]);
}

template <std::size_t N>
Settings::ISettingObjectBuilderBase* ItemCreator() {
  return MakeItemObject(kItemSpecs[N]);
}

Settings::ISettingView* EmptyViewCreator(const Settings::SettingsTranslator&) { return MakeBareView(); }

// A value list without choices: only the empty format is set.
Settings::ISettingView* EmptyFormatViewCreator(const Settings::SettingsTranslator&) {
  Settings::ISettingView* view = MakeBareView();
  view->SetFormat(L"");
  return view;
}

template <std::size_t... N>
constexpr std::array<Settings::SettingObjectCreator, sizeof...(N)> ValueCreators(std::index_sequence<N...>) {
  return {{&ValueCreator<N>...}};
}

template <std::size_t... N>
constexpr std::array<Settings::SettingObjectCreator, sizeof...(N)> ItemCreators(std::index_sequence<N...>) {
  return {{&ItemCreator<N>...}};
}

constexpr auto kValueCreators = ValueCreators(std::make_index_sequence<kValueSpecCount>{});
constexpr auto kItemCreators = ItemCreators(std::make_index_sequence<kItemCount>{});

}  // namespace

Settings::SettingObjectCreator ObjectCreatorOf(const CatalogueKey& key) {
  const auto index = static_cast<std::size_t>(key.spec);
  return key.kind == KeyKind::Setting ? kValueCreators.at(index) : kItemCreators.at(index);
}

Settings::SettingViewCreator ViewCreatorOf(const ViewSpec& view) {
  switch (view.source) {
    case ViewSource::None:
      return nullptr;
    case ViewSource::ItemView:
      return &EmptyViewCreator;
    case ViewSource::EmptyPresetView:
      return &EmptyFormatViewCreator;
    case ViewSource::Table:
      return Views::TableViewCreatorOf(static_cast<std::size_t>(view.creator));
  }
  return nullptr;
}

}  // namespace Quillet::Catalogue
