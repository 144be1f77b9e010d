/*
 * Runs guard, work and refresh inside one exception guard, so a throw from any of them is handled
 * alike.
 */
#include "Commands/BasicCommand.h"

#include "Commands/CommandFunctions.h"
#include "Commands/ScreenServices.h"

namespace Commands {

void BasicCommand::Do() {
  RunGuarded([this] {
    if (CanExecute()) ExecuteAndRefresh();
  });
}

// When Execute throws, the refresh is skipped.
void BasicCommand::ExecuteAndRefresh() {
  Execute();
  RefreshCurrentScreen();
}

int GetImage2OrDefault(BasicCommand& command) { return GetImage2OrFirst(command); }
int GetImage3OrDefault(BasicCommand& command) { return GetImage3OrFirst(command); }
int GetImage4OrDefault(BasicCommand& command) { return GetImage4OrFirst(command); }

}  // namespace Commands
