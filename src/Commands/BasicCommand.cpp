#include "Commands/BasicCommand.h"

#include "Commands/CommandFunctions.h"
#include "Commands/ScreenServices.h"

namespace Commands {

void BasicCommand::Do() {
  RunGuarded([this] {
    if (CanExecute()) ExecuteAndRefresh();
  });
}

void BasicCommand::ExecuteAndRefresh() {
  Execute();
  RefreshCurrentScreen();
}

int GetImage2OrDefault(BasicCommand& command) {
  const int image = command.GetImage2();
  return image != 0 ? image : command.GetImage();
}

int GetImage3OrDefault(BasicCommand& command) {
  const int image = command.GetImage3();
  return image != 0 ? image : command.GetImage();
}

int GetImage4OrDefault(BasicCommand& command) {
  const int image = command.GetImage4();
  return image != 0 ? image : command.GetImage();
}

}  // namespace Commands
