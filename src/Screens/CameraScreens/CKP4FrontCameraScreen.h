#pragma once
// Screen 282 "Front Camera". The photo choices of the front camera: when it takes a photo with a point and where it is stored.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4FrontCameraScreen : public CKP4BaseScreen {
 public:
  explicit CKP4FrontCameraScreen(const ScreenCreateArgs& args);
};
