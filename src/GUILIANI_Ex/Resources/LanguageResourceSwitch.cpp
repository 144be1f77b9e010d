#include "GUILIANI_Ex/Resources/LanguageResourceSwitch.h"

#include "GUILIANI_Ex/Resources/ResourceRefs.h"
#include "GUILIANI_Ex/Resources/ResourceRegistration.h"

void LanguageResourceSwitch::OnLanguageChanging(const std::wstring& leaving) {
  ReleaseFonts();
  RestoreDefaultImages(leaving);
}

void LanguageResourceSwitch::OnLanguageChanged(const std::wstring& entered) {
  RegisterLocalizedImages(entered);
  RegisterLanguageFonts(entered);
  if (!fontsClaimed_) {
    RequestAllFonts();
    fontsClaimed_ = true;
  }
}

void LanguageResourceSwitch::ReleaseFonts() {
  if (!fontsClaimed_) return;
  FreeAllFonts();
  fontsClaimed_ = false;
}
