/*
 * Passes the provider's current language to the kit's resource switch before and after a change,
 * then empties the screen cache.
 */
#include "MyGUI/LanguageHandlers.h"

#include <string>

#include "GUILIANI_Ex/Resources/LanguageResourceSwitch.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"

namespace {

// Empty when there is no provider or it reports no language.
std::wstring CurrentLanguage() {
  Localization::IStringResourceProvider* provider = GetStringResourceProvider();
  const wchar_t* language = provider ? provider->GetLanguage() : nullptr;
  return language ? language : L"";
}

}  // namespace

void OnLanguageChanging() { LanguageResourceSwitch().OnLanguageChanging(CurrentLanguage()); }

void OnLanguageChanged() {
  LanguageResourceSwitch().OnLanguageChanged(CurrentLanguage());
  // Comes after the resource switch, so screens rebuilt from here on meet the new language's
  // resources.
  if (CKP4ScreenManager* screens = CKP4ScreenManager::Instance()) screens->ClearScreenCache();
}

void InstallLanguageHandlers() { Localization::GetProviderHolder().SetLanguageHandlers(&OnLanguageChanging, &OnLanguageChanged); }
