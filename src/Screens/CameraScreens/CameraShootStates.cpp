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

// Made once and kept for the gallery's run (the screens shown later look through it too).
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
    return new WQCamera(std::move(driver), host);
  }();
  CameraViews::SetCameraFinder([] { return camera; });
  return camera;
}

[[maybe_unused]] const bool states[] = {
    ShootStates::Register(CameraScreens::kVideoSettingsId, "live",
                          [](CKP4BaseScreen& screen) {
                            auto* video = dynamic_cast<CKP4CameraPictureSettingsScreen*>(&screen);
                            if (!video) return;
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

}  // namespace
