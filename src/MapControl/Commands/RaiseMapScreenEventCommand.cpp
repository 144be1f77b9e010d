/*
 * Picks the command type by the outcome's kind and gives it a maker that builds the event only
 * when the command runs.
 */
#include "MapControl/Commands/RaiseMapScreenEventCommand.h"

#include "MapControl/Loading/MapControlDatabaseAdapter.h"

namespace MapScreenStuff {
namespace InnerCommands {

CGUICommandPtr MakeMapScreenEventCommand(IMapScreenLocalController& controller,
                                         const MapControl::MapLoadOutcome& outcome) {
  using Kind = MapControl::MapLoadOutcome::Kind;
  switch (outcome.kind) {
    case Kind::AbortByUser:
      return CGUICommandPtr(new RaiseAbortByUserCommand(controller, [] { return AbortByUserEvent{}; }));
    case Kind::Error: {
      // Copied into the lambda because the outcome is only a reference here and may be gone by the
      // time the queue runs the command.
      const std::string text = outcome.errorText;
      return CGUICommandPtr(new RaiseErrorCommand(controller, [text] { return ErrorEvent{text}; }));
    }
    case Kind::ShapesWereLoaded:
      break;
  }
  return CGUICommandPtr(new RaiseShapesWereLoadedCommand(controller, [] { return ShapesWereLoadedEvent{}; }));
}

}  // namespace InnerCommands
}  // namespace MapScreenStuff
