#include "Screens/StatusScreens/CKP4StatusBarBluetoothScreen.h"

#include "GuiKit/Values/CGUITableModel.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/StatusScreens/StatusPopupSources.h"

namespace {

const bool registered = RegisterScreen(CKP4StatusBarBluetoothScreen::kScreenId, L"BT STATUS", &CreateScreen<CKP4StatusBarBluetoothScreen>, 8, 0);

}  // namespace

CKP4StatusBarBluetoothScreen::CKP4StatusBarBluetoothScreen(const ScreenCreateArgs& args)
    : CKP4StatusTableScreen(args, L"BT STATUS", 174, 220) {}

void CKP4StatusBarBluetoothScreen::Refresh() {
  if (!filled_) {
    filled_ = true;
    IStatusPopupSources& sources = GetStatusPopupSources();
    const StatusTables::BluetoothSnapshot snapshot = sources.ReadBluetooth(true);
    // Once, when the pop-up opens: a modem reached over the Bluetooth port connects only once its
    // stream is opened, and the link rows below are about that link.
    if (snapshot.portRegistered) sources.OpenUhfDataStream();
    SetRows(0, StatusTables::BluetoothRows(snapshot, duration_));
    return;
  }
  const StatusTables::BluetoothSnapshot snapshot = GetStatusPopupSources().ReadBluetooth(false);
  // Without the port nothing changes after the first filling.
  if (!snapshot.portRegistered) return;
  const StatusTables::Rows rows = StatusTables::BluetoothRows(snapshot, duration_);
  SetRows(kFirstLinkRow, StatusTables::Rows(rows.begin() + kFirstLinkRow, rows.end()));
}

bool BluetoothStatusScreenRegistered() { return registered; }
