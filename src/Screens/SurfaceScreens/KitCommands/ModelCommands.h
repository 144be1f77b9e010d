#pragma once
// The buttons that change the model or the way it is measured: measurement modes, delete (with
// and without a question), hide, restore, convex hull, transparency and the default object.
#include "Screens/SurfaceScreens/KitCommands/SurfaceCommand.h"
#include "Surface/SurfaceCommands.h"

namespace SurfaceCommands {

// A button whose work is one body over the engine.
template <void (*Body)(SurfaceEngine&)>
class EngineCommand : public SurfaceCommand {
 public:
  explicit EngineCommand(SurfaceEngine& engine = GetSurfaceEngine()) : SurfaceCommand(engine) {}
  void Do() override { Body(Engine()); }
};

// A button whose body may show a message or switch the screen.
template <void (*Body)(SurfaceEngine&, ISurfaceScreens&)>
class ScreensCommand : public SurfaceCommand {
 public:
  explicit ScreensCommand(SurfaceEngine& engine = GetSurfaceEngine()) : SurfaceCommand(engine) {}
  void Do() override { Body(Engine(), *Screens()); }
};

using GetDistanceCommand = EngineCommand<&GetDistance>;
using GetOffsetCommand = EngineCommand<&GetOffset>;
using CleanCommand = EngineCommand<&Clean>;
using CleanSelectedCommand = EngineCommand<&CleanSelected>;
using RestoreCommand = EngineCommand<&Restore>;
using HideCommand = EngineCommand<&Hide>;
using SetTransparentCommand = EngineCommand<&SetTransparent>;
// A hull qhull refuses is shown ("Can't make convex hull") and leaves the model as it was.
using MakeConvexHullCommand = ScreensCommand<&MakeConvexHull>;
// With exactly one object selected: it becomes the default object, then the 3D surface screen.
using SetCurrentAsDefaultCommand = ScreensCommand<&SetCurrentAsDefault>;

// all: every object; otherwise the selection (nothing is asked without one).
class CleanWithConfirmationCommand : public SurfaceCommand {
 public:
  explicit CleanWithConfirmationCommand(bool all, SurfaceEngine& engine = GetSurfaceEngine())
      : SurfaceCommand(engine), all_(all) {}
  void Do() override { CleanWithConfirmation(Engine(), *Screens(), all_); }
  bool IsAll() const { return all_; }

 private:
  bool all_;
};

}  // namespace SurfaceCommands
