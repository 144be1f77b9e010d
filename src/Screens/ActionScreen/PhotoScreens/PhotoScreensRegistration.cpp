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

}  // namespace

bool PhotoScreensRegistered() { return registered && errorsShown && runningState; }

}  // namespace ActionScreen
