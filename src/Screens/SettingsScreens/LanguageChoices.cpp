#include "Screens/SettingsScreens/LanguageChoices.h"

#include <iterator>

#include "Core/Settings/SettingAccessors.h"
#include "Localization/Translate.h"
#include "Settings/Interfaces/ISettingViewModel.h"

namespace SettingsScreens {

namespace {

const LanguageChoice kLanguages[] = {
    {L"en-US", L"English"},  {L"ru-RU", L"Русский"},   {L"cs-CZ", L"Česky"},
    {L"hu-HU", L"Magyar"},   {L"pl-PL", L"Polski"},     {L"zh-TW", L"中文"},
    {L"de-DE", L"Deutsch"},  {L"zh-CHT", L"Chinese (Traditional)"},
    {L"sr-Latn-CS", L"Serbian"}, {L"tr-TR", L"Turkish"},
};
constexpr std::size_t kAlwaysShown = 7;

}  // namespace

std::vector<LanguageChoice> LanguageChoices(bool extendedMode) {
  const std::size_t count = extendedMode ? std::size(kLanguages) : kAlwaysShown;
  return std::vector<LanguageChoice>(kLanguages, kLanguages + count);
}

void ApplyLanguageSetting() {
  // Emptied before the translator switches: the next request builds each view with the new texts.
  if (Settings::ISettingViewModel* views = Settings::GetViewModel()) views->ClearCache();
  // Whatever the setting holds (a recalled file may bring any text) goes to the translation
  // service, which reads a language file only for the languages it has.
  const std::wstring code = Settings::GetValue<std::wstring>(kLanguageSetting);
  if (Localization::IStringResourceProvider* provider = GetStringResourceProvider())
    provider->SetLanguage(code.c_str());
}

}  // namespace SettingsScreens
