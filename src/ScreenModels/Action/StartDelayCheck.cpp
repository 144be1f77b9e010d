#include "ScreenModels/Action/StartDelayCheck.h"

#include "ScreenModels/Action/CActionScreenModel.h"
#include "Survey/SurveyDelay.h"
#include "Survey/SurveyManager.h"

namespace ActionScreen {

bool CheckStartDelay(SCREEN_MODEL::CActionScreenModel* model) {
  SURVEY::SurveyDelay* delay = SCREEN_MODEL::GetStartDelayTimer();
  if (delay == nullptr || !delay->IsArmed() || !delay->IsExpired()) return false;
  const int mode = delay->GetMode();
  if (mode == SURVEY::SurveyDelay::kStartPending) {
    // Disarmed before the start, so a start that raises events which check again finds it idle.
    delay->Cancel();
    StartDelayedSurvey(model);
    return true;
  }
  if (mode == SURVEY::SurveyDelay::kStopPending) delay->Cancel();
  return false;
}

void StartDelayedSurvey(SCREEN_MODEL::CActionScreenModel* model) {
  if (SURVEY::SurveyManager* manager = SURVEY::SurveyManager::GetInstance()) manager->StartSurvey();
  if (model != nullptr) model->mapResetRequested = true;
}

}  // namespace ActionScreen
