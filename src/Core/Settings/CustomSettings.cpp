#include "Core/Settings/CustomSettings.h"

#include <cstring>
#include <mutex>
#include <vector>

#include "Core/Maps/MapHelpers.h"
#include "Core/Maps/MapQueries.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/Text/Translation.h"
#include "Settings/Interfaces/ISettingView.h"
#include "Settings/Interfaces/ISettingViewModel.h"
#include "Settings/Views/RuntimeSettings.h"
#include "Settings/Views/ValueEnumerator.h"
#include "Settings/Views/ValueTextFunctions.h"
#include "Utils/Text/GuidConversion.h"
#include "Utils/Text/TextConversion.h"

namespace Core {
namespace {
std::mutex sourceLock;
std::function<Settings::ICustomProperty*()> currentLayerSource;
}  // namespace

void SetCurrentLayerPropertySource(std::function<Settings::ICustomProperty*()> source) {
  std::lock_guard<std::mutex> guard(sourceLock);
  currentLayerSource = std::move(source);
}

namespace {
Settings::ICustomProperty* CurrentLayerProperty() {
  std::lock_guard<std::mutex> guard(sourceLock);
  return currentLayerSource ? currentLayerSource() : nullptr;
}
}  // namespace
}  // namespace Core

namespace Settings {

namespace {

std::vector<SettingViewPtr> ViewsOf(const SettingObjectPtr& object) {
  std::vector<SettingViewPtr> views;
  if (ISettingViewModel* model = GetViewModel()) model->GetViews(object->GetId().Text(), views);
  return views;
}

}  // namespace

SettingObjectPtr GetCustomObject(const std::string& name) {
  ISettingObjectModel* model = GetObjectModel();
  return model ? FindCustomObject(model, name) : SettingObjectPtr();
}

SettingObjectPtr GetOrCreateObject(const std::string& prototypeId, const std::string& name, ICustomProperty* property,
                                   const std::wstring& caption, const std::wstring& shortName) {
  ISettingObjectModel* model = GetObjectModel();
  if (!model) return SettingObjectPtr();
  SettingObjectPtr object = FindCustomObject(model, name);
  if (!object) object = CreateCustomSetting(model, GetViewModel(), prototypeId, name, property);
  if (caption.empty() && shortName.empty()) return object;
  const std::wstring shown = caption.empty() ? shortName : caption;
  const std::wstring brief = shortName.empty() ? caption : shortName;
  for (const SettingViewPtr& view : ViewsOf(object)) {
    view->SetCaption(shown.c_str());
    view->SetShortName(brief.c_str());
  }
  return object;
}

SettingObjectPtr GetOrCreateObjectWithoutView(const std::string& prototypeId, const std::string& name,
                                              const std::wstring& caption, const std::wstring& shortName) {
  return GetOrCreateObject(prototypeId, name, nullptr, caption, shortName);
}

SettingObjectPtr GetOrCreateCustomObject(bool persistent, const std::string& prototypeId, const std::string& name,
                                         ICustomProperty* property, const std::wstring& caption,
                                         const std::wstring& shortName, const std::wstring& defaultText,
                                         const std::wstring& format) {
  ISettingObjectModel* model = GetObjectModel();
  if (!model) return SettingObjectPtr();
  SettingObjectPtr object = FindCustomObject(model, name);
  if (!object) {
    object = CreateCustomSetting(model, GetViewModel(), prototypeId, name, property);
    object->SetPersistent(persistent);
    if (!defaultText.empty()) SetCustomDefault(object, defaultText);
  }
  const std::wstring value = object->GetValue();
  object->SetValue(value.c_str(), kStoreAndMap);
  for (const SettingViewPtr& view : ViewsOf(object)) {
    if (!caption.empty()) view->SetCaption(caption.c_str());
    if (!shortName.empty()) view->SetShortName(shortName.c_str());
    if (!format.empty()) view->SetFormat(format.c_str());
  }
  return object;
}

void BindCustomProperty(const SettingObjectPtr& setting, ICustomProperty* property) {
  AttachCustomProperty(setting, property);
}

SettingObjectPtr GetEnumeratorById(const std::string& parentId, const std::string& sourceItemId) {
  ISettingObjectModel* model = GetObjectModel();
  return model ? CloneEnumerationItem(model, parentId, sourceItemId) : SettingObjectPtr();
}

void SetValueFromUuid(const SettingObjectPtr& setting, const boost::uuids::uuid& id, int mode) {
  SetObjectValue(setting, UuidToWString(id), mode);
}

}  // namespace Settings

