#pragma once
// "Take shot" of the zoom tool: one frame of the camera, in its current mode and window, into the
// still picture. The control belongs to the screen; the command only points at it.

#include "GuiKit/Commands/CGUICommand.h"

class CKP4CameraImageControl;

namespace Commands {

class CamZoomTakeShot : public CGUICommand {
 public:
  explicit CamZoomTakeShot(CKP4CameraImageControl* still) : still_(still) {}
  // The kit runs it from its queue.
  void Do() override { DoCommand(); }
  void DoCommand();

 private:
  CKP4CameraImageControl* still_;
};

}  // namespace Commands
