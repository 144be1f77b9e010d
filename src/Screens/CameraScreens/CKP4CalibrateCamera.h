#pragma once
// Screen 21 "Camera Calibration": the front camera's live picture at the full 2048 x 1536 frame
// beside the last captured still; taps on the live picture move the margins of the target's
// search area; "Run calibraion" calibrates the camera from a captured still, after which the
// found grid is drawn over the still, with a square per camera in its quality colour. While it
// shows, the screen owns the camera (see CameraTakeOver). A camera that is missing, does not
// start or gives no picture for a run is named in a line under the picture.

#include "Commands/CameraCommands/CameraPorts.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Screens/CameraScreens/CalibrationPorts.h"
#include "Screens/CameraScreens/CameraTakeOver.h"
#include "Screens/CameraScreens/SearchAreaMargins.h"

class CKP4CameraVideoControl;
class CKP4CameraImageControl;
class CKP4ButtonControl;
class CKP4LabelControl;

class CKP4CalibrateCamera : public CKP4BaseScreen {
 public:
  static constexpr std::uint32_t kGridColour = 0xFF55FF55u;

  explicit CKP4CalibrateCamera(const ScreenCreateArgs& args);
  ~CKP4CalibrateCamera() override;

  bool DoClick(eC_Value absX, eC_Value absY) override;
  // The grid, the quality squares and the search area over the controls.
  bool DoPostDraw() override;
  void OnActivate() override;
  void OnDeactivate() override;

  CKP4CameraVideoControl* GetVideo() const { return video_; }
  CKP4CameraImageControl* GetStill() const { return still_; }
  CKP4ButtonControl* GetRunButton() const { return run_; }
  CKP4ButtonControl* GetSaveButton() const { return save_; }
  CKP4ButtonControl* GetSwitchButton() const { return switch_; }
  const Commands::CalibrationPoints& GetGrid() const { return grid_; }
  bool CalibrationRan() const { return calibrationRan_; }
  const CameraScreens::Margins& GetMargins() const { return margins_; }

 private:
  void AfterRun();
  CameraScreens::PictureRect VideoRect() const;

  CKP4CameraVideoControl* video_ = nullptr;
  CKP4CameraImageControl* still_ = nullptr;
  CKP4ButtonControl* run_ = nullptr;
  CKP4ButtonControl* save_ = nullptr;
  CKP4ButtonControl* switch_ = nullptr;
  Commands::CalibrationPoints grid_;
  bool calibrationRan_ = false;
  CameraScreens::Margins margins_{};
  CameraScreens::StillPictureView view_;
  CameraScreens::CameraTakeOver takeOver_;
};
