/*
 * Carries out button presses by passing them to the panel, the field view or the engine. The
 * boundary and A/B commands serve two presses each: they flip the panel's toggle first, and its
 * new value picks the branch. Tracking and panel refreshes use the current field view and do
 * nothing while there is none.
 */
#include "Screens/GuidanceScreens/Screens/GuidanceCommands.h"

#include "Guidance/EngineParameters.h"
#include "Guidance/LocalFrame.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceActionScreen.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceControlPanel.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceFieldControl.h"
#include "Screens/Bases/GuidancePanels/GuidanceOperations.h"
#include "Screens/Bases/GuidancePanels/GuidanceSession.h"

namespace GuidanceCommands {

namespace {
void UpdatePanel() {
  if (auto* field = Guidance::CurrentFieldControl) field->UpdatePanelButtons();
}
}  // namespace

void StartStopTrackingCommand::Do() {
  if (auto* field = Guidance::CurrentFieldControl) field->StartStopTracking();
}

void StartStopRecBoundaryCommand::Do() {
  CKP4GuidanceControlPanel& panel = screen_.GetControlPanel();
  panel.ToggleBoundaryRecording();
  CKP4GuidanceFieldControl& field = screen_.GetFieldControl();
  if (panel.Toggles().recordingBoundary) {
    // Reset before recording starts, so no point of the new boundary is taken in the old frame.
    LocalFrame::Instance().Reset();
    Guidance::StartBoundaryRecording();
    Guidance::SetTraceActive(true);
    field.DebugLine("Start Boundary");
    return;
  }
  Guidance::StopBoundaryRecording();
  Guidance::SetTraceActive(false);
  field.DebugLine("Stop Boundary");
  // Comes last, because the buttons on offer depend on the boundary just finished.
  UpdatePanel();
}

void StorePointABCommand::Do() {
  CKP4GuidanceControlPanel& panel = screen_.GetControlPanel();
  panel.TogglePointAB();
  CKP4GuidanceFieldControl& field = screen_.GetFieldControl();
  // The first press finds true and requests A; the second finds false and finishes with B.
  if (panel.Toggles().pointAStored) {
    Guidance::RequestPointA();
    Guidance::SetTraceActive(true);
    field.DebugLine("Point A");
    return;
  }
  Guidance::FinishABCapture();
  Guidance::SetTraceActive(false);
  field.DebugLine("Point B");
}

void StartStopLoggingCoverageCommand::Do() {
  screen_.GetControlPanel().ToggleCoverageLogging();
  // Requests a flip, not on or off, so panel and engine agree only while each press reaches both.
  Guidance::RequestCoverageToggle();
}

void ChangeViewCommand::Do() { screen_.ToggleViewMode(); }

void ZoomInCommand::Do() { screen_.GetFieldControl().ZoomIn(); }

void ZoomOutCommand::Do() { screen_.GetFieldControl().ZoomOut(); }

void UpdateControlPanelCommand::Do() { UpdatePanel(); }

}  // namespace GuidanceCommands
