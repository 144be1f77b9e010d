#pragma once
// "Take shot" of the zoom tool: one frame of the camera, in its current mode and window, into the
// still picture. The control belongs to the screen; the command only points at it. `done` hears
// whether a new picture was shown (a failed grab, or the frame already shown, leaves it as it was).

#include <functional>

#include "GuiKit/Commands/CGUICommand.h"

class CKP4CameraImageControl;

namespace Commands {

class CamZoomTakeShot : public CGUICommand {
 public:
  CamZoomTakeShot(CKP4CameraImageControl* still, std::function<void(bool shown)> done)
      : still_(still), done_(std::move(done)) {}
  void Do() override;

 private:
  CKP4CameraImageControl* still_;
  std::function<void(bool)> done_;
};

}  // namespace Commands
