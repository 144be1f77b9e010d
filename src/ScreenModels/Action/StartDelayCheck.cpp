#include "ScreenModels/Action/StartDelayCheck.h"

#include "ScreenModels/Action/CActionScreenModel.h"
#include "Survey/SurveyDelay.h"
#include "Survey/SurveyManager.h"

namespace ActionScreen {

bool CheckStartDelay(SCREEN_MODEL::CActionScreenModel* model) {
  SURVEY::SurveyDelay* delay = SCREEN_MODEL::GetStartDelayTimer();
  if (delay == nullptr) return false;
  // Disarmed in the same step as the check, before the start: a second checker (or a start that
  // raises events which check again) finds it idle.
  if (delay->TakeExpired() != SURVEY::SurveyDelay::kStartPending) return false;
  StartDelayedSurvey(model);
  return true;
}

void StartDelayedSurvey(SCREEN_MODEL::CActionScreenModel* model) {
  if (SURVEY::SurveyManager* manager = SURVEY::SurveyManager::GetInstance()) manager->StartSurvey();
  if (model != nullptr) model->mapResetRequested = true;
}

}  // namespace ActionScreen
