/*
 * Reads and writes the text of a setting by id; the id must name an existing setting for a read,
 * because the object found is dereferenced directly.
 */
#include "Commands/MapCommands/CommandSettings.h"

#include "Settings/Model/SettingsAccess.h"

namespace Commands {

std::wstring GetSettingText(const std::string& id) { return Settings::GetObjectById(id)->GetValue(); }

void SetSettingText(const std::string& id, const std::wstring& text) {
  Settings::SetValueTextById(id, text, Settings::kStoreAndMap);
}

}  // namespace Commands
