#pragma once
// Screen 276 "Serial Port Setup": the baud rate of the serial link to a remote GNSS board.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class ExtSerialPortSetupScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 276;

  explicit ExtSerialPortSetupScreen(const ScreenCreateArgs& args);
};
