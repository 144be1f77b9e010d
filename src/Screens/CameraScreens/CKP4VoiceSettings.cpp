#include "Screens/CameraScreens/CKP4VoiceSettings.h"

#include <new>

#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/CameraScreens/CameraScreenIds.h"
#include "Screens/CameraScreens/MediaStorageLayout.h"

namespace {

}  // namespace

CKP4VoiceSettings::CKP4VoiceSettings(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  CameraScreens::BuildMediaStorageLayout(*builder, layout.GetButtonWidthHalf(), layout.GetVerticalGap(),
                                         {L"Voice Settings", L"Record Voice Period", "Stng/Survey/PhotoAndVoice/RecordVoicePeriod", "Stng/Survey/PhotoAndVoice/InternalMemory", "Stng/Survey/PhotoAndVoice/SDCard"});
}

namespace {

[[maybe_unused]] const bool registered =
    RegisterScreen(CameraScreens::kVoiceSettingsId, L"Voice Settings", &CreateScreen<CKP4VoiceSettings>, CameraScreens::kCameraScreensStyle, 0);

}  // namespace
