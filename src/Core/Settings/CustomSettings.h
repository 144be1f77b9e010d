#pragma once
// Settings made while the program runs: custom settings ("Stng/__Custom__/<name>") that take
// value type, unit kind, starting value and views from a prototype setting of the catalogue and
// may mirror a screen model's property, enumeration items cloned from a prototype, and the
// choice settings over the layers of a map. Everything here runs on the GUI thread.

#include <functional>
#include <string>

#include <boost/uuid/uuid.hpp>

#include "Settings/Interfaces/ISettingObject.h"

namespace Settings {

class ICustomProperty;

// Null when no custom setting of that name exists; creates nothing.
SettingObjectPtr GetCustomObject(const std::string& name);
// Created from the prototype on first use. The views' caption and short name are set on every
// call unless both are empty; an empty one takes the other's text.
SettingObjectPtr GetOrCreateObject(const std::string& prototypeId, const std::string& name, ICustomProperty* property,
                                   const std::wstring& caption, const std::wstring& shortName);
SettingObjectPtr GetOrCreateObjectWithoutView(const std::string& prototypeId, const std::string& name,
                                              const std::wstring& caption, const std::wstring& shortName);
// Created on first use with the persistence flag and the default text (when not empty); the value
// is always written back with write mode 1 so a stored value reaches the property; non-empty
// caption, short name and format are set on every view.
SettingObjectPtr GetOrCreateCustomObject(bool persistent, const std::string& prototypeId, const std::string& name,
                                         ICustomProperty* property, const std::wstring& caption,
                                         const std::wstring& shortName, const std::wstring& defaultText,
                                         const std::wstring& format);
// Binds a custom setting to the property; other settings are left alone.
void BindCustomProperty(const SettingObjectPtr& setting, ICustomProperty* property);
// A copy of the enumeration item under the parent, or null.
SettingObjectPtr GetEnumeratorById(const std::string& parentId, const std::string& sourceItemId);
// The identity's text (the one form of identities in setting values) as the setting's value.
void SetValueFromUuid(const SettingObjectPtr& setting, const boost::uuids::uuid& id, int mode);

}  // namespace Settings

namespace Core {
// The survey manager's current-layer property; installed by the survey manager.
void SetCurrentLayerPropertySource(std::function<Settings::ICustomProperty*()> source);
}  // namespace Core

// Fills the setting's choice view (kind 8, registered as kind 16 too) with the map's layers:
// item names are positions "0", "1", ... by index, or the layers' identity texts; captions the
// layers' names. An empty map name means the current map. False, nothing changed, when the
// layers cannot be read.
bool FillMapLayerEnumerator(const Settings::SettingObjectPtr& setting, const std::wstring& mapName, bool byIndex);
Settings::SettingObjectPtr CreateMapLayerObject(const std::string& name, const std::wstring& mapName,
                                                const boost::uuids::uuid& preselectedLayer);
Settings::SettingObjectPtr CreateMapLayerIndexObject(const std::string& name, const std::wstring& mapName);
Settings::SettingObjectPtr GetOrCreateMapLayerObject(bool refresh, const std::string& name, const std::wstring& mapName,
                                                     const boost::uuids::uuid& preselectedLayer);
Settings::SettingObjectPtr GetOrCreateMapLayerIndexObject(const std::string& name, const std::wstring& mapName);
// "Maps/CurrentLayerIndex" over the current map's layers, bound once to the survey manager.
Settings::SettingObjectPtr GetCurrentMapLayer();
// prefix + base + "_" + the map identity in braces, else the map name, else the current map's.
std::string MakeMapSettingName(const std::wstring& prefix, const std::string& baseName, const std::wstring& mapName,
                               const boost::uuids::uuid& mapId);
