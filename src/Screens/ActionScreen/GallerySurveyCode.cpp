#include "Screens/ActionScreen/GallerySurveyCode.h"

#include <map>
#include <string>

#include "Core/Settings/SettingAccessors.h"
#include "Survey/SurveyManager.h"

namespace ActionScreen {

namespace {

std::map<std::string, std::wstring>& Kept() {
  static std::map<std::string, std::wstring> kept;
  return kept;
}

}  // namespace

void ShowSurveyWithoutCode() {
  SURVEY::SurveyManager* manager = SURVEY::SurveyManager::GetInstance();
  if (manager == nullptr) return;
  const std::string key = manager->GetLastSurveyInfo().codeName;
  if (key.empty()) return;
  const std::wstring now = Settings::GetValueTextById(key);
  Kept().emplace(key, now);
  if (!now.empty()) Settings::SetValueTextById(key, L"", Settings::kStoreAndMap);
}

void GiveBackSurveyCodes() {
  for (const auto& [key, text] : Kept())
    if (Settings::GetValueTextById(key) != text) Settings::SetValueTextById(key, text, Settings::kStoreAndMap);
  Kept().clear();
}

}  // namespace ActionScreen
