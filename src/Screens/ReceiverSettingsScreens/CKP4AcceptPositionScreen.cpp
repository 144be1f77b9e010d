/*
 * Lays out three exclusive acceptance levels and, below them, three buttons for numeric limits, in
 * one column of full width. The constructor does all the work: each control is tied to a setting
 * by its id, so the screen keeps no values of its own. The grid is arranged once, after the last
 * row has been added.
 */
#include "Screens/ReceiverSettingsScreens/CKP4AcceptPositionScreen.h"

#include "Controls/Choices/CKP4RadioButtonControl.h"
#include "Enumerations/StyleEnumerations.h"
#include "Screens/ReceiverSettingsScreens/ReceiverSettingsTexts.h"

using ReceiverSettings::Tr;

namespace {

const wchar_t* const kContext = L"Accept Positions";

struct Choice {
  const wchar_t* caption;
  const char* itemId;
  ImageResource_t icon;
};

// The table's order is the order on the screen.
const Choice kChoices[] = {
    {L"Accept All", "Stng/Gnss/ReceiveData/AcceptPosition/AcceptAll", IMG_SMALLICONS_ACCEPTPOSITION_BETTER10M},
    {L"Better than 1m (DGPS, RTK Float & Fixed)", "Stng/Gnss/ReceiveData/AcceptPosition/DGPS_Float_Fixed",
     IMG_SMALLICONS_ACCEPTPOSITION_BETTER1M},
    {L"cm Level (RTK Fixed Only)", "Stng/Gnss/ReceiveData/AcceptPosition/RTKFixedOnly",
     IMG_SMALLICONS_ACCEPTPOSITION_CMLEVEL},
};

}  // namespace

CKP4AcceptPositionScreen::CKP4AcceptPositionScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  GridLayout& grid = builder->GetGrid();
  grid.UseSmallGap();
  // Every row stands centred (row alignment 2).
  grid.defaultAlignment = 2;
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  // Six rows at 0.9 of a button's height take 5.4 button heights, before the gaps.
  builder->PushRowHeight(kRowFactor * layout.GetButtonHeight());
  builder->BeginRadioGroup();
  for (const Choice& choice : kChoices) {
    CKP4RadioButtonControl* radio = builder->AddRadioButton(Tr(kContext, choice.caption), choice.itemId);
    // One picture serves both icon arguments, so the icon does not tell which choice is selected.
    radio->SetIcons(choice.icon, choice.icon);
    grid.NextRow();
  }
  builder->AddValueButton(Tr(kContext, L"Accept PDOP"), "Stng/Gnss/ReceiveData/PDOP", 0);
  grid.NextRow();
  builder->AddValueButton(Tr(kContext, L"Accept HRMS"), "Stng/Gnss/ReceiveData/HRMS", 0);
  grid.NextRow();
  builder->AddValueButton(Tr(kContext, L"Accept VRMS"), "Stng/Gnss/ReceiveData/VRMS", 0);
  grid.Arrange();
}
