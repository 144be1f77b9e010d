#include "Screens/StatusScreens/CKP4StatusBarGsmScreen.h"

#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/StatusScreens/StatusPopupSources.h"

namespace {

const bool registered = RegisterScreen(CKP4StatusBarGsmScreen::kScreenId, L"GSM STATUS", &CreateScreen<CKP4StatusBarGsmScreen>, 8, 0);

}  // namespace

CKP4StatusBarGsmScreen::CKP4StatusBarGsmScreen(const ScreenCreateArgs& args)
    : CKP4StatusTableScreen(args, L"GSM STATUS", 145, 249, 12) {}

// No overheat notice here: the table at once instead.
void CKP4StatusBarGsmScreen::OnActivate() { DoAnimate(0); }

void CKP4StatusBarGsmScreen::Refresh() {
  // Once an address is known the adapters are not asked again while the screen lives.
  const bool addressesWanted = addresses_.ip == "0.0.0.0";
  SetRows(0, StatusTables::GsmRows(GetStatusPopupSources().ReadGsm(addressesWanted), addresses_));
}

bool GsmStatusScreenRegistered() { return registered; }
