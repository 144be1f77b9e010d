#pragma once
// What the tractor guidance buttons do: each command acts on the engine through the action
// screen's panel and field view, and returns.

#include "GuiKit/Commands/CGUICommand.h"

class CKP4GuidanceActionScreen;

namespace GuidanceCommands {

class ScreenCommand : public CGUICommand {
 public:
  explicit ScreenCommand(CKP4GuidanceActionScreen& screen) : screen_(screen) {}

 protected:
  CKP4GuidanceActionScreen& screen_;
};

class StartStopTrackingCommand : public ScreenCommand {
 public:
  using ScreenCommand::ScreenCommand;
  void Do() override;
};

class StartStopRecBoundaryCommand : public ScreenCommand {
 public:
  using ScreenCommand::ScreenCommand;
  void Do() override;
};

class StorePointABCommand : public ScreenCommand {
 public:
  using ScreenCommand::ScreenCommand;
  void Do() override;
};

class StartStopLoggingCoverageCommand : public ScreenCommand {
 public:
  using ScreenCommand::ScreenCommand;
  void Do() override;
};

class ChangeViewCommand : public ScreenCommand {
 public:
  using ScreenCommand::ScreenCommand;
  void Do() override;
};

class ZoomInCommand : public ScreenCommand {
 public:
  using ScreenCommand::ScreenCommand;
  void Do() override;
};

class ZoomOutCommand : public ScreenCommand {
 public:
  using ScreenCommand::ScreenCommand;
  void Do() override;
};

// The panel's availability after a change made elsewhere (an erase).
class UpdateControlPanelCommand : public CGUICommand {
 public:
  void Do() override;
};

}  // namespace GuidanceCommands
