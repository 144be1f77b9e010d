#include "Commands/HydroCommands/NearestObjectCommands.h"

#include <memory>

#include "Commands/SwitchToScreen.h"
#include "Commands/HydroCommands/CommandEnvironment.h"
#include "Commands/HydroCommands/CurveEditCommands.h"
#include "Commands/HydroCommands/SpecialPointCommands.h"

namespace HydroGuidanceCommands {

void EditNearestObjectCommand::Do() {
  HydroGuidance::GuidanceState* state = CurrentState();
  if (!state) return;
  const HydroGuidance::NearestObject found = state->task.FindNearestObject(point_, radius_);
  if (found.kind == HydroGuidance::kNoKind) return;
  WriteBoolSetting(kIsEditingOnScreen, true);
  WriteNumberSetting(kCreateCurve, found.kind);
  // The opener runs at once, not through the queue: its own switch to the editor, a follow-up,
  // is left out and the switch below is the only one.
  const int index = found.index;
  std::unique_ptr<CGUICommand> opener;
  int editor = kEditCurveScreen;
  switch (found.kind) {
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

}  // namespace HydroGuidanceCommands
