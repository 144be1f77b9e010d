// Screen 13 "Audio Guidance": the switch of the audio guidance and the angle limits of its four
// directions.

#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/OptionsScreens/OptionsScreens.h"

namespace OptionsScreens {
namespace {

using ScreenBases::Text;
// Translation context of the switch and of the eight limits.
const wchar_t* const kContext = L"Audio Guidance";

// One value button: its untranslated caption and the id of the setting it edits.
struct Limit {
  const wchar_t* caption;
  const char* settingId;
};

// One line per direction, the minimum (A1) before the maximum (A2). The order here is the order on
// the screen, so a further direction needs only a line and the new first dimension.
const Limit kLimits[4][2] = {
    {{L"Forward min angle", "Stng/Temporary/AudioNavigation/Forward_A1"},
     {L"Forward max angle", "Stng/Temporary/AudioNavigation/Forward_A2"}},
    {{L"Right min angle", "Stng/Temporary/AudioNavigation/Right_A1"},
     {L"Right max angle", "Stng/Temporary/AudioNavigation/Right_A2"}},
    {{L"Back min angle", "Stng/Temporary/AudioNavigation/Back_A1"},
     {L"Back max angle", "Stng/Temporary/AudioNavigation/Back_A2"}},
    {{L"Left min angle", "Stng/Temporary/AudioNavigation/Left_A1"},
     {L"Left max angle", "Stng/Temporary/AudioNavigation/Left_A2"}}};

class AudioNavigationParamScreen : public CKP4BaseScreen {
 public:
  // The switch takes a whole row, then the limits follow in pairs. The row height is pushed once
  // for everything, while the width is popped and pushed again between the two parts.
  explicit AudioNavigationParamScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
    GridLayout& grid = builder->GetGrid();
    builder->PushRowHeight(layout.GetButtonHeight());
    builder->PushColumnWidth(layout.GetButtonWidthWhole());
    builder->AddBoundCheckBox(Text(L"Audio Guidance", kContext), "Stng/Temporary/AudioNavigation/On");
    builder->PopColumnWidth();
    builder->PushColumnWidth(layout.GetButtonWidthHalf());
    for (const auto& row : kLimits) {
      // Ends the row before, at first that of the switch, so that each direction starts on a line
      // of its own.
      grid.NextRow();
      for (const Limit& limit : row)
        builder->AddValueButtonWithTemplate(Text(limit.caption, kContext), limit.settingId, 0, nullptr);
    }
    builder->PopColumnWidth();
    builder->PopRowHeight();
    grid.Arrange();
  }
};

// Initialising this constant registers the screen with the factory.
const bool registered = RegisterScreen(kAudioNavigationParamId, L"Audio Guidance",
                                       &CreateScreen<AudioNavigationParamScreen>, ScreenStyles::kSettings, 1);

}  // namespace
}  // namespace OptionsScreens

// Gives other files something to refer to, so the linker keeps this one and its registration.
bool AudioNavigationParamScreenRegistered() { return OptionsScreens::registered; }
