#include "ScreenModel/CoordSystems/CoordSystemLanguage.h"

#include "Settings/Model/SettingsAccess.h"

namespace CoordSystems {

std::wstring CurrentLanguage() {
  // The catalogue's own lookups fall back to "en-US" for a language without names.
  return Settings::GetObjectById("Stng/Common/Language/Language")->GetValue();
}

}  // namespace CoordSystems
