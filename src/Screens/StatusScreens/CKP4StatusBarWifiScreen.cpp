/*
 * Rebuilds one table from two sources on every refresh: the adapter's rows first, then the Wi-Fi
 * rows below them.
 */
#include "Screens/StatusScreens/CKP4StatusBarWifiScreen.h"

#include "GuiKit/Values/CGUITableModel.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/StatusScreens/CKP4StatusBarEthernetScreen.h"
#include "Screens/StatusScreens/StatusPopupSources.h"

namespace {

const bool registered = RegisterScreen(CKP4StatusBarWifiScreen::kScreenId, L"WiFi STATUS", &CreateScreen<CKP4StatusBarWifiScreen>, 8, 0);

}  // namespace

CKP4StatusBarWifiScreen::CKP4StatusBarWifiScreen(const ScreenCreateArgs& args)
    : CKP4StatusTableScreen(args, L"WiFi STATUS", 164, 230) {}

// No overheat notice here: the table at once instead.
void CKP4StatusBarWifiScreen::OnActivate() { DoAnimate(0); }

void CKP4StatusBarWifiScreen::Refresh() {
  ClearRows();
  FillAdapterRows(*this, L"SDIO86861");
  // The adapter block takes rows 0 to 10, with or without an adapter, so the Wi-Fi rows start at
  // 11.
  SetRows(11, StatusTables::WifiRows(GetStatusPopupSources().ReadNetwork(true)));
}

bool WifiStatusScreenRegistered() { return registered; }
