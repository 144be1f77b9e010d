#include "Commands/HydroCommands/NearestObjectCommands.h"

#include <memory>

#include "Commands/SwitchToScreen.h"
#include "Commands/HydroCommands/CommandEnvironment.h"
#include "Commands/HydroCommands/CurveEditCommands.h"
#include "Commands/HydroCommands/SpecialPointCommands.h"

namespace HydroGuidanceCommands {

void OpenEditorOf(int kind, int index) {
  if (kind == HydroGuidance::kNoKind) return;
  WriteBoolSetting(kIsEditingOnScreen, true);
  WriteNumberSetting(kCreateCurve, kind);
  // The opener runs at once, not through the queue: its own switch to the editor, a follow-up,
  // is left out and the switch below is the only one.
  std::unique_ptr<CGUICommand> opener;
  int editor = kEditCurveScreen;
  switch (kind) {
    case HydroGuidance::kSpecialPointKind:
      opener = std::make_unique<RunEditSpecialPointScreenCommand>(&index);
      editor = kEditSpecialPointScreen;
      break;
    case HydroGuidance::kSnakeKind:
      opener = std::make_unique<RunEditingOfSelectedSnakeCommand>(&index);
      editor = kEditSnakeScreen;
      break;
    default:
      opener = std::make_unique<RunEditingOfSelectedTrackCommand>(&index);
      break;
  }
  opener->Do();
  opener.reset();
  Commands::SwitchToScreen(editor, ScreenArgsPtr(), Commands::kForward).Do();
}

void EditNearestObjectCommand::Do() {
  if (HydroGuidance::GuidanceState* state = CurrentState()) state->task.EditNearestObject(point_, radius_);
}

}  // namespace HydroGuidanceCommands
