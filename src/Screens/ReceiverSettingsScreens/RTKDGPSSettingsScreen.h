#pragma once
// Screen 313 "RTK/DGPS Settings": four options of the RTK engine, one value button each.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class RTKDGPSSettingsScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 313;

  explicit RTKDGPSSettingsScreen(const ScreenCreateArgs& args);
};
