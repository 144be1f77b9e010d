#pragma once
// Screen 23 "Camera Calibration Manager": how good each camera's calibration is and where it
// came from (words chosen when the screen is built), the reload and universal calibration
// buttons, and "Calibrate Cameras" to screen 21. Without a camera the words say "UNKNOWN" and a
// line says why.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4LabelControl;
class CKP4ButtonControl;

class CKP4CameraClbManager : public CKP4BaseScreen {
 public:
  explicit CKP4CameraClbManager(const ScreenCreateArgs& args);

  // No frames of the automatic tests over the screen.
  bool DoPostDraw() override { return true; }

  // Reads the camera's calibration into the three words again (the gallery's looks).
  void ShowCalibrationWords();
  const eC_String& GetWord(int row) const { return words_[row >= 0 && row < 3 ? row : 0]; }

 private:
  CKP4LabelControl* values_[3] = {};
  eC_String words_[3];
};
