/*
 * Clears away measured data and switches the running survey. Each function goes through the survey
 * manager's current action and tolerates a missing manager or action.
 */
#include "Screens/Bases/GalleryMeasurements.h"

#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"
#include "Survey/ISurveyAction.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveySetting.h"
#include "Survey/TrackActions.h"

namespace ScreenBases {

void DropWhatPicturesMeasured() {
  if (SURVEY::SurveyManager* manager = SURVEY::SurveyManager::GetInstance())
    if (SURVEY::ISurveyAction* action = manager->GetCurrentAction()) {
      // Deletion comes before Clear because the line's id is read from the action itself. It is
      // skipped for a default id or without a command factory.
      if (const auto* trajectory = dynamic_cast<const SURVEY::CSurveyTrajectory*>(action)) {
        const GUID line = trajectory->GetLineId();
        const auto factory = MapAccess::GetMapCommandFactory();
        if (line != GUID{} && factory)
          MapAccess::ExecuteMapCommand(factory->GetShapeCommands()->DeleteShape(_MapAnticorruptionLayer_::ToUuid(line)));
      }
      action->Clear();
    }
  SURVEY::StopAndEndSurvey();
}

void MakeSurveyCurrent(int type) {
  // A running survey of the same type is left going.
  if (SURVEY::IsSurveyStarted() && SURVEY::GetCurrentSurveyActionType() != type) SURVEY::StopAndEndSurvey();
  SURVEY::CreateSurveyAction(type);
}

int MakeSettingsSurveyCurrent() {
  const int type = SURVEY::GetSurveyTypeFromSetting();
  MakeSurveyCurrent(type);
  // The action may be one that was already running with this type, so it is emptied here.
  if (SURVEY::SurveyManager* manager = SURVEY::SurveyManager::GetInstance())
    if (SURVEY::ISurveyAction* action = manager->GetCurrentAction()) action->Clear();
  return type;
}

}  // namespace ScreenBases
