/*
 * Builds four viewing pages and registers each with its creating function during static
 * initialisation. The constructors add translated captions with a target id or a setting path to
 * the builder's grid and call Arrange once the cells are in. The quality page differs in that it
 * makes its own graph controls, which size themselves to the height it allots them before they
 * enter the grid.
 */
#include "Screens/ActionScreen/ViewScreens/ViewScreens.h"

#include <algorithm>
#include <cmath>

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Wrappers/KitControls.h"
#include "Enumerations/StyleEnumerations.h"
#include "Localization/Translate.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"

namespace ActionScreen {

namespace {

constexpr int kViewStyle = 8;

Localization::TranslatedText Caption(const wchar_t* text, const wchar_t* screen) {
  return Localization::Translate(eC_String(text), eC_String(screen));
}

}  // namespace

CKP4ViewDataScreen::CKP4ViewDataScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine = BottomLineButtons::MakeBackApply();
  GridLayout& grid = builder->GetGrid();
  const StylesGen::StyleGroup* style = &controlTemplates.GetButtonWithCenteredLabel().Storage();
  struct Entry {
    const wchar_t* caption;
    int target;
  };
  const Entry rows[4][2] = {
      {{L"Position Quality Indices", 221}, {L"SNR Plot", 0}},
      {{L"X-Y Plot", 0}, {L"Height Plot", 0}},
      {{L"Code Multipath Analyzer", 0}, {L"Observables Linear Combinations", 0}},
      {{L"View Photos", 443}, {L"Add New Photo", 404}},
  };
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  // NextRow also follows the fourth pair, so the audio buttons below start on a fifth row instead
  // of continuing beside the photo buttons.
  for (int row = 0; row < 4; ++row) {
    if (row == 0 || row == 2) grid.SetRowGapNormal();
    for (const Entry& entry : rows[row])
      builder->AddMenuButtonWithTemplate(Caption(entry.caption, L"View Data"), style, entry.target);
    grid.NextRow();
  }
  // Four quarter widths replace two half widths, which lets the audio buttons share one row; there
  // is no NextRow between them.
  builder->PushColumnWidth(layout.GetButtonWidthQuarter());
  const Entry audio[4] = {{L"Play Audio", 0}, {L"Append Audio", 8}, {L"Replace Audio", 233}, {L"Delete Audio", 0}};
  for (const Entry& entry : audio)
    builder->AddMenuButtonWithTemplate(Caption(entry.caption, L"View Data"), style, entry.target);
  grid.Arrange();
}

eC_String CKP4ViewDataScreen::GetTitle() const { return Localization::Translate(L"View Data", L"").Text; }

CKP4ViewPhotosScreen::CKP4ViewPhotosScreen(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args), title_(kSampleTitle) {
  bottomLine = BottomLineButtons::MakeBackApply();
  // The picture spans x from 20 to 20 + 620 = 640, and the grid starts at that same 640. Changing
  // one of these numbers means changing the other, and the 640 in the width limit below.
  new CKP4Image(this, 20, 70, 620, 355, IMG_SCREENSBACKGROUNDS_VIEWIMAGES, true);
  GridLayout& grid = builder->GetGrid();
  grid.area.x1 = 640;
  // The quarter width of the theme would run past the display's right edge from here.
  builder->PushColumnWidth(std::min(layout.GetButtonWidthQuarter(), 800.0f - 640.0f - 8.0f));
  // The blank label takes up the first row; the loop calls NextRow before each button, so the
  // buttons fill the second to fourth rows.
  builder->AddLabel(Localization::TranslatedText(L" "));
  const StylesGen::StyleGroup* style = &controlTemplates.GetButtonWithCenteredLabel().Storage();
  // Browsing is not offered yet: the three buttons stand without a command.
  for (const wchar_t* caption : {L"Next", L"Previous", L"Delete"}) {
    grid.NextRow();
    builder->AddMenuButtonWithTemplate(Caption(caption, L"View Photo"), style, 0);
  }
  grid.Arrange();
}

