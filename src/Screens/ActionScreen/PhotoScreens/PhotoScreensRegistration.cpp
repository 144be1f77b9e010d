#include "Screens/ActionScreen/PhotoScreens/PhotoScreensRegistration.h"

#include "Devices/Camera/WQCamera.h"
#include "Commands/CameraCommands/TakePhotoCommands.h"
#include "Controls/Camera/CKP4CameraImageControl.h"
#include "Controls/Camera/CKP4CameraVideoControl.h"
#include "Controls/Camera/CameraViewsCamera.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/ActionScreen/PhotoScreens/CKP4TakeFrontPhotosScreen.h"
#include "Survey/Media/CollectError.h"

namespace ActionScreen {

namespace {

constexpr int kPhotoStyle = 8;

const bool registered =
    RegisterScreen(CKP4TakeFrontPhotosScreen::kScreenId, L"Take Photos", &CreateScreen<CKP4TakeFrontPhotosScreen>, kPhotoStyle, 0);

const bool errorsShown = [] {
  Commands::SetPhotoErrorDisplay([] { COLLECT_ERROR::CollectError::Instance().ShowAndClear(); });
  return true;
}();

// The camera running: the live picture and a still of it.
const bool runningState = ShootStates::Register(CKP4TakeFrontPhotosScreen::kScreenId, "camera-running", [](CKP4BaseScreen& screen) {
  auto& photos = dynamic_cast<CKP4TakeFrontPhotosScreen&>(screen);
  WQCamera* camera = CameraViews::GetCamera();
  if (camera == nullptr) return;
  if (!camera->IsInitialized()) camera->Initialize(0);
  if (!camera->IsRunning()) camera->Start();
  photos.GetVideo()->RefreshPreview();
  photos.GetVideo()->DoAnimate(1);
  photos.GetStill()->GrabAndShow();
});

// The live picture comes from the preview's own grabbing thread: the picture is taken once the
// first frame is there (as a user sees it a moment after the camera starts), not whenever the
// thread happened to deliver it, black before.
const bool liveReady = ShootStates::RegisterReady(CKP4TakeFrontPhotosScreen::kScreenId, [](CKP4BaseScreen& screen) {
  auto* photos = dynamic_cast<CKP4TakeFrontPhotosScreen*>(&screen);
  WQCamera* camera = CameraViews::GetCamera();
  CKP4CameraVideoControl* video = photos ? photos->GetVideo() : nullptr;
  // A preview that is covered or hidden takes no frame.
  if (video == nullptr || video->clearOpacity != 0.0f || video->IsInvisible() || camera == nullptr || !camera->IsRunning())
    return true;
  video->DoAnimate(1);
  return video->HasFrame();
});

}  // namespace

bool PhotoScreensRegistered() { return registered && errorsShown && runningState && liveReady; }

}  // namespace ActionScreen
