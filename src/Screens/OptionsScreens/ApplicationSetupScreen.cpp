// Screen 10 "Application Setup": two choices about the action screen.

#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/OptionsScreens/OptionsScreens.h"

namespace OptionsScreens {
namespace {

using ScreenBases::Text;
// Translation context of both captions.
const wchar_t* const kContext = L"Application Setup";

class ApplicationSetupScreen : public CKP4BaseScreen {
 public:
  // Both boxes share one size, a whole row each, so width and height are pushed once and popped in
  // reverse order at the end. Each box is bound to its setting by id, and the screen keeps no
  // state of its own.
  explicit ApplicationSetupScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
    GridLayout& grid = builder->GetGrid();
    builder->PushColumnWidth(layout.GetButtonWidthWhole());
    builder->PushRowHeight(layout.GetButtonHeight());
    builder->AddBoundCheckBox(Text(L"Show Start button on Action Screen", kContext),
                              "Stng/ActionScreen/SurveyManagingControlsVisibility");
    grid.NextRow();
    builder->AddBoundCheckBox(Text(L"Keep Last Survey Information on Action Screen", kContext),
                              "Stng/ActionScreen/KeepLastSurveyInformation");
    builder->PopRowHeight();
    builder->PopColumnWidth();
    grid.Arrange();
  }
};

// Runs at static initialisation, which is how the factory learns of the screen.
const bool registered = RegisterScreen(kApplicationSetupId, L"Application Setup",
                                       &CreateScreen<ApplicationSetupScreen>, ScreenStyles::kSettings, 0);

}  // namespace
}  // namespace OptionsScreens

// Reports the result of the registration. Before this file's static initialisation it would still
// read false.
bool ApplicationSetupScreenRegistered() { return OptionsScreens::registered; }
