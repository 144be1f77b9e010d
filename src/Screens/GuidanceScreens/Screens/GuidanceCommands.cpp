#include "Screens/GuidanceScreens/Screens/GuidanceCommands.h"

#include "Guidance/EngineParameters.h"
#include "Guidance/LocalFrame.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceActionScreen.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceControlPanel.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceFieldControl.h"
#include "Screens/Bases/GuidancePanels/GuidanceSession.h"

namespace GuidanceCommands {

namespace {
Guidance::GuidanceEngine& Engine() { return Guidance::GuidanceSession::Instance().Engine(); }
void UpdatePanel() {
  if (auto* field = Guidance::GuidanceSession::Instance().currentFieldControl) field->UpdatePanelButtons();
}
}  // namespace

void StartStopTrackingCommand::Do() {
  if (auto* field = Guidance::GuidanceSession::Instance().currentFieldControl) field->StartStopTracking();
}

void StartStopRecBoundaryCommand::Do() {
  CKP4GuidanceControlPanel& panel = screen_.GetControlPanel();
  panel.ToggleBoundaryRecording();
  CKP4GuidanceFieldControl& field = screen_.GetFieldControl();
  if (panel.Toggles().recordingBoundary) {
    LocalFrame::Instance().Reset();
    Engine().StartBoundaryRecording();
    Guidance::SetTraceActive(true);
    field.DebugLine("Start Boundary");
    return;
  }
  Engine().StopBoundaryRecording();
  Guidance::SetTraceActive(false);
  field.DebugLine("Stop Boundary");
  UpdatePanel();
}

void StorePointABCommand::Do() {
  CKP4GuidanceControlPanel& panel = screen_.GetControlPanel();
  panel.TogglePointAB();
  CKP4GuidanceFieldControl& field = screen_.GetFieldControl();
  if (panel.Toggles().pointAStored) {
    Engine().State().RequestPointA();
    Guidance::SetTraceActive(true);
    field.DebugLine("Point A");
    return;
  }
  Engine().State().FinishABCapture();
  Guidance::SetTraceActive(false);
  field.DebugLine("Point B");
}

void StartStopLoggingCoverageCommand::Do() {
  screen_.GetControlPanel().ToggleCoverageLogging();
  Guidance::GuidanceSession::Instance().GetCoverage().RequestToggle();
}

void ChangeViewCommand::Do() { screen_.ToggleViewMode(); }

void ZoomInCommand::Do() { screen_.GetFieldControl().ZoomIn(); }

void ZoomOutCommand::Do() { screen_.GetFieldControl().ZoomOut(); }

void UpdateControlPanelCommand::Do() { UpdatePanel(); }

}  // namespace GuidanceCommands
