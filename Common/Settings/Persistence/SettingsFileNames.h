#pragma once
// Names of settings files that come from outside (a receiver's name for its device-settings file,
// a name the user typed for a saved settings file). Only letters, digits, blank, "_", "." and "-"
// are accepted, never "." or "..", so a joined path cannot leave its folder.

#include <string>

namespace Settings {

bool IsSafeSettingsFileName(const std::wstring& name);
bool IsSafeSettingsFileName(const std::string& utf8Name);

// The folder of the receivers' device-settings files for the folder of the main settings file
// (the data folder): "Settings/SubDB" in it.
std::wstring DeviceSettingsFolder(const std::wstring& mainFolder);

// folder + "/" + name + ".ini" when the name is safe; false (out unchanged) otherwise.
bool MakeSettingsFilePath(const std::wstring& folder, const std::wstring& name, std::wstring& out);

}  // namespace Settings
