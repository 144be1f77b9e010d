/*
 * Turns a due schedule into commands: the survey start goes through the kit's queue as two posts,
 * while the empty command is run directly.
 */
#include "Commands/SurveyCommands/ScheduledSurveyStart.h"

#include <memory>

#include "Commands/EmptyCommand.h"
#include "Commands/MapCommands/PointCommands.h"
#include "Commands/ScreenServices.h"
#include "Commands/SurveyCommands/SurveyCommands.h"
#include "Commands/SwitchToScreen.h"
#include "GuiKit/Commands/CGUICommandHandler.h"

namespace Commands {
namespace SurveyCommands {

void ScheduledSurveyStart::StartSurvey() {
  CGUICommandHandler& queue = CGUICommandHandler::Instance();
  queue.AddCommand(CGUICommandPtr(new SwitchToScreen(kActionScreenId, std::make_shared<ScreenArgs>(), kForward)));
  queue.AddCommand(CGUICommandPtr(new SmartStartPointCommand()));
}

// Done before this returns, without a turn in the queue; the local pointer keeps the command alive
// meanwhile.
void ScheduledSurveyStart::RunEmptyCommand() {
  const CGUICommandPtr command(new EmptyCommand(true));
  command->Do();
}

}  // namespace SurveyCommands
}  // namespace Commands
