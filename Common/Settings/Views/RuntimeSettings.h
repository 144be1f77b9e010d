#pragma once
// Settings made at run time by screen models: custom settings ("Stng/__Custom__/<name>") that
// copy a catalogue setting and mirror a property, enumeration items cloned under another parent,
// and views for them. The model given must be the SettingObjectModel (std::bad_cast otherwise).
// Objects made here are held by the model until it is destroyed; ForgetObject only removes them
// from the lookups.

#include <string>

#include "Settings/Interfaces/ISettingObject.h"
#include "Settings/Interfaces/ISettingViewModel.h"

namespace Settings {

class BaseSettingObject;
class ICustomProperty;
class ISettingObjectModel;

std::string MakeCustomId(const std::string& name);
// The live custom object of the name, or null; creates nothing.
SettingObjectPtr FindCustomObject(ISettingObjectModel* model, const std::string& name);
// The custom object of the name: a new one, or the live one when the name exists already.
SettingObjectPtr CreateCustomObject(ISettingObjectModel* model, const std::string& name);
// A custom object shown like sourceId: its unit kind, value type, the source's current value as
// default, and the source's views cached under the custom id. property may be null.
SettingObjectPtr CreateCustomSetting(ISettingObjectModel* model, ISettingViewModel* views,
                                     const std::string& sourceId, const std::string& name,
                                     ICustomProperty* property);
// A copy of the item itemId under parentId (id: parentId + "/" + the part after itemId's last
// "/"), or null when itemId is no enumeration item.
SettingObjectPtr CloneEnumerationItem(ISettingObjectModel* model, const std::string& parentId,
                                      const std::string& itemId);
// Connects a new object (id set) to the model and enters it; returns the object the model keeps.
SettingObjectPtr RegisterObject(ISettingObjectModel* model, BaseSettingObject* object);
void ForgetObject(ISettingObjectModel* model, const SettingObjectPtr& object);
void AttachCustomProperty(const SettingObjectPtr& object, ICustomProperty* property);
void SetCustomDefault(const SettingObjectPtr& object, const std::wstring& text);
void AddViewForObject(ISettingViewModel* views, const SettingObjectPtr& object, const SettingViewPtr& view);
// lookupFirst 1: the registered or cached view of exactly that kind when there is one; otherwise
// (and always with lookupFirst 0) a new empty view of the kind, cached in place of the old.
SettingViewPtr GetOrCreateView(ISettingViewModel* views, const SettingObjectPtr& object, int kind,
                               int lookupFirst);
// A copy of a SettingView (items included) with another kind; std::bad_cast for other views.
SettingViewPtr CloneView(const SettingViewPtr& view, int kind);

}  // namespace Settings
