#include "ScreenModel/Core/CustomSettingBinding.h"

#include <vector>

#include "Settings/Interfaces/ISettingView.h"
#include "Settings/Interfaces/ISettingViewModel.h"
#include "Settings/Model/SettingsAccess.h"
#include "Settings/Objects/CustomStngObject.h"
#include "Settings/Views/RuntimeSettings.h"

namespace Settings {
// Apart from the program helpers: their Settings::GetOrCreateCustomObject takes an empty text for
// "not given", GetOrCreateMarkedCustomObject here only the marker text kTextNotGiven.
namespace ModelSettings {

const std::wstring kTextNotGiven = L"__Undefined_value_for_custom_setting_helper__";

namespace {
bool Given(const std::wstring& text) { return text != kTextNotGiven; }
}  // namespace

SettingObjectPtr GetOrCreateMarkedCustomObject(bool stored, const std::string& prototypeId,
                                               const std::string& key, ICustomProperty* property,
                                               const std::wstring& caption, const std::wstring& shortName,
                                               const std::wstring& defaultText,
                                               const std::wstring& viewText, bool* made) {
  if (made) *made = false;
  ISettingObjectModel* model = GetSettingObjectModel();
  if (!model) return SettingObjectPtr();
  ISettingViewModel* views = GetSettingViewModel();
  SettingObjectPtr object = FindCustomObject(model, key);
  if (!object) {
    object = CreateCustomSetting(model, views, prototypeId, key, property);
    object->SetPersistent(stored);
    if (Given(defaultText)) SetCustomDefault(object, defaultText);
    if (made) *made = true;
  }
  // The read hands a property made with the setting its first value, the write stores it. A found
  // setting keeps the property it has: the caller gets the object as it is.
  const std::wstring value = object->GetValue();
  object->SetValue(value.c_str(), kStoreAndMap);
  if (views && (Given(caption) || Given(shortName) || Given(viewText))) {
    std::vector<SettingViewPtr> found;
    views->GetViews(object->GetId().Text(), found);
    for (const SettingViewPtr& view : found) {
      if (Given(caption)) view->SetCaption(caption.c_str());
      if (Given(shortName)) view->SetShortName(shortName.c_str());
      if (Given(viewText)) view->SetFormat(viewText.c_str());
    }
  }
  return object;
}

SettingObjectPtr GetEnumeratorById(const std::string& parentId, const std::string& itemId) {
  ISettingObjectModel* model = GetSettingObjectModel();
  return model ? CloneEnumerationItem(model, parentId, itemId) : SettingObjectPtr();
}

void DetachCustomProperty(const SettingObjectPtr& setting) {
  if (auto* custom = dynamic_cast<CustomStngObject*>(setting.get())) custom->AttachProperty(nullptr);
}

}  // namespace ModelSettings
}  // namespace Settings
