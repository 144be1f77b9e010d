/*
 * Shows the name and coordinate system rows for the current map, with a right-hand button that
 * only leaves the screen.
 */
#include "Screens/MapScreens/CKP4MapsModifyCurrentScreen.h"

#include "Commands/MapCommands/MapManagementCommands.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/MapScreens/MapsScreenRows.h"

namespace {

const eC_String kContext(L"Modify Current Map");

const bool registered =
    RegisterScreen(CKP4MapsModifyCurrentScreen::kScreenId, L"Modify Current Map", &CreateScreen<CKP4MapsModifyCurrentScreen>, 8, 0);

}  // namespace

CKP4MapsModifyCurrentScreen::CKP4MapsModifyCurrentScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  // The whole line is assigned first; done after the next statement, it would overwrite the right
  // command.
  bottomLine = BottomLineButtons::MakeBackApplyVariant1();
  // The typed name and the chosen system stay in their settings; the map itself is not touched.
  bottomLine.right.command = CGUICommandPtr(new Commands::BackScreenCommand());
  // The rows take the screen width less the left bound on both sides: 800 with a bound of 10 gives
  // 780.
  MapScreenStuff::AddMapNameAndSystemRows(*builder, kContext, kScreenId, GetWidth() - 2 * layout.GetLeftBound());
}

bool MapsModifyCurrentScreenRegistered() { return registered; }
