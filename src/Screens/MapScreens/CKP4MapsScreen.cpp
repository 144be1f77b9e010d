/*
 * Builds a column of three full-width buttons: one opens the current map, one goes to the list of
 * stored maps and one starts a new map. The layout is done in the constructor, and only the first
 * button is kept, for GetOpenButton.
 */
#include "Screens/MapScreens/CKP4MapsScreen.h"

#include "Commands/MapCommands/AddPointCommands.h"
#include "Commands/MapCommands/MapManagementCommands.h"
#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/MapScreens/MapsScreenRows.h"

namespace {

const Localization::ContextTexts MapsText(L"Maps");

const bool registered = RegisterScreen(CKP4MapsScreen::kScreenId, L"Maps", &CreateScreen<CKP4MapsScreen>, 8, 0);

}  // namespace

CKP4MapsScreen::CKP4MapsScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(GetWidth() - 2 * layout.GetLeftBound());
  builder->PushRowHeight(layout.GetButtonHeight());
  // The map's name is read once, while the screen is built; this class does not renew it later.
  open_ = builder->AddValueTextSwitchButton(MapsText(L"Open Current Map"), eC_String(MapScreenStuff::CurrentMapName()),
                                            Commands::kMapScreenId);
  grid.NextRow();
  builder->AddButton(MapsText(L"Manage Existing Maps"), kManageScreenId);
  grid.NextRow();
  builder->AddDefaultCommandButton(
      MapsText(L"Create Map"), CGUICommandPtr(new Commands::SwitchToCreateMapScreenCommand(nullptr, Commands::kForward)));
  grid.Arrange();
}

bool MapsScreenRegistered() { return registered; }
