// Screen 251 "Advanced": tracking loops, the timing signals screen, the time system and the
// frequency input and output.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/Bases/ScreenTexts.h"

namespace {

using ScreenBases::Text;

// Everything happens in the constructor: the controls are bound to setting paths or a screen id
// when they are added, so the class needs no members or handlers of its own.
class CKP4AdvancedScreen : public CKP4BaseScreen {
 public:
  explicit CKP4AdvancedScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
    const wchar_t* const context = L"Advanced";
    GridLayout& grid = builder->GetGrid();
    grid.UseSmallGap();
    builder->PushColumnWidth(layout.GetButtonWidthHalf());
    builder->PushRowHeight(layout.GetButtonHeight());
    builder->AddValueButton(Text(L"Tracking Loops", context), "Stng/Gnss_Advanced/tracking_loops", 0);
    // This one leads to another screen, by id 318, where its neighbour in the row carries a
    // setting path.
    builder->AddButton(Text(L"Timing Signals", context), 318);
    grid.NextRow();
    // Opened just before the two time systems, so that they form one choice. Both paths share the
    // parent "time_system" and differ only in the last part, the value chosen.
    builder->BeginRadioGroup();
    builder->AddRadioButton(Text(L"GPS Time System", context), "Stng/Gnss_Advanced/time_system/GPS");
    builder->AddRadioButton(Text(L"GLONASS Time System", context), "Stng/Gnss_Advanced/time_system/GLONASS");
    grid.NextRow();
    builder->PushColumnWidth(layout.GetButtonWidthHalf());
    builder->PushRowHeight(layout.GetButtonHeight());
    builder->BeginCheckboxGroup();
    // Each of these boxes takes two paths, one ending in "state" and one in "value", so the pair
    // must be kept together when a path changes.
    builder->AddGroupedAdvancedCheckBox(Text(L"Frequency Input", context), "Stng/Gnss_Advanced/freq_input_state",
                                        "Stng/Gnss_Advanced/freq_input_value");
    builder->AddGroupedAdvancedCheckBox(Text(L"Frequency Output", context), "Stng/Gnss_Advanced/freq_output_state",
                                        "Stng/Gnss_Advanced/freq_output_value");
    grid.Arrange();
  }
};

[[maybe_unused]] const bool registered =
    RegisterScreen(251, L"Advanced", &CreateScreen<CKP4AdvancedScreen>, ScreenStyles::kSettings, 0);

}  // namespace
