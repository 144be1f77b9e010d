// The gallery's looks at the camera screens (`yq-tool screens shoot`): the video settings with the
// camera streaming into the picture (the device manager's camera, the fake driver off the device),
// and the calibration and zoom screens on a camera of the gallery's own whose fake driver serves
// a picture of the marker target.

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "Camera/FakeCameraDriver.h"
#include "Devices/Camera/WQCamera.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Camera/CKP4CameraImageControl.h"
#include "Controls/Camera/CKP4CameraVideoControl.h"
#include "Controls/Camera/CameraViewsCamera.h"
#include "Core/Settings/SettingAccessors.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/CameraScreens/CKP4CalibrateCamera.h"
#include "Screens/CameraScreens/CKP4CameraClbManager.h"
#include "Screens/CameraScreens/CKP4CameraPictureSettingsScreen.h"
#include "Screens/CameraScreens/CameraScreenIds.h"
#include "Screens/CameraScreens/CameraZoomControlScreen.h"
#include "Screens/CameraScreens/TargetPicture.h"

namespace {

// Two refresh periods: the first grab, then its drawing.
void Stream(CKP4CameraVideoControl* video) {
  video->DoAnimate(CKP4CameraVideoControl::kFramePeriodMs);
  video->DoAnimate(CKP4CameraVideoControl::kFramePeriodMs);
}

// The gallery camera once made, and its calibrator as it was made, for the leave hooks.
WQCamera*& MadeCamera() {
  static WQCamera* camera = nullptr;
  return camera;
}

CameraCalibrator& MadeCalibrator() {
  static CameraCalibrator made;
  return made;
}

// Made once and kept for the gallery's run; the screens whose states look through it give the
// device manager's camera back after their pictures (`GiveCameraBack`).
WQCamera* GalleryCamera() {
  static WQCamera* camera = [] {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("yq-gallery-camera-" + std::to_string(::getpid()));
    auto driver = std::make_unique<CameraDriver::FakeCameraDriver>();
    // The driver keeps the decoded picture: the file is not needed afterwards.
    if (CameraScreens::WriteTargetPicture(folder.string(), 0)) driver->ServePictures(folder.string());
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    CameraHost host;
    host.sleep = [](int) {};
    host.calibrationDataFolder = (fs::temp_directory_path() / "yq-gallery-camera-data").string();
    auto* made = new WQCamera(std::move(driver), host);
    MadeCalibrator() = made->Calibrator();
    MadeCamera() = made;
    return made;
  }();
  CameraViews::SetCameraFinder([] { return camera; });
  return camera;
}

// After the last picture of a screen whose states took the gallery camera: the camera views look
// through the device manager's camera again, and the gallery camera's calibration (a run's grid
// and quality, the manager's "uncalibrated" look, moved margins) goes back to how it was made
// and first loaded.
// Left in place, the screens after it showed the gallery camera's quality (21's squares, 23's words).
void GiveCameraBack() {
  CameraViews::SetCameraFinder(nullptr);
  if (WQCamera* camera = MadeCamera()) {
    // Loaded as the camera's first initialisation loads it: the camera stays initialised.
    camera->Calibrator() = MadeCalibrator();
    camera->Calibrator().Reload();
    camera->Calibrator().EnsureLoaded();
  }
}

[[maybe_unused]] const bool states[] = {
    ShootStates::Register(CameraScreens::kVideoSettingsId, "live",
                          [](CKP4BaseScreen& screen) {
                            auto* video = dynamic_cast<CKP4CameraPictureSettingsScreen*>(&screen);
                            if (!video) return;
                            // Left first, as a user leaves: activated twice, the screen would save
                            // the camera it started itself as running and leave it so for the
                            // screens after it.
                            video->OnDeactivate();
                            video->OnActivate();
                            Stream(video->GetVideo());
                            screen.InvalidateArea();
                          }),
    ShootStates::Register(CameraScreens::kCalibrationManagerId, "uncalibrated",
                          [](CKP4BaseScreen& screen) {
                            auto* manager = dynamic_cast<CKP4CameraClbManager*>(&screen);
                            if (!manager) return;
                            CameraCalibration& calibration = GalleryCamera()->Calibrator().MutableCalibration();
                            calibration.isCalibrated = {0, 0};
                            calibration.quality = {0, 0};
                            calibration.clbType = 0;
                            manager->ShowCalibrationWords();
                          }),
    ShootStates::Register(CameraScreens::kCalibrateCameraId, "after-run",
                          [](CKP4BaseScreen& screen) {
                            auto* calibrate = dynamic_cast<CKP4CalibrateCamera*>(&screen);
                            if (!calibrate) return;
                            // The device's camera the screen took is given back before it takes
                            // the gallery's.
                            calibrate->OnDeactivate();
                            GalleryCamera();
                            Settings::SetValue<int>("Stng/Camera/TopCamClbDist", 800, Settings::kStoreAndMap);
                            calibrate->OnActivate();
                            calibrate->GetRunButton()->GetCommand()->Do();
                            Stream(calibrate->GetVideo());
                            screen.InvalidateArea();
                          }),
    ShootStates::Register(CameraScreens::kZoomControlId, "zoomed",
                          [](CKP4BaseScreen& screen) {
                            auto* zoom = dynamic_cast<CameraZoomControlScreen*>(&screen);
                            if (!zoom) return;
                            zoom->OnDeactivate();
                            GalleryCamera();
                            zoom->OnActivate();
                            zoom->GetShotButton()->GetCommand()->Do();
                            const CGUIRect still = zoom->GetStill()->GetAbsRect();
                            zoom->DoClick((still.x1 + still.x2) / 2, (still.y1 + still.y2) / 2);
                            zoom->GetShotButton()->GetCommand()->Do();
                            Stream(zoom->GetVideo());
                            screen.InvalidateArea();
                          }),
};

// The video settings' first look streams the device's camera into its picture, whose first frame
// comes from the preview's grabbing thread a moment after the screen starts the camera: drawn at
// once it was black, or the frame, as the machine's load happened to let the grabber in. It is
// drawn once the frame is there, as a user sees it a moment after opening it; a camera that does
// not run or a picture not shown leave nothing to wait for.
bool HasLiveFrame(CKP4CameraVideoControl* video) {
  WQCamera* camera = CameraViews::GetCamera();
  if (camera == nullptr || video == nullptr || video->IsInvisible() || !camera->IsRunning()) return true;
  video->DoAnimate(CKP4CameraVideoControl::kFramePeriodMs);
  return video->HasFrame();
}

bool VideoSettingsReady(CKP4BaseScreen& screen) {
  auto* settings = dynamic_cast<CKP4CameraPictureSettingsScreen*>(&screen);
  return HasLiveFrame(settings ? settings->GetVideo() : nullptr);
}

// The calibration's live picture is the same kind of grab: after a run it is the target's picture
// from the gallery camera, which its grabber hands over a moment after the two refreshes of the
// state; the first look streams the device's camera the same way. Drawn at once, the picture was
// black or the frame as the machine's load let the grabber in: it is drawn once the frame is there.
bool CalibrateCameraReady(CKP4BaseScreen& screen) {
  auto* calibrate = dynamic_cast<CKP4CalibrateCamera*>(&screen);
  return HasLiveFrame(calibrate ? calibrate->GetVideo() : nullptr);
}

// The zoom control's live picture above its still is streamed the same way, in its first look
// and when zoomed.
bool ZoomControlReady(CKP4BaseScreen& screen) {
  auto* zoom = dynamic_cast<CameraZoomControlScreen*>(&screen);
  return HasLiveFrame(zoom ? zoom->GetVideo() : nullptr);
}

[[maybe_unused]] const bool videoReady[] = {
    ShootStates::RegisterReady(CameraScreens::kVideoSettingsId, &VideoSettingsReady),
    ShootStates::RegisterReady(CameraScreens::kCalibrateCameraId, &CalibrateCameraReady),
    ShootStates::RegisterReady(CameraScreens::kZoomControlId, &ZoomControlReady),
};

[[maybe_unused]] const bool givenBack[] = {
    ShootStates::RegisterLeave(CameraScreens::kCalibrationManagerId, &GiveCameraBack),
    ShootStates::RegisterLeave(CameraScreens::kCalibrateCameraId, &GiveCameraBack),
    ShootStates::RegisterLeave(CameraScreens::kZoomControlId, &GiveCameraBack),
};

}  // namespace
