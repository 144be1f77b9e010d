/*
 * Builds the bottom camera's screen by handing the shared media-storage layout its column width,
 * vertical gap, texts and the setting paths the choices are bound to; the constructor adds nothing
 * else.
 */
#include "Screens/CameraScreens/CKP4BottomCameraScreen.h"

#include <new>

#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/CameraScreens/CameraScreenIds.h"
#include "Screens/CameraScreens/MediaStorageLayout.h"

namespace {

}  // namespace

CKP4BottomCameraScreen::CKP4BottomCameraScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  CameraScreens::BuildMediaStorageLayout(*builder, layout.GetButtonWidthHalf(), layout.GetVerticalGap(),
                                         {L"Bottom Camera", L"Take Picture", "Stng/Camera/BottomCamera/TakePicture", "Stng/Camera/BottomCamera/InternalMemory", "Stng/Camera/BottomCamera/SDCard"});
}

namespace {

// Registration is the initialiser's side effect, run during static initialisation; the constant
// itself is never read.
[[maybe_unused]] const bool registered =
    RegisterScreen(CameraScreens::kBottomCameraId, L"Bottom Camera", &CreateScreen<CKP4BottomCameraScreen>, CameraScreens::kCameraScreensStyle, 0);

}  // namespace
