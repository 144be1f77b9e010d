#pragma once
// Screen 404 "Take Photos": the live camera picture, a still picture and the camera's buttons
// ("Run/Pause", "Switch camera" on the devices with two camera paths, "Zoom in/out", "Preview",
// "Save Photo"). While shown the main window leaves its background unfilled so that the preview
// shows through. A tap on the live picture opens the video settings, unless the camera runs at
// its maximum resolution.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4ButtonControl;
class CKP4CameraImageControl;
class CKP4CameraVideoControl;

namespace ActionScreen {

class CKP4TakeFrontPhotosScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 404;
  static constexpr int kVideoSettingsScreenId = 25;

  explicit CKP4TakeFrontPhotosScreen(const ScreenCreateArgs& args);

  eC_String GetTitle() const override;
  void OnActivate() override;
  void OnDeactivate() override;
  bool DoClick(eC_Value absX, eC_Value absY) override;

  CKP4CameraVideoControl* GetVideo() const { return video_; }
  CKP4CameraImageControl* GetStill() const { return still_; }
  // Null on devices without a second camera path.
  CKP4ButtonControl* GetSwitchButton() const { return switch_; }

 private:
  CKP4CameraVideoControl* video_ = nullptr;
  CKP4CameraImageControl* still_ = nullptr;
  CKP4ButtonControl* switch_ = nullptr;
};

}  // namespace ActionScreen
