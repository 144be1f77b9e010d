/*
 * Turns the screen's buttons and keys into survey actions. CanExecute reads the survey's state
 * afresh at each call, and Execute either runs a ready-made survey command or, for the stop-and-go
 * pair, calls the survey control directly. The stake-out switch touches no survey data: it changes
 * the view mode in the shared screen model, and the screen, subscribed to that model, rebuilds its
 * layout.
 */
#include "Screens/ActionScreen/SecondaryScreen/SecondaryScreenCommands.h"

#include "Commands/CommandFunctions.h"
#include "Commands/SurveyCommands/SurveyCommandPorts.h"
#include "Commands/SurveyCommands/SurveyCommands.h"
#include "Controls/Camera/CameraViewsCamera.h"
#include "Enumerations/StyleEnumerations.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenModel/Core/ModelAccess.h"
#include "ScreenModel/Holders/SimpleActionModelNt.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveyStateQueries.h"

namespace Commands {

namespace {

constexpr int kStakeOutType = 7;
// The same two values are read from GetStopAndGoState and passed to ChangeStopAndGoMode.
constexpr int kStanding = 1;
constexpr int kMoving = 2;

Localization::TranslatedText Caption(const wchar_t* text) {
  return Localization::Translate(eC_String(text), eC_String(L"Secondary Action Screen")).DropHint();
}

int StopAndGoState() {
  SurveyCommands::ISurveyControl* survey = SurveyCommands::GetSurveyCommandEnvironment().survey;
  // Without a survey control the state is 0, which is neither standing nor moving, so both
  // switches are unavailable.
  return survey ? survey->GetStopAndGoState() : 0;
}

}  // namespace

StartSurvey::StartSurvey() = default;
Localization::TranslatedText StartSurvey::GetCaption() { return Caption(L"Start"); }
bool StartSurvey::CanExecute() { return SURVEY::CanStartSurvey(); }
void StartSurvey::Execute() { ExecuteCommand(SurveyCommands::MakeSmartStartPointCommand()); }

StopSurvey::StopSurvey() = default;
Localization::TranslatedText StopSurvey::GetCaption() { return Caption(L"Stop"); }
bool StopSurvey::CanExecute() { return SURVEY::CanStopSurvey(); }
void StopSurvey::Execute() { ExecuteCommand(SurveyCommands::MakeSmartStopPointCommand()); }

EndSurvey::EndSurvey() = default;
Localization::TranslatedText EndSurvey::GetCaption() { return Caption(L"End"); }
bool EndSurvey::CanExecute() { return SURVEY::CanEndSurvey(); }
void EndSurvey::Execute() {
  // The factory can return null, and End then does nothing.
  if (CGUICommandPtr end = SurveyCommands::MakeEndCommand()) ExecuteCommand(end);
}

ClearSurveyCommand::ClearSurveyCommand() = default;
Localization::TranslatedText ClearSurveyCommand::GetCaption() { return Caption(L"Clear"); }
// Clear is refused while a survey runs; Stop or End has to come first.
bool ClearSurveyCommand::CanExecute() { return !SURVEY::IsSurveyStarted(); }
void ClearSurveyCommand::Execute() { ExecuteCommand(SurveyCommands::MakeClearCommand()); }

MovingCommand::MovingCommand() {
  SetImage(IMG_CONTROLS_ACTIONSCREEN_MOVEBLACK);
  SetImage4(IMG_CONTROLS_ACTIONSCREEN_MOVEYELLOW);
}
// Moving needs state 1 and Stationary needs state 2, so at most one of the two can run at a time.
bool MovingCommand::CanExecute() { return SURVEY::IsSurveyStarted() && StopAndGoState() == kStanding; }
void MovingCommand::Execute() {
  if (SurveyCommands::ISurveyControl* survey = SurveyCommands::GetSurveyCommandEnvironment().survey)
    survey->ChangeStopAndGoMode(kMoving);
}

StationaryCommand::StationaryCommand() {
  SetImage(IMG_CONTROLS_ACTIONSCREEN_STATIONARYBLACK);
  SetImage4(IMG_CONTROLS_ACTIONSCREEN_STATIONARYYELLOW);
}
bool StationaryCommand::CanExecute() { return SURVEY::IsSurveyStarted() && StopAndGoState() == kMoving; }
void StationaryCommand::Execute() {
  if (SurveyCommands::ISurveyControl* survey = SurveyCommands::GetSurveyCommandEnvironment().survey)
    survey->ChangeStopAndGoMode(kStanding);
}

// Outside a stake-out the key bound to this command is still consumed by the grid, but nothing is
// posted.
bool SwitchStakeOutMode::CanExecute() { return SURVEY::GetCurrentSurveyActionType() == kStakeOutType; }

void SwitchStakeOutMode::Execute() {
  SCREEN_MODEL::SimpleActionModelNt& model =
      *SCREEN_MODEL::GetScreenModel<SCREEN_MODEL::SimpleActionModelNt>(GetScreenModelPool());
  // Three runs from view 0 give 1, 2 and 0 again; a mode outside 0 to 2 is left as it is.
  switch (model.GetStakeOutMode()) {
    case 0: model.SetStakeOutMode(1); break;
    case 1:
      // The camera view needs the device manager's camera, made on first use.
      CameraViews::GetCamera();
      model.SetStakeOutMode(2);
      break;
    case 2: model.SetStakeOutMode(0); break;
    default: break;
  }
}

}  // namespace Commands
