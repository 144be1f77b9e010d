/*
 * Passes the calls of the survey port on to the survey engine, partly through free SURVEY
 * functions and partly through the engine's single manager. The object keeps no state, so a result
 * reflects the engine at the moment of the call. The manager may be missing: actions meant for it
 * then do nothing, and queries give false or an empty text. Methods that look into the running
 * survey action hold a shared pointer to it, so the action stays alive while it is used.
 */
#include "Commands/SurveyCommands/SurveyManagerControl.h"

#include <memory>

#include "Survey/FixedBaseStation.h"
#include "Survey/PointNames.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveyStateQueries.h"

namespace Commands {
namespace SurveyCommands {

namespace {
SURVEY::SurveyManager* Manager() { return SURVEY::SurveyManager::GetInstance(); }
}  // namespace

bool SurveyManagerControl::IsSurveyStarted() { return SURVEY::IsSurveyStarted(); }

int SurveyManagerControl::GetSurveyType() { return SURVEY::GetCurrentSurveyActionType(); }

void SurveyManagerControl::ApplyPrefixToPointName() { SURVEY::ApplyPrefixToPointName(); }

// True doesn't mean that a position was sent. With no action, another kind of action or a base
// without a reference there is nothing to send, and the result is true as well; false comes only
// from the transfer to the receiver.
bool SurveyManagerControl::SendFixedBaseReference() {
  const std::shared_ptr<SURVEY::ISurveyAction> action = SURVEY::GetSurveyActionShared();
  auto* base = dynamic_cast<SURVEY::SurveyFixedBaseStation*>(action.get());
  if (base == nullptr || !base->HasReference()) return true;
  return Commands::SurveyCommands::SetReferencePositionToReceiver(base->GetReference());
}

void SurveyManagerControl::ArmStartDelay(float seconds) {
  if (Manager() != nullptr) Manager()->GetSurveyDelay().ArmStart(seconds);
}

bool SurveyManagerControl::StopSurvey() { return Manager() != nullptr && Manager()->StopSurvey(); }

// The errors of a survey reach the collector the application installs (Core::SetErrorCollector),
// which shows them itself; nothing is kept here to show.
void SurveyManagerControl::ShowAndClearCollectedErrors() {}

void SurveyManagerControl::ClearSurvey() {
  if (Manager() != nullptr) Manager()->ClearSurvey();
}

void SurveyManagerControl::EndSurvey() {
  if (Manager() != nullptr) Manager()->EndSurvey();
}

// Gives 0 when no survey action exists, otherwise the mode the action reports.
int SurveyManagerControl::GetStopAndGoState() {
  const std::shared_ptr<SURVEY::ISurveyAction> action = SURVEY::GetSurveyActionShared();
  return action ? action->GetMode() : 0;
}

void SurveyManagerControl::ChangeStopAndGoMode(int mode) {
  if (Manager() != nullptr) Manager()->ChangeStopAndGoMode(mode);
}

void SurveyManagerControl::ArmAutoStarter() {
  if (Manager() != nullptr) Manager()->GetAutoStarter().Arm();
}

void SurveyManagerControl::DisarmAutoStarter() {
  if (Manager() != nullptr) Manager()->GetAutoStarter().Disarm();
}

bool SurveyManagerControl::IsAutoStarterArmed() { return Manager() != nullptr && Manager()->GetAutoStarter().IsArmed(); }

bool SurveyManagerControl::HasRemeasureTarget() { return SURVEY::HasRemeasureTarget(); }

std::string SurveyManagerControl::GetPointNameSetting() {
  return Manager() != nullptr ? Manager()->GetLastSurveyInfo().name : std::string();
}

}  // namespace SurveyCommands
}  // namespace Commands
