#include "Screens/CameraScreens/CKP4FrontCameraScreen.h"

#include <new>

#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/CameraScreens/CameraScreenIds.h"
#include "Screens/CameraScreens/MediaStorageLayout.h"

namespace {

}  // namespace

CKP4FrontCameraScreen::CKP4FrontCameraScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  CameraScreens::BuildMediaStorageLayout(*builder, layout.GetButtonWidthHalf(), layout.GetVerticalGap(),
                                         {L"Front Camera", L"Take Picture", "Stng/Camera/FrontCamera/TakePicture", "Stng/Camera/FrontCamera/InternalMemory", "Stng/Camera/FrontCamera/SDCard"});
}

namespace {

[[maybe_unused]] const bool registered =
    RegisterScreen(CameraScreens::kFrontCameraId, L"Front Camera", &CreateScreen<CKP4FrontCameraScreen>, CameraScreens::kCameraScreensStyle, 0);

}  // namespace