// The constructor adds the boxes in this order. The paths are keys, so spellings such as "compas"
// and "inclinometr" must match the settings; altering one only here would bind its box to a
// different path. The size is fixed: with fewer than twelve entries the rest would be
// value-initialised, and the loop would still make boxes of them.
const CKP4ViewScreen::Box CKP4ViewScreen::kBoxes[12] = {
    {L"Bottom Camera", "Stng/ActionScreen/View/bottom_camera"},
    {L"Stand-alone Position", "Stng/ActionScreen/View/standalne_position"},
    {L"Background Map", "Stng/ActionScreen/View/background_map"},
    {L"DGPS Position", "Stng/ActionScreen/View/dgps_position"},
    {L"Compass", "Stng/ActionScreen/View/compas"},
    {L"RTK Float Position", "Stng/ActionScreen/View/rtk_float_position"},
    {L"Inclinometers", "Stng/ActionScreen/View/inclinometr"},
    {L"RTK Fixed Position", "Stng/ActionScreen/View/rtk_fixed_position"},
    {L"Each Position", "Stng/ActionScreen/View/each_position"},
    {L"North Up", "Stng/ActionScreen/View/NorthUp"},
    {L"Average Position", "Stng/ActionScreen/View/averaged_position"},
    {L"Auto Scale", "Stng/ActionScreen/View/AutoScale"},
};

CKP4ViewScreen::CKP4ViewScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  ColumnsScope columns(*builder);
  columns.Begin(2, 0);
  for (const Box& box : kBoxes) columns.Next().AddBoundCheckBox(Caption(box.caption, L"View"), box.setting);
  builder->GetGrid().Arrange();
}

eC_String CKP4ViewScreen::GetTitle() const { return Localization::Translate(L"View", L"").Text; }

// The control starts as 1 by 1 because its real size depends on the image. claim_ is constructed
// before the body runs, so the claim is in place when the size is read, and it lasts as long as
// the graph.
CKP4PositionQualityIndicesScreen::StatisticGraph::StatisticGraph(CGUICompositeObject* parent, eC_Value maxHeight)
    : CGUICompositeObject(parent, 0, 0, 1, 1), claim_(IMG_CONTROLS_BATTERY_BATSTATISTICS) {
  const std::pair<unsigned, unsigned> size = GetImageSize(IMG_CONTROLS_BATTERY_BATSTATISTICS);
  eC_Value width = static_cast<eC_Value>(size.first), height = static_cast<eC_Value>(size.second);
  // The control is one unit larger than its image, hence the + 1: an image 99 high just fits a
  // limit of 100. The test for a positive height also protects the division below. With a limit of
  // 180.5, an image 600 by 385 shrinks to 278 by 179, and the control becomes 279 by 180.
  if (height + 1 > maxHeight && height > 0) {
    const eC_Value shrunk = std::max<eC_Value>(1, std::floor(maxHeight - 1));
    // The width must be scaled before height is overwritten, since the ratio needs the original
    // height.
    width = std::floor(width * shrunk / height);
    height = shrunk;
  }
  SetWidth(width + 1);
  SetHeight(height + 1);
  new CKP4Image(this, 0, 0, width, height, IMG_CONTROLS_BATTERY_BATSTATISTICS, true);
  SetFocussable(true);
}

CKP4PositionQualityIndicesScreen::CKP4PositionQualityIndicesScreen(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args) {
  GridLayout& grid = builder->GetGrid();
  // Two pictures of their own 385 px one above the other are twice as tall as the room above the
  // bottom line: the upper one was cut at its foot and the lower one lay below the screen. Each
  // takes half the room, shrunk in proportion.
  const eC_Value room = (grid.area.GetHeight() - grid.GetRowGap(0)) / 2;
  // With an area 370 high and a gap of 10, each graph may take 180, and 180 + 10 + 180 fills the
  // area exactly.
  upper_ = new StatisticGraph(this, room);
  grid.AddCell(upper_);
  grid.NextRow();
  lower_ = new StatisticGraph(this, room);
  grid.AddCell(lower_);
  grid.Arrange();
}

eC_String CKP4PositionQualityIndicesScreen::GetTitle() const {
  return Localization::Translate(L"Position Quality Indices", L"").Text;
}

namespace {

const bool viewData = RegisterScreen(CKP4ViewDataScreen::kScreenId, L"View Data", &CreateScreen<CKP4ViewDataScreen>, kViewStyle, 0);
const bool viewPhoto =
    RegisterScreen(CKP4ViewPhotosScreen::kScreenId, L"View Photo", &CreateScreen<CKP4ViewPhotosScreen>, kViewStyle, 0);
const bool view = RegisterScreen(CKP4ViewScreen::kScreenId, L"View", &CreateScreen<CKP4ViewScreen>, kViewStyle, 0);
const bool quality = RegisterScreen(CKP4PositionQualityIndicesScreen::kScreenId, L"Position Quality Indices",
                                    &CreateScreen<CKP4PositionQualityIndicesScreen>, kViewStyle, 0);

}  // namespace

// True only if the four registrations succeeded; a call before this file's static initialisation
// returns false.
bool ViewScreensRegistered() { return viewData && viewPhoto && view && quality; }

}  // namespace ActionScreen
