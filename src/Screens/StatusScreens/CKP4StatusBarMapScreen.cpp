/*
 * Lays out two buttons, both leading to the map management screen, entirely in the constructor;
 * the arrows, the focus and the overheat notice come from CKP4StatusBarScreen.
 */
#include "Screens/StatusScreens/CKP4StatusBarMapScreen.h"

#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"

namespace {

const Localization::ContextTexts Text(L"Current Map");

const bool registered = RegisterScreen(CKP4StatusBarMapScreen::kScreenId, L"Current Map", &CreateScreen<CKP4StatusBarMapScreen>, 8, 0);

}  // namespace

CKP4StatusBarMapScreen::CKP4StatusBarMapScreen(const ScreenCreateArgs& args) : CKP4StatusBarScreen(args) {
  GridLayout& grid = builder->GetGrid();
  grid.defaultAlignment = 2;
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  builder->PushRowHeight(layout.GetButtonHeightDouble());
  builder->AddMenuButton(Text(L"Current Map Name & Details"), kManageMapId);
  grid.NextRow();
  // The new width and height hold for everything added from here on: the upper button is full
  // width and double height, the lower one half as wide and of single height.
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight());
  // Two empty rows of room between the buttons.
  builder->AddLabel(eC_String());
  grid.NextRow();
  builder->AddLabel(eC_String());
  grid.NextRow();
  builder->AddMenuButton(Text(L"Manage map"), kManageMapId);
  grid.Arrange();
}

bool CurrentMapScreenRegistered() { return registered; }
