/*
 * Checks the target when the command runs, not when it is made, so a menu can be built before its
 * target is registered.
 */
#include "Screens/Bases/OpenRegisteredScreen.h"

#include <string>

#include "Commands/ScreenServices.h"
#include "Commands/SwitchToScreen.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Utils/Logging/Log.h"

namespace ScreenBases {

void OpenRegisteredScreen::Do() {
  const KP4ScreensFactory* factory = GetScreensFactory();
  // A missing factory counts as an unregistered target: the id is logged and no switch is made.
  if (!factory || !factory->IsRegistered(targetId_)) {
    Util::Log("OpenRegisteredScreen::Do() screen " + std::to_string(targetId_) + " is not in the program");
    return;
  }
  Commands::SwitchToScreen(targetId_, ScreenArgsPtr(), Commands::kForward).Do();
}

CGUICommandPtr MakeOpenCommand(int targetId) { return CGUICommandPtr(new OpenRegisteredScreen(targetId)); }

}  // namespace ScreenBases
