/*
 * Wraps a handler in a sink that queues a command for each outcome.
 */
#include "MapControl/Control/KitQueueOutcomeSink.h"

#include "Commands/DelegatedCommand.h"
#include "GuiKit/Commands/CGUICommandHandler.h"

#include <utility>

namespace MapControl {

MapLoadOutcomeSink MakeKitQueueOutcomeSink(MapLoadOutcomeSink handler) {
  return [handler = std::move(handler)](const MapLoadOutcome& outcome) {
    // Captured by value, because the caller's outcome may be gone when the command runs.
    CGUICommandHandler::Instance().AddCommand(
        CGUICommandPtr(new Commands::ObsoleteDelegatedCommand([handler, outcome] { handler(outcome); })));
  };
}

}  // namespace MapControl
