#pragma once
// The view buttons of the 3D surface screen's right panel. Their steps are shared by every
// instance for the whole run (SurfaceCommands::Steps), and each run shows the new step on the
// panel's button. The panel is not owned: it holds the buttons that hold these commands.
#include "Screens/SurfaceScreens/KitCommands/SurfaceCommand.h"
#include "Surface/SurfaceCommands.h"

namespace SurfaceCommands {

template <void (*Body)(SurfaceEngine&, ISurfacePanel&)>
class PanelCommand : public SurfaceCommand {
 public:
  explicit PanelCommand(ISurfacePanel& panel, SurfaceEngine& engine = GetSurfaceEngine())
      : SurfaceCommand(engine), panel_(panel) {}
  void Do() override { Body(Engine(), panel_); }

 private:
  ISurfacePanel& panel_;
};

// Fit the model, fit with the cursor, view from the cursor, in turn (button 3).
using FitCommand = PanelCommand<&Fit>;
// Top view and perspective in turn (button 4).
using ChangeViewCommand = PanelCommand<&ChangeView>;
// No clipping, along, across the heading, in turn (button 5).
using DefineClipPlaneCommand = PanelCommand<&DefineClipPlane>;
// The cursor lock on and off (button 2).
using SetCenterLockCommand = PanelCommand<&SetCenterLock>;

}  // namespace SurfaceCommands
