#pragma once
// What a tap on each kind of tile does, as data: the tile's name and the command it is given the
// first time it exists without one. Kinds not listed ("Delay", "Position",
// "SurveyManaging - Empty") get no command.

#include <vector>

#include "GuiKit/Commands/CGUICommand.h"

namespace ActionScreen {

struct TapCommand {
  const wchar_t* name;
  CGUICommandPtr (*make)();
};

// In the order the registry assigns them.
const std::vector<TapCommand>& TapCommands();

}  // namespace ActionScreen
