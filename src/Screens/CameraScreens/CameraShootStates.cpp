// The gallery's looks at the camera screens (`yq-tool screens shoot`): the video settings with the
// camera streaming into the picture (the device manager's camera, the fake driver off the device).

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/CameraScreens/CKP4CameraPictureSettingsScreen.h"
#include "Screens/CameraScreens/CameraScreenIds.h"
#include "Controls/Camera/CKP4CameraVideoControl.h"

namespace {

[[maybe_unused]] const bool states[] = {
    ShootStates::Register(CameraScreens::kVideoSettingsId, "live",
                          [](CKP4BaseScreen& screen) {
                            auto* video = dynamic_cast<CKP4CameraPictureSettingsScreen*>(&screen);
                            if (!video) return;
                            video->OnActivate();
                            // Two refresh periods: the first grab, then its drawing.
                            video->GetVideo()->DoAnimate(CKP4CameraVideoControl::kFramePeriodMs);
                            video->GetVideo()->DoAnimate(CKP4CameraVideoControl::kFramePeriodMs);
                            screen.InvalidateArea();
                          }),
};

}  // namespace
