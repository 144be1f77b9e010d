#pragma once
// A tile's command that first asks the screens factory whether its target is in the program:
// an id nobody registered shows "This screen is not available yet" once and leaves the user
// where he is, so a tile becomes live as soon as its screen registers, with no change here.

#include "GuiKit/Commands/CGUICommand.h"

namespace Commands {

class AvailableScreenCommand : public CGUICommand {
 public:
  // `open` runs when the target is registered.
  AvailableScreenCommand(int targetId, CGUICommandPtr open) : targetId_(targetId), open_(std::move(open)) {}
  void Do() override;
  int GetTargetId() const { return targetId_; }
  const CGUICommandPtr& GetOpenCommand() const { return open_; }

 private:
  int targetId_;
  CGUICommandPtr open_;
};

// True when the screens factory holds the id.
bool IsScreenAvailable(int screenId);

}  // namespace Commands
