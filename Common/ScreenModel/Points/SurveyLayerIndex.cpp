#include "ScreenModel/Points/SurveyLayerIndex.h"

#include "Survey/SurveyManager.h"

namespace SCREEN_MODEL {

Settings::TModelProperty<int>& SurveyLayerIndex() {
  // Never destroyed: models kept in function-local storages unsubscribe from it at exit, after a
  // plain static would be gone.
  static auto* index = new Settings::TModelProperty<int>(0);
  return *index;
}

void SetSurveyLayerIndex(int index) {
  if (SURVEY::SurveyManager* manager = SURVEY::SurveyManager::GetInstance()) manager->SetCurrentLayerIndex(index);
  SurveyLayerIndex().SetValue(index);
}

}  // namespace SCREEN_MODEL
