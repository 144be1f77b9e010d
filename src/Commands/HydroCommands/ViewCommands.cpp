/*
 * Carries out button presses by reaching the hydro view or the guidance state through the
 * installed command environment. View() and CurrentState() are looked up on the press itself, and
 * a null result makes that part of the press do nothing. The tap mode buttons share one field,
 * nextTapMode, so turning one mode on replaces the mode that was on.
 */
#include "Commands/HydroCommands/ViewCommands.h"

#include "Commands/HydroCommands/CommandEnvironment.h"

namespace HydroGuidanceCommands {

namespace {

IHydroView* View() {
  auto* environment = GetEnvironment();
  return environment ? environment->view : nullptr;
}

// With nextTapMode at 2, mode 2 gives 0 and mode 8 gives 8.
void ToggleTapMode(int mode) {
  if (auto* state = CurrentState()) state->nextTapMode = state->nextTapMode == mode ? 0 : mode;
}

}  // namespace

void ZoomInCommand::Do() {
  if (auto* view = View()) view->UserZoomIn();
}

void ZoomOutCommand::Do() {
  if (auto* view = View()) view->UserZoomOut();
}

void ChangeViewCommand::Do() {
  if (owner_) owner_->SwitchViewMode();
}

void ChangeOrientationTypeCommand::Do() {
  if (auto* view = View()) view->ToggleOrientationType();
  // Independent of the view lookup above: the flag is raised even when no view is installed.
  if (auto* state = CurrentState()) state->layoutChanged = true;
}

void ChangeHorVerCommand::Do() {
  if (auto* view = View()) view->ToggleHorVer();
  if (auto* state = CurrentState()) state->layoutChanged = true;
}

void ReCaptureCommand::Do() {
  if (auto* state = CurrentState()) state->ReCapture(state->vesselPosition);
}

void ClearRecPathCommand::Do() {
  if (auto* state = CurrentState()) state->ClearRecordedPath();
}

void ShowAllCommand::Do() {
  if (auto* state = CurrentState()) state->task.ShowAll();
}

void SnakeInvertCommand::Do() {
  if (auto* state = CurrentState()) state->InvertFollowedSnake();
}

void FreeMoveButtonCommand::Do() {
  auto* state = CurrentState();
  if (!state) return;
  if (state->freeMove)
    state->EndFreeMove();
  else
    state->BeginFreeMove();
}

void ScaleToFitCommand::Do() {
  if (auto* state = CurrentState()) state->ToggleScaleToFit();
}

void ReCaptureStyloCommand::Do() { ToggleTapMode(1); }
void PlaceSpecialPointCommand::Do() { ToggleTapMode(2); }
void HideObjectsCommand::Do() { ToggleTapMode(8); }
void EditObjectButtonCommand::Do() { ToggleTapMode(16); }

void MeasureDistCommand::Do() {
  auto* state = CurrentState();
  if (!state) return;
  // From any mode but 4 and 32, say 8, the press starts over at 4.
  state->nextTapMode = state->nextTapMode == 4 ? 32 : state->nextTapMode == 32 ? 0 : 4;
}

}  // namespace HydroGuidanceCommands
