#include "ScreenModel/Action/StartDelayCheck.h"

#include <memory>
#include <mutex>

#include "ScreenModel/Action/ActionModelAccess.h"
#include "ScreenModel/Action/CActionScreenModel.h"
#include "ScreenModel/Core/ModelAccess.h"
#include "ScreenModel/Points/FixedBaseStationModel.h"
#include "Survey/FixedBaseStation.h"
#include "Survey/SurveyDelay.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveyStateQueries.h"

namespace ActionScreen {

const wchar_t kReferenceSendFailed[] = L"can't set reference position to receiver";

namespace {

constexpr int kFixedBaseType = 10;

std::mutex portsLock;
ReferenceStepPorts& Ports() {
  static ReferenceStepPorts ports;
  return ports;
}
ReferenceStepPorts CurrentPorts() {
  std::lock_guard<std::mutex> hold(portsLock);
  return Ports();
}

// The message box is the only word of a failed step.
void Report(const ReferenceStepPorts& ports, const std::wstring& message) {
  if (ports.report) ports.report(message);
}

SCREEN_MODEL::FixedBaseStationModel* FixedBaseModel() {
  ModelStorage* storage = GetActionModelStorage();
  return storage != nullptr ? SCREEN_MODEL::GetScreenModel<SCREEN_MODEL::FixedBaseStationModel>(*storage) : nullptr;
}

}  // namespace

void SetReferenceStepPorts(ReferenceStepPorts ports) {
  std::lock_guard<std::mutex> hold(portsLock);
  Ports() = std::move(ports);
}

void CheckStartDelay() {
  SURVEY::SurveyDelay* delay = SCREEN_MODEL::GetStartDelayTimer();
  // Disarmed in the same step as the check, before the start: a second checker (or a start that
  // raises events which check again) finds it idle.
  switch (delay->TakeExpired()) {
    case SURVEY::SurveyDelay::kStartPending:
      StartDelayedSurvey();
      break;
    case SURVEY::SurveyDelay::kStopPending:
      SetFixedBaseReference();
      break;
    default:
      break;
  }
}

void StartDelayedSurvey() {
  SURVEY::SurveyManager* manager = SURVEY::SurveyManager::GetInstance();
  manager->StartSurvey();
  if (SCREEN_MODEL::CActionScreenModel* model = GetActionModel()) model->mapResetRequested = true;
  if (SURVEY::GetCurrentSurveyActionType() != kFixedBaseType) return;
  SCREEN_MODEL::FixedBaseStationModel* fixedBase = FixedBaseModel();
  if (fixedBase == nullptr) return;
  const int source = fixedBase->positionSource;
  if (source != SCREEN_MODEL::FixedBaseStationModel::kCalculated &&
      source != SCREEN_MODEL::FixedBaseStationModel::kReceiver)
    return;
  fixedBase->positionSource = SCREEN_MODEL::FixedBaseStationModel::kCalculated;
  manager->GetSurveyDelay().ArmReferenceStep(static_cast<float>(fixedBase->averageCount));
}

void SetFixedBaseReference() {
  const ReferenceStepPorts ports = CurrentPorts();
  if (SURVEY::GetCurrentSurveyActionType() != kFixedBaseType) return;
  // The receiver's base replaces the one given before, in this run and in the next.
  if (SCREEN_MODEL::FixedBaseStationModel* fixedBase = FixedBaseModel()) fixedBase->TakeReceiverPosition();
  const std::shared_ptr<SURVEY::ISurveyAction> action = SURVEY::GetSurveyActionShared();
  auto station = std::dynamic_pointer_cast<SURVEY::SurveyFixedBaseStation>(action);
  // A fixed base that averaged no position yet has nothing to send.
  if (!station || !station->HasReference()) return;
  if (!Commands::SurveyCommands::SetReferencePositionToReceiver(station->GetReference())) Report(ports, kReferenceSendFailed);
}

}  // namespace ActionScreen
