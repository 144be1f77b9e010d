/*
 * Lays out four rows of two half-width buttons. Every button opens the same GNSS screen, and the
 * chosen network is not passed on: only its translated caption differs.
 */
#include "Screens/ReceiverSettingsScreens/CKP4VRSNetworkScreen.h"

#include "Screens/ReceiverSettingsScreens/CKP4GnssScreen.h"
#include "Screens/ReceiverSettingsScreens/ReceiverSettingsTexts.h"

namespace {

const wchar_t* const kNetworks[4][2] = {{L"German Network", L"Russian Network"},
                                        {L"Polish Network", L"China Network"},
                                        {L"Japan Network", L"France Network"},
                                        {L"Canadian Network", L"USA Network"}};

}  // namespace

CKP4VRSNetworkScreen::CKP4VRSNetworkScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  for (std::size_t row = 0; row < 4; ++row) {
    grid.NextRow();
    // Only rows 0 to 2 ask for the small gap; the last row keeps the gap the grid gives it.
    if (row < 3) grid.SetRowGapSmall();
    for (const wchar_t* network : kNetworks[row])
      builder->AddMenuButton(ReceiverSettings::Tr(L"Real-Time Networks (RTNs)", network), CKP4GnssScreen::kScreenId);
  }
  grid.Arrange();
}
