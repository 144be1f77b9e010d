#pragma once
// Screen 250 "Accept Positions": which solutions a survey accepts, and the PDOP and RMS limits.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4AcceptPositionScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 250;
  static constexpr float kRowFactor = 0.9f;

  explicit CKP4AcceptPositionScreen(const ScreenCreateArgs& args);
};
