// Screen 318 "Timing Signals": what the receiver's time pulse synchronises to, the rising edges
// and the pulse's frequency, duration and offset.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/Bases/ScreenTexts.h"

namespace {

using ScreenBases::Text;
const wchar_t* const kContext = L"Timing Signals";

// Each control is bound to a setting by its path, so the screen needs neither members nor
// handlers. The order of the builder calls is the order on the screen, and a pushed width holds
// for the controls after it until the next push.
class CKP4TimingSignalsScreen : public CKP4BaseScreen {
 public:
  explicit CKP4TimingSignalsScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
    GridLayout& grid = builder->GetGrid();
    grid.UseSmallGap();
    builder->PushColumnWidth(layout.GetButtonWidthHalf());
    builder->PushRowHeight(layout.GetButtonHeight());
    builder->AddWideLabel(Text(L"Sync to", kContext));
    grid.NextRow();
    // A quarter of the width each, so the four choices of the group fill exactly one row.
    builder->PushColumnWidth(layout.GetButtonWidthQuarter());
    builder->BeginRadioGroup();
    builder->AddRadioButton(Text(L"GPS", kContext), "Stng/Gnss_Advanced/TimingSignals/synch_to/GPS");
    builder->AddRadioButton(Text(L"GLONASS", kContext), "Stng/Gnss_Advanced/TimingSignals/synch_to/Glonass");
    builder->AddRadioButton(Text(L"UTC", kContext), "Stng/Gnss_Advanced/TimingSignals/synch_to/UTC");
    // The last part of a path is the item's own spelling, not the caption: "UTC SU" keeps its
    // space, and the GLONASS button writes "Glonass".
    builder->AddRadioButton(Text(L"UTC SU", kContext), "Stng/Gnss_Advanced/TimingSignals/synch_to/UTC SU");
    grid.NextRow();
    // Back to half width for two rows of two: the check boxes here and the value buttons for
    // frequency and duration below, which push no width of their own.
    builder->PushColumnWidth(layout.GetButtonWidthHalf());
    builder->AddBoundCheckBox(Text(L"Rising Edge (PPS)", kContext), "Stng/Gnss_Advanced/TimingSignals/RisingEdge/PPS");
    builder->AddBoundCheckBox(Text(L"Rising Edge (Event)", kContext),
                              "Stng/Gnss_Advanced/TimingSignals/RisingEdge/Event");
    grid.NextRow();
    builder->AddValueButton(Text(L"Frequency (PPS)", kContext), "Stng/Gnss_Advanced/TimingSignals/PPSFrequency", 0);
    builder->AddValueButton(Text(L"Pulse Duration (PPS)", kContext),
                            "Stng/Gnss_Advanced/TimingSignals/PPSPulseDuration", 0);
    grid.NextRow();
    builder->PushColumnWidth(layout.GetButtonWidthWhole());
    builder->AddValueButton(Text(L"Pulse Offset (PPS)", kContext), "Stng/Gnss_Advanced/TimingSignals/PPSPulseOffset",
                            0);
    // Called last, when all the rows are in the grid.
    grid.Arrange();
  }
};

[[maybe_unused]] const bool registered = RegisterScreen(
    318, L"Timing Signals", &CreateScreen<CKP4TimingSignalsScreen>, ScreenStyles::kSettings, 0);

}  // namespace
