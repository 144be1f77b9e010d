#pragma once
// The languages of the user interface: code and own name, seven always and three more in the
// extended mode.

#include <string>
#include <vector>

namespace SettingsScreens {

constexpr const char* kLanguageSetting = "Stng/Common/Language/Language";

struct LanguageChoice {
  const wchar_t* code;
  const wchar_t* name;
};

std::vector<LanguageChoice> LanguageChoices(bool extendedMode);
// The language setting changed: the view cache is cleared and the setting's code handed to the
// translation service as it stands.
void ApplyLanguageSetting();

}  // namespace SettingsScreens
