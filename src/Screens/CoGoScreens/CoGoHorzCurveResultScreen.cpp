/*
 * Lays out eight setting-bound value buttons from a small table and computes nothing itself. The
 * values are those the input screen wrote to the settings before switching here, so settings are
 * the only link between the two screens. Both bottom buttons are given plain screen switches.
 */
#include "Screens/CoGoScreens/CoGoHorzCurveResultScreen.h"

#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/CoGoScreens/CoGoHorzCurveScreen.h"

namespace {

const bool registered =
    RegisterScreen(CoGoHorzCurveResultScreen::kScreenId, L"Horz. Curve Result", &CreateScreen<CoGoHorzCurveResultScreen>, 8, 0);

// "Back" uses this too, so it leads to a fixed screen id, whichever screen was shown before.
CGUICommandPtr SwitchTo(int screenId) {
  return CGUICommandPtr(new Commands::SwitchToScreen(screenId, ScreenArgsPtr(), Commands::kForward));
}

struct Cell {
  const wchar_t* caption;
  const char* setting;
};

}  // namespace

CoGoHorzCurveResultScreen::CoGoHorzCurveResultScreen(const ScreenCreateArgs& args) : BaseCoGoScreen(args) {
  context_ = eC_String(L"Horz. Curve Result");
  bottomLine = BottomLineButtons::MakeBackApplyVariant1();
  bottomLine.left.SetCommand(SwitchTo(CoGoHorzCurveScreen::kScreenId));
  bottomLine.right.SetCommand(SwitchTo(kMenuScreenId));
  GridLayout& grid = builder->GetGrid();
  // No chart: the values start at the screen's left edge, two to a row.
  grid.area.x1 = 0;
  // The keys must match those the input screen writes. "B(External)" reads "Bisector", since
  // External is stored under that key; "Domer" is stored as well but has no cell here.
  static const Cell cells[4][2] = {
      {{L"A(Angle)", "Stng/Cogo/HorizontalCurve/AngleA"}, {L"R(Radius)", "Stng/Cogo/HorizontalCurve/Radius"}},
      {{L"T(Tangent)", "Stng/Cogo/HorizontalCurve/Tangent"},
       {L"L(Arc Length)", "Stng/Cogo/HorizontalCurve/ArcLength"}},
      {{L"c(Half Chord)", "Stng/Cogo/HorizontalCurve/HalfChord"},
       {L"M(MidOrdinate)", "Stng/Cogo/HorizontalCurve/MidOrdinate"}},
      {{L"s(SmallTangent)", "Stng/Cogo/HorizontalCurve/SmallTangent"},
       {L"B(External)", "Stng/Cogo/HorizontalCurve/Bisector"}},
  };
  for (int row = 0; row < 4; ++row) {
    if (row != 0) grid.NextRow();
    for (const Cell& cell : cells[row]) {
      auto* button = builder->AddValueButtonWithTemplate(Text(cell.caption), cell.setting, 0, nullptr);
      // The test id is the untranslated caption, so it stays the same in every language but
      // changes when a caption in the table is edited.
      if (button) button->SetAutoTestId(eC_String(cell.caption).ToUtf8());
    }
    // From the tangent row on the rows are a small gap apart.
    if (row == 1) grid.UseMetric8();
  }
  grid.Arrange();
}

// There is nothing to draw or create, so it reports success and keeps the map out of it.
bool CoGoHorzCurveResultScreen::Calculate(MapControl::MapSelection&, bool& showOnMap, bool) {
  showOnMap = false;
  return true;
}
