#pragma once
// Screen 376 "WiFi STATUS": the Wi-Fi adapter's configuration, the access point, its
// authentication and signal, the correction link's statistics, the network client's state and
// the module's certification; rebuilt every second and at once on activation.

#include "Screens/StatusScreens/CKP4StatusTableScreen.h"

class CKP4StatusBarWifiScreen : public CKP4StatusTableScreen {
 public:
  static constexpr int kScreenId = 376;

  explicit CKP4StatusBarWifiScreen(const ScreenCreateArgs& args);
  void OnActivate() override;

 protected:
  void Refresh() override;
};
