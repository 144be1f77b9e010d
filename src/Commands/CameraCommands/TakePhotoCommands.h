#pragma once
// The buttons of the take-photos screen: run or pause the camera, switch the sensor, toggle the
// zoom window, take a still picture, and save the photo as JPEG as a free camera shot of the media
// recorders (their names, in a folder of the day of the photos on internal memory and on the
// storage card, where the recorders list the free shots). Kit commands, GUI thread.

#include <functional>
#include <string>
#include <vector>

#include "GuiKit/Commands/CGUICommand.h"

class CKP4CameraImageControl;
class CKP4CameraVideoControl;

namespace Commands {

// Shows the collected space errors in one box and empties the list; the screens install the
// program's collector. Null: the errors stay collected.
void SetPhotoErrorDisplay(std::function<void()> display);

class RunPauseCameraCommand : public CGUICommand {
 public:
  explicit RunPauseCameraCommand(CKP4CameraVideoControl* video) : video_(video) {}
  void Do() override;

 private:
  CKP4CameraVideoControl* video_;
};

class SwitchCameraCommand : public CGUICommand {
 public:
  void Do() override;
};

class SwitchZoomCommand : public CGUICommand {
 public:
  void Do() override;
  int GetSavedMode() const { return savedMode_; }

 private:
  int savedMode_ = 2;
};

class StoreCameraImageCommand : public CGUICommand {
 public:
  explicit StoreCameraImageCommand(CKP4CameraImageControl* still) : still_(still) {}
  void Do() override;

 private:
  CKP4CameraImageControl* still_;
};

class SaveJPEGCommand : public CGUICommand {
 public:
  explicit SaveJPEGCommand(CKP4CameraImageControl* still) : still_(still) {}
  void Do() override;
  // The files written by the last press.
  const std::vector<std::wstring>& GetSavedFiles() const { return saved_; }

 private:
  CKP4CameraImageControl* still_;
  std::vector<std::wstring> saved_;
};

}  // namespace Commands
