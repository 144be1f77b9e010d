#include "Commands/MapCommands/SurveyCommandsAdapter.h"

#include <memory>

#include "Survey/AveragingActions.h"
#include "Survey/SurveyManager.h"

namespace Commands {

void SurveyCommandsAdapter::StopAndEndSurvey() { SURVEY::StopAndEndSurvey(); }

bool SurveyCommandsAdapter::IsSurveyStarted() { return SURVEY::IsSurveyStarted(); }

int SurveyCommandsAdapter::GetSurveyActionType() { return SURVEY::GetCurrentSurveyActionType(); }

bool SurveyCommandsAdapter::SetPointToSurveyAgain(const GUID& id) {
  const std::shared_ptr<SURVEY::ISurveyAction> action = SURVEY::GetSurveyActionShared();
  auto* point = dynamic_cast<SURVEY::CSurveyPoint*>(action.get());
  if (point == nullptr || SURVEY::IsSurveyStarted()) return false;
  point->SetRemeasureId(id);
  return true;
}

SURVEY::SurveySettingKeys SurveyCommandsAdapter::GetLastSurveyInfo() {
  SURVEY::SurveyManager* manager = SURVEY::SurveyManager::GetInstance();
  return manager != nullptr ? manager->GetLastSurveyInfo() : SURVEY::SurveySettingKeys{};
}

}  // namespace Commands
