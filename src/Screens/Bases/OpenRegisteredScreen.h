#pragma once
// A menu entry may name a screen that this program was built without: its command opens the
// target only once the target is registered, and otherwise logs it and leaves the user where he
// is.

#include "GuiKit/Commands/CGUICommand.h"

namespace ScreenBases {

// A forward switch to the target when it is registered; otherwise "<id> is not in the program"
// is logged and nothing else happens.
class OpenRegisteredScreen : public CGUICommand {
 public:
  explicit OpenRegisteredScreen(int targetId) : targetId_(targetId) {}
  void Do() override;
  int GetTargetId() const { return targetId_; }

 private:
  int targetId_;
};

CGUICommandPtr MakeOpenCommand(int targetId);

}  // namespace ScreenBases
