#include "ScreenModel/CoordSystems/CoordSystemLanguage.h"

#include "Settings/Model/SettingsAccess.h"

namespace CoordSystems {

std::wstring CurrentLanguage() {
  const std::wstring language = Settings::GetObjectById("Stng/Common/Language/Language")->GetValue();
  return language.empty() ? std::wstring(L"en-US") : language;
}

}  // namespace CoordSystems
