#pragma once
// Screen 20 "Top Camera Clb2": the second calibration step's arrangement (live picture, still
// picture, a column of buttons). Only "Save calibration" acts; the axis buttons have no action
// yet, and the screen leaves the camera as it is.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4CameraVideoControl;
class CKP4CameraImageControl;
class CKP4ButtonControl;

class CKP4CalibrateCamAcc : public CKP4BaseScreen {
 public:
  explicit CKP4CalibrateCamAcc(const ScreenCreateArgs& args);
  bool DoPostDraw() override { return true; }
  CKP4ButtonControl* GetSaveButton() const { return save_; }

 private:
  CKP4CameraVideoControl* video_ = nullptr;
  CKP4CameraImageControl* still_ = nullptr;
  CKP4ButtonControl* save_ = nullptr;
};
