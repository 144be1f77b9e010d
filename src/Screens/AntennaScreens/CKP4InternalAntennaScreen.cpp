// Screen 260 "Internal Antenna": the built-in antenna's radius (shown, not editable), its
// definitions and offset screens, and the measured vertical height offset.

#include "Controls/Buttons/ValueButtons.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/Bases/ScreenTexts.h"

namespace {

const wchar_t* const kContext = L"Internal Antenna";

Localization::TranslatedText Caption(const wchar_t* text) { return ScreenBases::Text(text, kContext); }

class CKP4InternalAntennaScreen : public CKP4BaseScreen {
 public:
  explicit CKP4InternalAntennaScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
    GridLayout& grid = builder->GetGrid();
    // The empty first row touches the value rows; the value rows stand the large gap apart.
    builder->PushRowHeight(layout.GetLabelHeight());
    builder->PushColumnWidth(layout.GetButtonWidthWhole());
    builder->AddLabel(Caption(L""));
    grid.SetRowGap(layout.GetVerticalGapZero());
    grid.NextRow();
    grid.UseLargeGap();
    builder->PushRowHeight(layout.GetButtonHeight());
    builder->PushColumnWidth(layout.GetButtonWidthHalf());
    CKP4ValueButtonControl* radius =
        builder->AddValueButtonWithTemplate(Caption(L"Radius"), "Stng/Antenna/internal/radius", 0, nullptr);
    radius->SetGrayedOut(true);
    radius->SetDisabled(true);
    builder->AddButton(Caption(L"Definitions"), 254);
    builder->PopColumnWidth();
    grid.NextRow();
    builder->PushColumnWidth(layout.GetButtonWidthOneThird());
    builder->AddButton(Caption(L"L1 Offset"), 261);
    builder->AddButton(Caption(L"L2 Offset"), 262);
    builder->AddButton(Caption(L"L5 Offset"), 263);
    builder->PopColumnWidth();
    grid.NextRow();
    builder->AddValueButtonWithTemplate(Caption(L"Measured Vertical Height Offset"),
                                        "Stng/Antenna/measured_height_offset", 0, nullptr);
    grid.Arrange();
  }
};

[[maybe_unused]] const bool registered = RegisterScreen(
    260, L"Internal Antenna", &CreateScreen<CKP4InternalAntennaScreen>, ScreenStyles::kSettings, 0);

}  // namespace
