/*
 * Builds the colour settings screen from one table: each entry becomes a translated command button
 * that opens the colour editor for a setting, followed by a swatch of the colour stored there. The
 * constructor does all the work and reads each colour once, so a swatch shows the value at
 * construction and an edited colour appears when the screen is next built.
 */
#include "Screens/HydroGuidanceScreens/CKP4HGColorSettings1Screen.h"

#include "GuiKit/Drawing/CGfxWrap.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Grid/GridLayout.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "Screens/Bases/GuidancePanels/EditColorCommand.h"
#include "Screens/HydroGuidanceScreens/HydroColours.h"

namespace {

struct Item {
  const wchar_t* caption;
  const char* setting;
};

// Table order is screen order and the index ItemSetting takes. The array has a fixed size, so a
// missing row would compile and leave null pointers behind. The last rows also use Stng/Guidance
// paths, outside the hydro group.
const Item kItems[CKP4HGColorSettings1Screen::kItemCount] = {
    {L"Boat", "Stng/HydroGuidance/Colors/BoatTriangle"},
    {L"Communications", "Stng/HydroGuidance/Colors/Pipes"},
    {L"Tracks", "Stng/HydroGuidance/Colors/Tracks"},
    {L"Current Track", "Stng/HydroGuidance/Colors/CapturedTrack"},
    {L"Borders", "Stng/HydroGuidance/Colors/Borders"},
    {L"Snake Helpers", "Stng/HydroGuidance/Colors/SnakeHelpers"},
    {L"Special Points", "Stng/HydroGuidance/Colors/Points"},
    {L"Recorded Path", "Stng/HydroGuidance/Colors/RecordedPath"},
    {L"Target Point", "Stng/HydroGuidance/Colors/GuidedPoint"},
    {L"Paths Prolongations", "Stng/HydroGuidance/Colors/GuidedEnding"},
    {L"Target Point Direction", "Stng/HydroGuidance/Colors/GuideLineToPoint"},
    {L"Grid", "Stng/Guidance/Colors/Grid"},
    {L"Surface", "Stng/Guidance/Colors/Field"},
    {L"Sky", "Stng/Guidance/Colors/Sky"},
    {L"Measurement Helpers", "Stng/HydroGuidance/Colors/MeasurementHelpers"},
};

// A label of no text whose whole cell is the colour; one of zero opacity lets the screen show.
class Swatch : public CKP4LabelControl {
 public:
  using CKP4LabelControl::CKP4LabelControl;
  void SetColour(std::uint32_t argb) { argb_ = argb; }
  bool DoDraw() override {
    CGfxWrap* gfx = CGfxWrap::GetInstance();
    // The top byte of 0xAARRGGBB: 0x80FF0000 gives alpha 128 and red 255.
    const auto alpha = static_cast<std::uint8_t>(argb_ >> 24);
    if (gfx && alpha != 0) {
      gfx->SetForegroundColor(static_cast<std::uint8_t>(argb_ >> 16), static_cast<std::uint8_t>(argb_ >> 8),
                              static_cast<std::uint8_t>(argb_), alpha);
      const CGUIRect r = GetAbsRect();
      gfx->FilledRect(r.x1, r.y1, r.x2, r.y2);
    }
    // The base draws after the fill, so that the rectangle cannot cover what it paints.
    return CKP4LabelControl::DoDraw();
  }

 private:
  std::uint32_t argb_ = 0x00FFFFFFu;
};

}  // namespace

const char* CKP4HGColorSettings1Screen::ItemSetting(int item) {
  // An index outside the table gives an empty string, not null.
  return item >= 0 && item < kItemCount ? kItems[item].setting : "";
}

CKP4HGColorSettings1Screen::CKP4HGColorSettings1Screen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine = BottomLineButtons::MakeBackApply();
  // An empty command replaces the one MakeBackApply set, as this screen has nothing of its own to
  // apply.
  bottomLine.right.command = CGUICommandPtr();
  GridLayout& grid = builder->GetGrid();
  const float height = 1.4f * layout.GetButtonHeightHalf();
  builder->PushRowHeight(height);
  for (int i = 0; i < kItemCount; ++i) {
    // A new row starts before each even item but the first; the fifteenth item, index 14, stands
    // alone in the eighth row.
    if (i % 2 == 0 && i > 0) {
      grid.SetRowGap(layout.GetVerticalGapVerySmall());
      grid.NextRow();
    }
    builder->PushColumnWidth(layout.GetButtonWidthOneThird());
    builder->AddCommandButton(Localization::Translate(eC_String(kItems[i].caption), eC_String(L"Color Settings")),
                              GuidanceCommands::MakeEditColorCommand(kItems[i].setting));
    const std::uint32_t colour = Guidance::ColorToRgb(kItems[i].setting);
    swatches_.push_back(colour);
    builder->PushColumnWidth(layout.GetButtonWidthOneEighth());
    auto* swatch = builder->CreateControl<Swatch>(0, nullptr);
    swatch->SetTextAndHint(eC_String(), eC_String());
    swatch->SetColour(colour);
    grid.AddCell(swatch);
  }
  grid.Arrange();
}
