#pragma once
// Buttons that start and stop the periodic animation of one kit object: the object animates
// while it is registered with the kit timer. The combined command reads "Stop" while the object
// is registered (at any period, by anyone) and "Start" otherwise.

#include "Commands/BasicCommand.h"
#include "Commands/MacroCommands.h"

class CGUIObject;

namespace Commands {

class StartAnimationCommand : public BasicCommand {
 public:
  static constexpr unsigned kPeriodMs = 50;
  explicit StartAnimationCommand(CGUIObject* object) : object_(object) {}
  void Execute() override;
  Localization::TranslatedText GetCaption() override;

 private:
  CGUIObject* object_;
};

class StopAnimationCommand : public BasicCommand {
 public:
  explicit StopAnimationCommand(CGUIObject* object) : object_(object) {}
  // Removes one registration of the object.
  void Execute() override;
  Localization::TranslatedText GetCaption() override;

 private:
  CGUIObject* object_;
};

// Stop while the object is registered with the kit timer, else Start; decided at each use.
class AutoStartStopAnimationCommand : public DualMacroCommand {
 public:
  explicit AutoStartStopAnimationCommand(CGUIObject* object);
  CGUIObject* GetObject() const { return object_; }

 private:
  CGUIObject* object_;
};

}  // namespace Commands
