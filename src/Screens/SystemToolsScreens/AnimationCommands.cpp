/*
 * Ties one kit object's registration with the shared timer to button commands. The combined
 * command wraps a Stop and a Start around the same object pointer and chooses by asking the timer,
 * so it keeps no on/off state of its own.
 */
#include "Screens/SystemToolsScreens/AnimationCommands.h"

#include "GuiKit/Timers/CGUITimer.h"
#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"

namespace Commands {

namespace {

const Localization::ContextTexts Caption(L"No name group");

}  // namespace

void StartAnimationCommand::Execute() {
  if (object_) CGUITimer::Instance().AddAnimationCallback(object_, kPeriodMs);
}

Localization::TranslatedText StartAnimationCommand::GetCaption() { return Caption(L"Start"); }

void StopAnimationCommand::Execute() {
  if (object_) CGUITimer::Instance().RemoveAnimationCallback(object_);
}

Localization::TranslatedText StopAnimationCommand::GetCaption() { return Caption(L"Stop"); }

// The lambda captures the parameter, since object_ is initialised only after the base. A null
// object makes it false.
AutoStartStopAnimationCommand::AutoStartStopAnimationCommand(CGUIObject* object)
    : DualMacroCommand(BasicCommandPtr(new StopAnimationCommand(object)),
                       BasicCommandPtr(new StartAnimationCommand(object)),
                       [object] { return object && CGUITimer::Instance().HasAnimationCallback(object); }),
      object_(object) {}

}  // namespace Commands
