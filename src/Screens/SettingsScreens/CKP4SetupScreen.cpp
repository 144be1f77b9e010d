// Screen 249 "Settings": the setup menu, twelve icon buttons to the settings areas.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/SettingsScreens/IconMenu.h"

namespace {

// Holds no state: the constructor hands one table to AddIconMenu and the buttons do the rest.
class CKP4SetupScreen : public CKP4BaseScreen {
 public:
  explicit CKP4SetupScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
    // The first number in a row is the id of the screen to open, and it must match that screen's
    // registration: "Actions" has 4, which is CKP4ActionsScreen::kScreenId, and "Save Settings"
    // has 314. The order of the rows is the order handed to the menu. The last argument is the
    // context for translating the captions.
    SettingsScreens::AddIconMenu(*builder,
                                 {{L"GNSS", 294, 927, 940},
                                  {L"Antenna", 252, 925, 938},
                                  {L"Communication", 268, 926, 939},
                                  {L"RTK/DGPS Settings", 313, 933, 946},
                                  {L"Actions", 4, 923, 936},
                                  {L"Units", 292, 935, 948},
                                  {L"Photo & Voice", 306, 930, 943},
                                  {L"Advanced", 251, 924, 937},
                                  {L"Interference Spectrum", 172, 928, 941},
                                  {L"Save Settings", 314, 934, 947},
                                  {L"Mounting Method", 210, 929, 942},
                                  {L"Recall Settings", 309, 932, 945}},
                                 L"Settings");
  }
};

[[maybe_unused]] const bool registered =
    RegisterScreen(249, L"Settings", &CreateScreen<CKP4SetupScreen>, ScreenStyles::kSettings, 0);

}  // namespace
