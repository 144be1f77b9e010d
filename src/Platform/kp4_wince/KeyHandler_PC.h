#pragma once
// The application key handler: gives the hardware keys their program-wide meaning (see
// KeyHandling.h) for the screen that did not take them.

#include "ScreenFramework/Manager/IKeyHandler.h"

class KeyHandler_PC : public IKeyHandler {
 public:
  bool HandleKey(CKP4BaseScreen* screen, int key) override;
};
