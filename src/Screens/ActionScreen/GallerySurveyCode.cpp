#include "Screens/ActionScreen/GallerySurveyCode.h"

#include <string>

#include "Core/Settings/SettingAccessors.h"
#include "Screens/Bases/GalleryKeptSettings.h"
#include "Survey/SurveyManager.h"

namespace ActionScreen {

namespace {

ScreenBases::GalleryKeptSettings& Kept() {
  static ScreenBases::GalleryKeptSettings kept(Settings::kStoreAndMap);
  return kept;
}

}  // namespace

void ShowSurveyWithoutCode() {
  SURVEY::SurveyManager* manager = SURVEY::SurveyManager::GetInstance();
  if (manager == nullptr) return;
  const std::string key = manager->GetLastSurveyInfo().codeName;
  if (key.empty()) return;
  Kept().Keep(key);
  if (!Settings::GetValueTextById(key).empty()) Settings::SetValueTextById(key, L"", Settings::kStoreAndMap);
}

void GiveBackSurveyCodes() { Kept().GiveBack(); }

}  // namespace ActionScreen
