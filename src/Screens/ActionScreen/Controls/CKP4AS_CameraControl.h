#pragma once
// The camera panel in the middle of the action screen: while the model asks for the camera view
// and no survey is started or delayed, it stands in the map's place; otherwise it clears the
// request and hides. It takes neither taps nor the focus. The screen makes it once; it is a kit
// child of the screen, so the screen's kit tree deletes it (the screen never deletes it itself).
// The live picture is a video control at (-64, 0), 512 x 384, stretched, of the sensor the model
// chooses (front when `overlayFirstPage` is set); the first showing after an activation readies the
// camera and leaves the main window's background unfilled until the screen is left.

#include "Screens/ActionScreen/Controls/CKP4BaseActionScreenControl.h"

class CKP4CameraVideoControl;

namespace ActionScreen {

class CKP4AS_CameraControl : public CKP4BaseActionScreenControl {
 public:
  static constexpr eC_Value kX = 208, kY = 68, kWidth = 382, kHeight = 383;
  CKP4AS_CameraControl(CGUICompositeObject* parent, const StylesGen::IControlTemplates& templates);
  void Update() override;

  // Set again on every activation of the screen: the next showing prepares the main window.
  void SetFirstShowing(bool first) { firstShowing_ = first; }
  bool IsFirstShowing() const { return firstShowing_; }
  // The main window keeps its background fill off while the camera view has been shown since
  // the screen was activated; leaving the screen turns it on again.
  bool IsMainWindowBackgroundSuppressed() const { return backgroundSuppressed_; }
  void RestoreMainWindowBackground();
  bool IsShown() const { return !IsInvisible(); }
  // Null until the camera view was first shown.
  CKP4CameraVideoControl* GetVideo() const { return video_; }

 private:
  bool firstShowing_ = true;
  bool backgroundSuppressed_ = false;
  CKP4CameraVideoControl* video_ = nullptr;
};

}  // namespace ActionScreen
