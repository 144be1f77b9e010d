#include "Commands/CameraCommands/TakePhotoCommands.h"

#include <memory>

#include "Devices/Camera/WQCamera.h"
#include "Devices/Camera/processing/ImageFileWriter.h"
#include "Controls/Camera/CKP4CameraImageControl.h"
#include "Controls/Camera/CKP4CameraVideoControl.h"
#include "Controls/Camera/CameraViewsCamera.h"
#include "Core/Media/MediaErrors.h"
#include "Core/Media/MediaFolders.h"
#include "Core/Media/Screenshots.h"
#include "Core/Settings/SettingAccessors.h"
#include "Survey/Media/PhotoRecorder.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"

namespace Commands {

namespace {

constexpr int kMaxResolutionMode = 4;

std::function<void()>& ErrorDisplay() {
  static std::function<void()> display;
  return display;
}

bool UsesMaxResolution() { return Settings::GetValueBoolById("Stng/Camera/UseMaxResolution"); }

// The photo file at the place: a free camera shot's name in the day's folder of the photos (its
// ".png", as every picture of the program is named, the JPEG content notwithstanding), where the
// free shots are listed again; the picture written into it, and the reserved empty name removed
// again when the write failed. A failed write is collected, so that the surveyor learns the photo
// is not there; a name that cannot be had ends the command, and the command handler reports it.
bool SaveAt(const std::wstring& path, const std::function<bool(const std::string&)>& write, int failure,
            std::vector<std::wstring>& saved) {
  if (path.empty()) return false;
  const std::string host = Util::ToHostPathUtf8(path);
  if (!write(host)) {
    ::remove(host.c_str());
    Core::CollectError(failure);
    return false;
  }
  saved.push_back(path);
  return true;
}

}  // namespace

void SetPhotoErrorDisplay(std::function<void()> display) { ErrorDisplay() = std::move(display); }

void RunPauseCameraCommand::Do() {
  WQCamera* camera = CameraViews::GetCamera();
  if (camera == nullptr || video_ == nullptr) return;
  if (camera->IsRunning()) {
    video_->clearOpacity = 1.0f;
    camera->Stop();
  } else {
    if (UsesMaxResolution() && camera->GetMode().mode != kMaxResolutionMode) camera->ApplyMode2048x1536();
    camera->Start();
    video_->RefreshPreview();
  }
  video_->InvalidateArea();
}

void SwitchCameraCommand::Do() {
  if (WQCamera* camera = CameraViews::GetCamera()) camera->ToggleSensor();
}

void SwitchZoomCommand::Do() {
  WQCamera* camera = CameraViews::GetCamera();
  if (camera == nullptr) return;
  if (camera->GetMode().zoom) {
    camera->ApplyMode(savedMode_);
    return;
  }
  savedMode_ = camera->GetMode().mode;
  camera->ApplyZoomMode();
}

void StoreCameraImageCommand::Do() {
  WQCamera* camera = CameraViews::GetCamera();
  if (camera == nullptr || still_ == nullptr || !camera->IsRunning()) return;
  still_->GrabAndShow();
  still_->InvalidateArea();
}

void SaveJPEGCommand::Do() {
  saved_.clear();
  WQCamera* camera = CameraViews::GetCamera();
  const int sensor = camera ? camera->GetSensorIndex() : 0;
  // The camera's storage choice says where its photos go.
  const int kind = sensor == 1 ? kMediaBottomCameraPhoto : kMediaFrontCameraPhoto;
  bool internal = false, card = false;
  GetResourceStoragePlace(kind, internal, card);
  // Internal memory's space where the free shots go, which needs no map.
  if (internal) internal = CheckInternalMemoryForScreenshot(kMediaPhotos);
  if (card) card = CheckStorageCardForScreenshot();
  // The space errors are told before anything is written.
  if (ErrorDisplay()) ErrorDisplay()();

  std::function<bool(const std::string&)> write;
  if (still_ != nullptr && still_->HasPicture()) {
    write = [this](const std::string& path) { return still_->SavePicture(path, ImageFileWriterSettings::kJpegFormat); };
  } else if (camera != nullptr && camera->IsRunning()) {
    auto frame = std::make_shared<CameraSnapshot>();
    if (camera->GrabFrame(*frame)) {
      auto image = std::make_shared<CameraImage>();
      WQCamera::FrameToImage(*frame, false, image.get());
      write = [image](const std::string& path) {
        return SaveImageFile(path, *image, ImageFileWriterSettings::kJpegFormat, false);
      };
    }
  }
  if (!write) return;
  bool failed = false;
  const Media::PhotoRecorder names;
  if (internal) failed |= !SaveAt(names.MakeFreeShotPathInMap(sensor), write, COLLECT_ERROR::e_CANNOT_SAVE_PHOTO_MV, saved_);
  if (card) failed |= !SaveAt(names.MakeFreeShotPathOnCard(sensor), write, COLLECT_ERROR::e_CANNOT_SAVE_PHOTO_SD, saved_);
  if (failed && ErrorDisplay()) ErrorDisplay()();
}

}  // namespace Commands
