/*
 * Rebuilds the whole table on each refresh: adapter rows from the top, then the network rows from
 * row 11. FillAdapterRows works only through the screen it is given, so it is not tied to this
 * class.
 */
#include "Screens/StatusScreens/CKP4StatusBarEthernetScreen.h"

#include "GuiKit/Values/CGUITableModel.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/StatusScreens/StatusPopupSources.h"

namespace {

const bool registered = RegisterScreen(CKP4StatusBarEthernetScreen::kScreenId, L"LAN STATUS", &CreateScreen<CKP4StatusBarEthernetScreen>, 8, 0);

}  // namespace

CKP4StatusBarEthernetScreen::CKP4StatusBarEthernetScreen(const ScreenCreateArgs& args)
    : CKP4StatusTableScreen(args, L"LAN STATUS", 164, 230) {}

// Replaces the longer "LAN STATUS" given to the base class with a short translated title.
eC_String CKP4StatusBarEthernetScreen::GetTitle() const {
  return Localization::Translate(eC_String(L"LAN"), eC_String(L"No name group")).Text;
}

void CKP4StatusBarEthernetScreen::Refresh() {
  // Clearing first keeps old rows from staying behind when the new adapter list is shorter.
  ClearRows();
  FillAdapterRows(*this, L"SMSC91181");
  // Row 11 follows the eleven adapter captions listed below, which fill rows 0 to 10; adding a
  // caption there means moving this start.
  SetRows(11, StatusTables::LanRows(GetStatusPopupSources().ReadNetwork(false)));
}

bool EthernetStatusScreenRegistered() { return registered; }

void FillAdapterRows(CKP4StatusTableScreen& screen, const std::wstring& adapterName) {
  CGUITableModel adapterRows;
  if (GetStatusPopupSources().FillAdapterRows(adapterRows, adapterName)) {
    screen.SetRowsFromModel(adapterRows);
    return;
  }
  static const wchar_t* const captions[] = {L"Adapter Name", L"MAC Address", L"IP Address", L"Subnet Mask",
                                            L"Default Gateway", L"DHCP Server", L"Lease Obtained",
                                            L"Lease Expires", L"DNS1", L"DNS2", L"WINS Servers"};
  // Translated as the adapter manager translates its rows.
  StatusTables::Rows rows;
  // With no adapter data each caption still gets its row, with dashes for the value, so the table
  // keeps its shape.
  for (const wchar_t* caption : captions)
    rows.push_back({Localization::TranslateToWString(caption, L"No name group"), L"--", false, false});
  screen.SetRows(0, rows);
}
