#pragma once
// Screen 335 "Real-Time Networks (RTNs)": eight national networks, each leading to the GNSS
// screen; nothing is stored.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4VRSNetworkScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 335;

  explicit CKP4VRSNetworkScreen(const ScreenCreateArgs& args);
};
