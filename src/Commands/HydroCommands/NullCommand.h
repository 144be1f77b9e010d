#pragma once
// The "No" of every hydro question.

#include "GuiKit/Commands/CGUICommand.h"

namespace HydroGuidanceCommands {

class NullCommand : public CGUICommand {
 public:
  void Do() override {}
};

}  // namespace HydroGuidanceCommands
