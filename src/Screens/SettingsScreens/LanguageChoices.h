#pragma once
// The languages of the user interface: code and own name, seven always and three more in the
// extended mode. Only these codes ever reach the translation service, which builds a file path
// from them.

#include <string>
#include <vector>

namespace SettingsScreens {

constexpr const char* kLanguageSetting = "Stng/Common/Language/Language";

struct LanguageChoice {
  const wchar_t* code;
  const wchar_t* name;
};

std::vector<LanguageChoice> LanguageChoices(bool extendedMode);
bool IsListedLanguage(const std::wstring& code);
// The language setting changed: the view cache is cleared and a listed code handed to the
// translation service (an unlisted one is logged and ignored).
void ApplyLanguageSetting();

}  // namespace SettingsScreens
