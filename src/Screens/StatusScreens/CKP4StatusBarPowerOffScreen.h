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

// Screen 353 "ShutingdownScreen": the full-screen picture shown while the device goes down, over
// the hidden status bar.
class ShutingdownScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 353;
  explicit ShutingdownScreen(const ScreenCreateArgs& args);
  ~ShutingdownScreen() override = default;
};
