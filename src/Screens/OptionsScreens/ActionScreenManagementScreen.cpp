// Screen 3 "AS Manager": which panels the action screen shows, one check box per panel.

#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/OptionsScreens/OptionsScreens.h"

namespace OptionsScreens {
namespace {

using ScreenBases::Text;
// Translation context handed to Text with each caption of this screen.
const wchar_t* const kContext = L"AS Manager";

// One check box of the table: the caption, still untranslated, and the setting it is bound to.
// Text turns the caption into the shown one only when the screen is built.
struct Panel {
  const wchar_t* caption;
  const char* settingId;
};

// Rows 3 to 7, three panels a row.
const Panel kPanels[5][3] = {
    {{L"Timer", "Stng/ActionScreen/Test/timer_visibility"},
     {L"Title Num", "Stng/ActionScreen/Test/title_visibility"},
     {L"Epoch Num", "Stng/ActionScreen/Test/epoch_number_visibility"}},
    {{L"Satellites", "Stng/ActionScreen/Test/satellites_visibility"},
     {L"Delay", "Stng/ActionScreen/Test/delay_visibility"},
     {L"RTK", "Stng/ActionScreen/Test/RTK_visibility"}},
    {{L"Survey State", "Stng/ActionScreen/Test/survey_state_visibility"},
     {L"AS Map", "Stng/ActionScreen/Test/AS_map_visibility"},
     {L"NEU", "Stng/ActionScreen/Test/NEU_visibility"}},
    {{L"Memory", "Stng/ActionScreen/Test/memory_visibility"},
     {L"Inclinometer", "Stng/ActionScreen/Test/inclinometer_visibility"},
     {L"Rec/Trans", "Stng/ActionScreen/Test/rec_and_trans_visibility"}},
    {{L"Inc Values", "Stng/ActionScreen/Test/inclinometer_values_visibility"},
     {L"Position", "Stng/ActionScreen/Test/position_visibility"},
     {L"Azimuth", "Stng/ActionScreen/Test/azimuth_visibility"}}};

class ActionScreenManagementScreen : public CKP4BaseScreen {
 public:
  // Lays the screen out from top to bottom. Sizes pushed on the builder apply to the controls
  // added after them until the matching pop, so each push has its pop and a control's size depends
  // on where it is added.
  explicit ActionScreenManagementScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
    GridLayout& grid = builder->GetGrid();
    grid.UseSmallGap();
    builder->PushRowHeight(layout.GetButtonHeight());
    builder->PushColumnWidth(layout.GetButtonWidthOneThird());
    // Kept in a variable only because its label needs a further setting after it has been made.
    CKP4CheckBoxControl* invalidation = builder->AddBoundCheckBox(Text(L"Controls\ninvalidation", kContext),
                                                                  "Stng/ActionScreen/Test/controls_invalidation");
    // Its caption is two lines.
    invalidation->GetCaptionLabel()->GetLabel()->SetMultiLine(true);
    builder->PopColumnWidth();
    grid.NextRow();
    // The row height pushed at the top still applies here; only the width changes for this button.
    builder->PushColumnWidth(layout.GetButtonWidthWhole());
    builder->AddMenuButton(Text(L"Start Simple Action Screen (without creating standard Action Screen)", kContext),
                           kSecondaryActionScreenId);
    builder->PopColumnWidth();
    builder->PopRowHeight();
    // The panels are lower and narrower than the controls above: two thirds of the button height
    // and a quarter of the width.
    builder->PushRowHeight(layout.GetButtonHeight() * 0.6666667f);
    builder->PushColumnWidth(layout.GetButtonWidthQuarter());
    for (const auto& row : kPanels) {
      // Moving on before each row, not after it, leaves the menu button's row first and adds no
      // empty row at the end.
      grid.NextRow();
      for (const Panel& panel : row) builder->AddBoundCheckBox(Text(panel.caption, kContext), panel.settingId);
    }
    builder->PopColumnWidth();
    builder->PopRowHeight();
    // Comes last, when every control is in the grid.
    grid.Arrange();
  }
};

// The registration happens as a side effect of initialising this constant, so it needs no call.
const bool registered =
    RegisterScreen(kActionScreenManagementId, L"AS Manager", &CreateScreen<ActionScreenManagementScreen>,
                   ScreenStyles::kSettings, 1);

}  // namespace
}  // namespace OptionsScreens

// A call from elsewhere ties this object file into the program when it is linked from a static
// library, and the registration comes with it.
bool ActionScreenManagementScreenRegistered() { return OptionsScreens::registered; }
