// The gallery's looks at the screens whose entries depend on the extended mode or the device
// kind: the screen is built again with the mode on (and the kind chosen), then the program's facts
// come back for every later screen.

#include "Commands/SwitchToScreen.h"
#include "Core/Settings/SettingAccessors.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/SystemToolsScreens/SystemFacts.h"

namespace {

// Zero: the device's own kind.
void ShowInExtendedModeOn(CKP4BaseScreen& screen, int deviceKind) {
  SystemToolsScreens::SystemFacts facts;
  facts.isExtendedModeOn = [] { return true; };
  if (deviceKind != 0) facts.deviceKind = [deviceKind] { return deviceKind; };
  SystemToolsScreens::SetSystemFacts(facts);
  Commands::SwitchToScreen(screen.GetScreenId(), ScreenArgsPtr(), Commands::kNoAnimation).Do();
  SystemToolsScreens::SetSystemFacts({});
}

void ShowInExtendedMode(CKP4BaseScreen& screen) { ShowInExtendedModeOn(screen, 0); }
void ShowOnKindOne(CKP4BaseScreen& screen) { ShowInExtendedModeOn(screen, 1); }
void ShowOnKindFour(CKP4BaseScreen& screen) { ShowInExtendedModeOn(screen, 4); }

// The gallery's device root is its own: the external device stays chosen.
void ShowExternalDevice(CKP4BaseScreen& screen) {
  const bool radio = screen.GetScreenId() == 229;
  Settings::SetValueTextById(radio ? "Stng/Common/RadioConnectionMode" : "Stng/Common/ConnectionMode",
                             radio ? L"ExternalRadio" : L"ExternalReceiver", Settings::kStoreWithoutMapping);
  ShowInExtendedMode(screen);
}

[[maybe_unused]] const bool states[] = {
    ShootStates::Register(402, "extended", &ShowInExtendedMode),
    ShootStates::Register(67, "extended", &ShowInExtendedMode),
    ShootStates::Register(224, "kind1", &ShowOnKindOne),
    ShootStates::Register(224, "kind4", &ShowOnKindFour),
    ShootStates::Register(222, "extended", &ShowInExtendedMode),
    ShootStates::Register(211, "extended", &ShowInExtendedMode),
    ShootStates::Register(229, "external", &ShowExternalDevice),
    ShootStates::Register(230, "external", &ShowExternalDevice),
};

}  // namespace
