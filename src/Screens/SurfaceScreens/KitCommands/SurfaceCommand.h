#pragma once
// The base of the surface screens' kit commands: the engine they work on (the program-wide one
// unless a test gives its own) and the message boxes and switches of one run.
#include <memory>

#include "GuiKit/Commands/CGUICommand.h"
#include "Screens/SurfaceScreens/KitCommands/SurfaceScreens.h"
#include "Surface/SurfaceEngine.h"

namespace SurfaceCommands {

class SurfaceCommand : public CGUICommand {
 public:
  explicit SurfaceCommand(SurfaceEngine& engine) : engine_(engine) {}

 protected:
  SurfaceEngine& Engine() const { return engine_; }
  // Switches asked for during this run follow this command.
  std::shared_ptr<SurfaceScreens> Screens() { return SurfaceScreens::For(*this); }

 private:
  SurfaceEngine& engine_;
};

}  // namespace SurfaceCommands
