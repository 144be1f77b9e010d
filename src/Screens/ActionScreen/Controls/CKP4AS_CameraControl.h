#pragma once
// The camera panel in the middle of the action screen: while the model asks for the camera view
// and no survey is started or delayed, it stands in the map's place; otherwise it clears the
// request and hides. It takes neither taps nor the focus. The screen makes it once; it is a kit
// child of the screen, so the screen's kit tree deletes it (the screen never deletes it itself).
// The live picture inside it comes with the camera device's views.

#include "Screens/ActionScreen/Controls/CKP4BaseActionScreenControl.h"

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
  void RestoreMainWindowBackground() { backgroundSuppressed_ = false; }
  bool IsShown() const { return !IsInvisible(); }

 private:
  bool firstShowing_ = true;
  bool backgroundSuppressed_ = false;
};

}  // namespace ActionScreen
