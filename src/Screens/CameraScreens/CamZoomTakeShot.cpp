#include "Screens/CameraScreens/CamZoomTakeShot.h"

#include "Devices/Camera/WQCamera.h"
#include "Controls/Camera/CKP4CameraImageControl.h"
#include "Controls/Camera/CameraViewsCamera.h"
#include "Screens/CameraScreens/CameraTakeOver.h"

namespace Commands {

void CamZoomTakeShot::Do() {
  if (!still_) return;
  WQCamera* camera = CameraViews::GetCamera();
  CameraSnapshot probe;
  // A stalled stream would show its one old frame as a new shot.
  const bool shown = camera && CameraScreens::GrabMovingFrame(*camera, probe) && still_->GrabAndShow();
  still_->InvalidateArea();
  if (done_) done_(shown);
}

}  // namespace Commands
