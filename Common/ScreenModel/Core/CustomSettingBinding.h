#pragma once
// The custom settings ("Stng/__Custom__/<key>") behind settings-bound model properties, over the
// settings model's run-time settings.

#include <string>

#include "Settings/Interfaces/ISettingObject.h"

namespace Settings {
// Apart from the program helpers of the same names, which take empty text for "not given".
class ICustomProperty;

namespace ModelSettings {

// Stands for a text that a caller does not give (caption, short name, default or view text).
extern const std::wstring kTextNotGiven;

// The custom setting of the key, made on first use after the prototype (value type, unit kind,
// default and views) with the property as its source, and marked stored or not; an existing one
// is returned as it is, with the property it has. The value is read and written back, which hands
// a property made with the setting its first value: the stored one when the setting is stored and
// the store holds one, the default otherwise. Texts equal to kTextNotGiven are not applied. made,
// when given, tells whether the setting was made here. Empty without a settings model.
SettingObjectPtr GetOrCreateMarkedCustomObject(bool stored, const std::string& prototypeId,
                                               const std::string& key, ICustomProperty* property,
                                               const std::wstring& caption, const std::wstring& shortName,
                                               const std::wstring& defaultText, const std::wstring& viewText,
                                               bool* made = nullptr);
// A copy of the enumeration item itemId under parentId, registered; empty when itemId is no item.
SettingObjectPtr GetEnumeratorById(const std::string& parentId, const std::string& itemId);
// Detaches the property from the custom setting (the setting stays registered).
void DetachCustomProperty(const SettingObjectPtr& setting);

}  // namespace ModelSettings
}  // namespace Settings
