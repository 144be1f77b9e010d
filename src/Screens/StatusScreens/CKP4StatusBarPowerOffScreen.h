#pragma once
// Screen 225 "Power Off": turn off, restart, exit, change application (each after a question on
// the message screen) and "Go Back And Take Screenshot" (at once). Reached by the power key and
// the power board's button.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4StatusBarPowerOffScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 225;

  explicit CKP4StatusBarPowerOffScreen(const ScreenCreateArgs& args);
};

// Screen 353: a one-label stand-in for the shutting-down screen, which the power screens show
// while the program closes.
class CKP4ShuttingDownStandIn : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 353;
  explicit CKP4ShuttingDownStandIn(const ScreenCreateArgs& args);
};
