#pragma once
// Screen 27 "Camera Zoom Control": the front camera's live picture, "Take shot" into a still
// picture on the right, and taps on that still picture that switch the camera into its first,
// then its second 400 x 400 zoom window. The count of those taps lives for the program's run
// (a later visit goes on from where it stands). While it shows the screen owns the camera and
// puts its sensor, mode and running state back on leaving.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Screens/CameraScreens/CameraTakeOver.h"

class CKP4CameraVideoControl;
class CKP4CameraImageControl;
class CKP4ButtonControl;

class CameraZoomControlScreen : public CKP4BaseScreen {
 public:
  explicit CameraZoomControlScreen(const ScreenCreateArgs& args);
  ~CameraZoomControlScreen() override;

  bool DoClick(eC_Value absX, eC_Value absY) override;
  bool DoPostDraw() override { return true; }
  void OnActivate() override;
  void OnDeactivate() override;

  // Counted taps on a shot so far, for the whole program.
  static int GetZoomTapCount();
  // Tests start from a known count.
  static void SetZoomTapCount(int count);

  CKP4CameraVideoControl* GetVideo() const { return video_; }
  CKP4CameraImageControl* GetStill() const { return still_; }
  CKP4ButtonControl* GetShotButton() const { return shot_; }
 private:
  CKP4CameraVideoControl* video_ = nullptr;
  CKP4CameraImageControl* still_ = nullptr;
  CKP4ButtonControl* shot_ = nullptr;
  CameraScreens::CameraTakeOver takeOver_;
};
