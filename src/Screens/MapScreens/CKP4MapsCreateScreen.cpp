/*
 * Builds the form for a new map and ends it with Create in the bottom line. The constructor makes
 * the add-map command once, and the button reaches it through Create(), so each press runs the
 * same command object.
 */
#include "Screens/MapScreens/CKP4MapsCreateScreen.h"

#include "Commands/DelegatedCommand.h"
#include "Commands/MapCommands/CommandSettings.h"
#include "Commands/MapCommands/MapManagementCommands.h"
#include "Localization/Translate.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/MapScreens/MapsScreenRows.h"

namespace {

const eC_String kContext(L"Create Map");

const bool registered = RegisterScreen(CKP4MapsCreateScreen::kScreenId, L"Create Map", &CreateScreen<CKP4MapsCreateScreen>, 8, 0);

}  // namespace

CKP4MapsCreateScreen::CKP4MapsCreateScreen(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args), create_(new Commands::AddMapCommand()) {
  bottomLine = BottomLineButtons::MakeCancelCreate();
  // The command captures this, so it must not be run once the screen is destroyed.
  bottomLine.right.command = CGUICommandPtr(new Commands::DelegatedCommand([this] { Create(); }));
  MapScreenStuff::AddMapNameAndSystemRows(*builder, kContext, kScreenId, GetWidth() - 2 * layout.GetLeftBound());
}

// A name that cannot be a folder is refused by the store itself, so it ends as any failed create.
void CKP4MapsCreateScreen::Create() { create_->Do(); }

bool MapsCreateScreenRegistered() { return registered; }
