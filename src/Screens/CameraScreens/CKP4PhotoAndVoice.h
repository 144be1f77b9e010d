#pragma once
// Screen 306 "Photo & Voice": the menu of the camera and voice screens and the camera's
// maximum-resolution choice. Only the device kinds with a bottom camera (1 and 4) show its row.

#include <functional>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4ButtonControl;

class CKP4PhotoAndVoice : public CKP4BaseScreen {
 public:
  explicit CKP4PhotoAndVoice(const ScreenCreateArgs& args);

  static bool HasBottomCamera(int deviceKind) { return deviceKind == 1 || deviceKind == 4; }
  // The device kind the menu asks; null restores the program's detection (tests put another).
  static void SetDeviceKindSource(std::function<int()> source);

  CKP4ButtonControl* GetBottomCameraButton() const { return bottomCamera_; }

 private:
  CKP4ButtonControl* bottomCamera_ = nullptr;
};
