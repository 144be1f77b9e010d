#pragma once
// Screen 369 "BT STATUS": the device's Bluetooth adapter, the remote device the program connects
// to, the link's state and duration and the correction link's statistics. The adapter rows are
// read once; the link rows are refreshed every second while the virtual serial port is
// registered.

#include "Screens/StatusScreens/CKP4StatusTableScreen.h"

class CKP4StatusBarBluetoothScreen : public CKP4StatusTableScreen {
 public:
  static constexpr int kScreenId = 369;
  static constexpr int kFirstLinkRow = 13;

  explicit CKP4StatusBarBluetoothScreen(const ScreenCreateArgs& args);

 protected:
  void Refresh() override;

 private:
  StatusTables::LinkDuration duration_;
  bool filled_ = false;
};
