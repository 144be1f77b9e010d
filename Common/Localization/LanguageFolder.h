#pragma once
// Where language files are, and which names may be loaded from there.

#include <string>
#include <vector>

namespace Localization {

// The folder of the language files ("Localization" in the program folder); empty until set.
void SetLanguageFolder(const std::wstring& folder);
std::wstring GetLanguageFolder();

// The items of the language setting: the only names whose file is ever opened, so that a setting
// value from an edited settings file or a remote peer cannot name another file.
const std::vector<std::wstring>& KnownLanguages();
bool IsKnownLanguage(const std::wstring& language);

}  // namespace Localization
