/*
 * Builds a run-time choice setting whose value is a layer's identity text and whose captions are
 * layer names, and reads the chosen name back. MakeLayerChoice creates the setting, has its list
 * filled and then settles its value. ChosenLayerName needs only the id that call returned, because
 * the settings model holds both the value and the preset list between the two calls.
 */
#include "Screens/MapScreens/LayerChoice.h"

#include <vector>

#include <boost/shared_ptr.hpp>

#include "Core/Settings/CustomSettings.h"
#include "Core/Settings/SettingAccessors.h"
#include "Localization/Translate.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/LayerObject.h"
#include "MapAccess/MapDataAccess.h"
#include "Settings/Interfaces/ISettingView.h"
#include "Settings/Interfaces/ISettingViewModel.h"
#include "Settings/Views/RuntimeSettings.h"
#include "Settings/Views/ValueEnumerator.h"
#include "Core/Maps/MapHelpers.h"

namespace MapScreenStuff {

namespace {

// Returns false before any view is made when the settings model, the command factory or the layer
// set is not to be had.
bool FillFromMapAccess(const Settings::SettingObjectPtr& setting) {
  Settings::ISettingViewModel* views = Settings::GetViewModel();
  auto factory = MapAccess::GetMapCommandFactory();
  boost::shared_ptr<std::vector<_MapAnticorruptionLayer_::LayerObject>> layers;
  if (!views || !factory ||
      !MapAccess::ExecuteMapCommand(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)) || !layers)
    return false;
  // A new view each time: the map's layers may have been renamed since the last showing.
  Settings::SettingViewPtr view = Settings::GetOrCreateView(views, setting, Settings::kChoiceListView, 0);
  view->SetColumnCount(2);
  view->SetCaption(Localization::TranslateToWString(L"Map Layer", L"Screen Helpers").c_str());
  view->SetColumnWidth(0.5);
  for (const auto& layer : *layers) {
    // The identity is the item's key, so two layers with the same name stay separate choices.
    const std::wstring itemName = ::UuidToWString(layer.ID.Value);
    Settings::ValueEnumerator item(itemName.c_str(), 0, layer.Name.Value, L"");
    view->AddItem(&item);
  }
  // ChosenLayerName looks its item up in the preset list view, so the filled view is stored under
  // that kind as well, after the loop has added the items.
  Settings::AddViewForObject(views, setting, Settings::CloneView(view, Settings::kPresetListView));
  return true;
}

}  // namespace

std::string MakeLayerChoice(const std::string& name, const boost::uuids::uuid& layer, bool keepChoice) {
  Settings::SettingObjectPtr setting = GetOrCreateMapLayerObject(false, name, std::wstring(), layer);
  if (!setting) return std::string();
  // The map access steps in only when the settings helper reports that it filled nothing. A
  // failure of this second way is not reported: the setting still gets its value and its id is
  // returned.
  if (!FillMapLayerEnumerator(setting, std::wstring(), false)) FillFromMapAccess(setting);
  if (!keepChoice || setting->GetValue().empty())
    Settings::SetValueFromUuid(setting, layer, Settings::kStoreWithoutMapping);
  return setting->GetId().Text();
}

std::wstring ChosenLayerName(const std::string& settingId) {
  const std::wstring value = Settings::GetValueTextById(settingId);
  Settings::ISettingViewModel* views = Settings::GetViewModel();
  const Settings::SettingViewPtr list = views ? views->GetView(settingId, Settings::kPresetListView) : nullptr;
  const Settings::IValueEnumerator* item = list ? list->FindItem(value.c_str()) : nullptr;
  return item && item->GetCaption() ? std::wstring(item->GetCaption()) : value;
}

}  // namespace MapScreenStuff
