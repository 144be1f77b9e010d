/*
 * Turns taps on the action screen's tiles into queued survey commands and flags on the shared
 * model. Start, Stop, Parcel and StopAndGo ask for the survey's state first, and request a redraw
 * whatever the answer. Start, Stop and the centre tiles finish through ControlFocusingCommand::Do,
 * which leaves the name of the next tile to focus in the model.
 */
#include "Screens/ActionScreen/Commands/ActionScreenCommands.h"

#include "Commands/ApplicationCommands.h"
#include "Commands/CommandFunctions.h"
#include "Commands/SurveyCommands/SurveyCommands.h"
#include "Core/Controllers/DeviceKind.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Localization/Translate.h"
#include "ScreenModel/Action/CActionScreenModel.h"
#include "Screens/ActionScreen/Commands/ActionScreenModelAccess.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveyStateQueries.h"
#include "Utils/Logging/Log.h"

namespace ActionScreen {

namespace {

// An empty command is skipped, so a centre tile without a command of its own can still close the
// panel.
void Post(const CGUICommandPtr& command) {
  if (command) CGUICommandHandler::Instance().AddCommand(command);
}

void RequestRefresh() {
  if (SCREEN_MODEL::CActionScreenModel* model = GetActionModel()) model->redrawRequested = true;
}

}  // namespace

void ControlFocusingCommand::Do() {
  if (SCREEN_MODEL::CActionScreenModel* model = GetActionModel()) model->SetFocusRequest(controlName_);
}

// A start that cannot be made posts nothing and says nothing: the Start tile is greyed then.
void StartCommand::Do() {
  if (SURVEY::CanStartSurvey()) Post(Commands::SurveyCommands::MakeSmartStartPointCommand());
  RequestRefresh();
  // The focus request goes out even when the start was refused.
  ControlFocusingCommand::Do();
}

void StopCommand::Do() {
  if (SURVEY::CanStopSurvey()) Post(Commands::SurveyCommands::MakeSmartStopPointCommand());
  RequestRefresh();
  ControlFocusingCommand::Do();
}

void CenterControlsCommand::Do() {
  if (SCREEN_MODEL::CActionScreenModel* model = GetActionModel()) model->alternateLayout = false;
  Post(wrapped_);
  RequestRefresh();
  ControlFocusingCommand::Do();
}

// On device kind 1 the camera view takes two taps to leave: the first clears overlayFirstPage, the
// second clears overlayActive. Other kinds leave it at the first tap. Focus is requested only when
// the centre panel opens.
void MapControlCommand::Do() {
  SCREEN_MODEL::CActionScreenModel* model = GetActionModel();
  if (model == nullptr) return;
  if (model->overlayActive) {
    if (model->overlayFirstPage && GetDeviceKind() == 1)
      model->overlayFirstPage = false;
    else
      model->overlayActive = false;
  } else {
    model->alternateLayout = true;
    ControlFocusingCommand::Do();
  }
  model->redrawRequested = true;
}

void CameraButtonCommand::Do() {
  if (SCREEN_MODEL::CActionScreenModel* model = GetActionModel()) {
    model->overlayActive = true;
    // Set anew on each opening, since MapControlCommand may have left it false.
    model->overlayFirstPage = true;
    model->redrawRequested = true;
  }
}

void ParcelCommand::Do() {
  if (SURVEY::CanEndSurvey()) Post(Commands::SurveyCommands::MakeEndCommand());
  RequestRefresh();
}

void StopAndGoCommand::Do() {
  if (SURVEY::IsSurveyStarted()) Post(Commands::SurveyCommands::MakeEndCommand());
  RequestRefresh();
}

eC_String GetRtkSolutionName(int kind) {
  const char* name = kind == 0 ? "Fixed" : kind == 1 ? "Float" : "Std Aln";
  return Localization::Translate(name, "CSS").Text;
}

}  // namespace ActionScreen

namespace Commands {
namespace ActionScreenCommands {

void ClearBtnCommand::Execute() { ExecuteCommand(SurveyCommands::MakeClearCommand()); }

}  // namespace ActionScreenCommands
}  // namespace Commands
