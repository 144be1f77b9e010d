/*
 * Keeps the survey layer index in one process-wide property. The setter updates the survey manager
 * first, so code reacting to the property finds the manager already changed.
 */
#include "ScreenModels/Points/SurveyLayerIndex.h"

#include "Survey/SurveyManager.h"

namespace SCREEN_MODEL {

Settings::TModelProperty<int>& SurveyLayerIndex() {
  static Settings::TModelProperty<int> index(0);
  return index;
}

void SetSurveyLayerIndex(int index) {
  if (SURVEY::SurveyManager* manager = SURVEY::SurveyManager::GetInstance()) manager->SetCurrentLayerIndex(index);
  SurveyLayerIndex().SetValue(index);
}

}  // namespace SCREEN_MODEL
