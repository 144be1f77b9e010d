#include "Screens/CameraScreens/CamZoomTakeShot.h"

#include "Controls/Camera/CKP4CameraImageControl.h"

namespace Commands {

void CamZoomTakeShot::Do() {
  if (!still_) return;
  // One grab in the camera's current mode and window; a frame the control already shows, or a
  // failed grab, leaves the picture as it was.
  const bool shown = still_->GrabAndShow();
  still_->InvalidateArea();
  if (done_) done_(shown);
}

}  // namespace Commands
