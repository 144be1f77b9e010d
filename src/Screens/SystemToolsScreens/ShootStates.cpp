// The gallery's looks at the screens whose entries depend on the extended mode: the screen is
// built again with the mode on, then the program's facts come back for every later screen.

#include "Commands/SwitchToScreen.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/SystemToolsScreens/SystemFacts.h"

namespace {

void ShowInExtendedMode(CKP4BaseScreen& screen) {
  SystemToolsScreens::SystemFacts facts;
  facts.isExtendedModeOn = [] { return true; };
  SystemToolsScreens::SetSystemFacts(facts);
  Commands::SwitchToScreen(screen.GetScreenId(), ScreenArgsPtr(), Commands::kNoAnimation).Do();
  SystemToolsScreens::SetSystemFacts({});
}

[[maybe_unused]] const bool states[] = {
    ShootStates::Register(402, "extended", &ShowInExtendedMode),
    ShootStates::Register(67, "extended", &ShowInExtendedMode),
};

}  // namespace
