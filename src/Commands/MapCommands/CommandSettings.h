#pragma once
// The setting reads and writes of the map and point commands: texts by id, stored at once with
// the setting's mappers.

#include <string>

namespace Commands {

std::wstring GetSettingText(const std::string& id);
void SetSettingText(const std::string& id, const std::wstring& text);

}  // namespace Commands
