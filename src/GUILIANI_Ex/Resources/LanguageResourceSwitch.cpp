/*
 * Orders the font and image calls around a language change: the old state is undone first, then
 * the new files are registered before RequestAllFonts claims the fonts.
 */
#include "GUILIANI_Ex/Resources/LanguageResourceSwitch.h"

#include "GUILIANI_Ex/Resources/ResourceRefs.h"
#include "GUILIANI_Ex/Resources/ResourceRegistration.h"

void LanguageResourceSwitch::OnLanguageChanging(const std::wstring& leaving) {
  if (!leaving.empty()) FreeAllFonts();
  // Does nothing for an empty language, which has no localized ids.
  RestoreDefaultImages(leaving);
}

void LanguageResourceSwitch::OnLanguageChanged(const std::wstring& entered) {
  RegisterLocalizedImages(entered);
  RegisterLanguageFonts(entered);
  RequestAllFonts();
}

void LanguageResourceSwitch::ReleaseFonts() { FreeAllFonts(); }
