#include "Screens/CameraScreens/CamZoomTakeShot.h"

#include "Controls/Camera/CKP4CameraImageControl.h"

namespace Commands {

void CamZoomTakeShot::DoCommand() {
  if (!still_) return;
  // One grab in the camera's current mode and window; a frame the control already shows, or a
  // failed grab, leaves the picture as it was.
  still_->GrabAndShow();
  still_->InvalidateArea();
}

}  // namespace Commands
