/*
 * Forwards the port's calls to the survey engine and holds no state, so each answer is the
 * engine's at that moment.
 */
#include "Commands/MapCommands/SurveyCommandsAdapter.h"

#include <memory>

#include "Survey/AveragingActions.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveyStateQueries.h"

namespace Commands {

void SurveyCommandsAdapter::StopAndEndSurvey() { SURVEY::StopAndEndSurvey(); }

bool SurveyCommandsAdapter::IsSurveyStarted() { return SURVEY::IsSurveyStarted(); }

int SurveyCommandsAdapter::GetSurveyActionType() { return SURVEY::GetCurrentSurveyActionType(); }

bool SurveyCommandsAdapter::SetPointToSurveyAgain(const GUID& id) { return SURVEY::SetRemeasureTarget(id); }

// Without a manager the keys come back default-constructed, so a caller gets a value either way.
SURVEY::SurveySettingKeys SurveyCommandsAdapter::GetLastSurveyInfo() {
  SURVEY::SurveyManager* manager = SURVEY::SurveyManager::GetInstance();
  return manager != nullptr ? manager->GetLastSurveyInfo() : SURVEY::SurveySettingKeys{};
}

}  // namespace Commands
