#pragma once
// Screen 267 "Bottom Camera". The photo choices of the bottom camera: when it takes a photo with a point and where it is stored.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4BottomCameraScreen : public CKP4BaseScreen {
 public:
  explicit CKP4BottomCameraScreen(const ScreenCreateArgs& args);
};