bool FillMapLayerEnumerator(const Settings::SettingObjectPtr& setting, const std::wstring& mapName, bool byIndex) {
  Core::IMapQueries* queries = Core::GetMapQueries();
  Settings::ISettingViewModel* views = Settings::GetViewModel();
  if (!setting || !queries || !views) return false;
  const std::wstring map = mapName.empty() ? GetCurrentMapName() : mapName;
  std::vector<Core::LayerRecord> layers;
  if (!queries->ReadLayersByMapName(map, layers)) return false;
  Settings::SettingViewPtr view = Settings::GetOrCreateView(views, setting, Settings::kChoiceListView, 0);
  view->SetColumnCount(2);
  view->SetCaption(Core::Translate(L"Map Layer", L"Screen Helpers").c_str());
  view->SetColumnWidth(0.5);
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const std::wstring itemName = byIndex ? std::to_wstring(i) : UuidToWString(layers[i].id);
    Settings::ValueEnumerator item(itemName.c_str(), 0, layers[i].name, L"");
    view->AddItem(&item);
  }
  Settings::AddViewForObject(views, setting, Settings::CloneView(view, Settings::kPresetListView));
  return true;
}

Settings::SettingObjectPtr CreateMapLayerObject(const std::string& name, const std::wstring& mapName,
                                                const boost::uuids::uuid& preselectedLayer) {
  Settings::ISettingObjectModel* model = Settings::GetObjectModel();
  if (!model) return Settings::SettingObjectPtr();
  Settings::SettingObjectPtr setting = Settings::CreateCustomObject(model, name);
  if (!FillMapLayerEnumerator(setting, mapName, false)) return setting;
  if (!preselectedLayer.is_nil()) {
    Settings::SetValueFromUuid(setting, preselectedLayer, Settings::kDeferChange);
    return setting;
  }
  Settings::ISettingViewModel* views = Settings::GetViewModel();
  const Settings::SettingViewPtr filled = views ? views->GetView(setting->GetId().Text(), Settings::kPresetListView)
                                                : Settings::SettingViewPtr();
  if (filled && filled->GetItemCount() > 0)
    Settings::SetObjectValue(setting, filled->GetItem(0)->GetName(), Settings::kDeferChange);
  return setting;
}

Settings::SettingObjectPtr CreateMapLayerIndexObject(const std::string& name, const std::wstring& mapName) {
  Settings::ISettingObjectModel* model = Settings::GetObjectModel();
  if (!model) return Settings::SettingObjectPtr();
  Settings::SettingObjectPtr setting = Settings::CreateCustomObject(model, name);
  Settings::SetCustomDefault(setting, L"0");
  setting->SetPersistent(true);
  FillMapLayerEnumerator(setting, mapName, true);
  return setting;
}

Settings::SettingObjectPtr GetOrCreateMapLayerObject(bool refresh, const std::string& name, const std::wstring& mapName,
                                                     const boost::uuids::uuid& preselectedLayer) {
  Settings::SettingObjectPtr existing = Settings::GetCustomObject(name);
  if (!existing) return CreateMapLayerObject(name, mapName, preselectedLayer);
  if (refresh) FillMapLayerEnumerator(existing, mapName, false);
  return existing;
}

Settings::SettingObjectPtr GetOrCreateMapLayerIndexObject(const std::string& name, const std::wstring& mapName) {
  Settings::SettingObjectPtr existing = Settings::GetCustomObject(name);
  if (!existing) return CreateMapLayerIndexObject(name, mapName);
  FillMapLayerEnumerator(existing, mapName, true);
  return existing;
}

Settings::SettingObjectPtr GetCurrentMapLayer() {
  const char* const name = "Maps/CurrentLayerIndex";
  const bool existed = static_cast<bool>(Settings::GetCustomObject(name));
  Settings::SettingObjectPtr setting = GetOrCreateMapLayerIndexObject(name, std::wstring());
  if (!existed) {
    if (Settings::ICustomProperty* property = Core::CurrentLayerProperty())
      Settings::BindCustomProperty(setting, property);
  }
  return setting;
}

std::string MakeMapSettingName(const std::wstring& prefix, const std::string& baseName, const std::wstring& mapName,
                               const boost::uuids::uuid& mapId) {
  std::string name = Util::WideToUtf8(prefix) + baseName + "_";
  if (!mapId.is_nil()) {
    GUID guid{};
    static_assert(sizeof(guid) == 16, "a GUID record is the 16 bytes of the identity");
    std::memcpy(&guid, mapId.data, sizeof(guid));
    return name + Util::WideToUtf8(Util::GuidToBracedWString(guid));
  }
  return name + Util::WideToUtf8(mapName.empty() ? GetCurrentMapName() : mapName);
}
