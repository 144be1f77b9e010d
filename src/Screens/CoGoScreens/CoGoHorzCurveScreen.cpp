#include "Screens/CoGoScreens/CoGoHorzCurveScreen.h"

#include "Commands/DelegatedCommand.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/BottomLine/CKP4BottomLine.h"
#include "Core/Settings/SettingAccessors.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "ScreenFramework/Manager/BottomLineRecords.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/CoGoScreens/CoGoTasks.h"

namespace {

const char kAngle[] = "Stng/Cogo/HorizontalCurve/AngleA";
const char kRadius[] = "Stng/Cogo/HorizontalCurve/Radius";

const bool registered = RegisterScreen(CoGoHorzCurveScreen::kScreenId, L"Horizontal Curve", &CreateScreen<CoGoHorzCurveScreen>, 8, 0);

}  // namespace

CoGoHorzCurveScreen::CoGoHorzCurveScreen(const ScreenCreateArgs& args) : BaseCoGoScreen(args) {
  context_ = eC_String(L"Horizontal Curve");
  GridLayout& grid = builder->GetGrid();
  AddLayerAndChart(IMG_CONTROLS_COGO_HORCURVE);
  AddValueRow(L"A", kAngle, true);
  grid.NextRow();
  AddValueRow(L"R", kRadius, true);
  solved_ = Compute();
  for (int i = 0; i < 3; ++i) {
    grid.NextRow();
    AddRowCaption(Localization::TranslatedText(L""));
  }
  // The status line and result state of the task screens, with "Apply" in place of "Create".
  AddCreateButton(solved_);
  bottomLine.right.caption = BottomLineRecords::MakeBackApplyVariant1().right.caption;
  bottomLine.right.SetCommand(CGUICommandPtr(new Commands::DelegatedCommand([this] { OnApply(); })));
  if (CKP4BottomLine* bar = GetBottomLine()) bar->SetButtons(bottomLine);
  if (solved_) SetStatusText(Text(L"     Click \"Apply\" to see results").Text);
  grid.Arrange();
}

bool CoGoHorzCurveScreen::Compute() {
  return CoGoScreens::SolveHorizontalCurve(ReadDoubleSetting(kAngle), ReadDoubleSetting(kRadius), curve_);
}

bool CoGoHorzCurveScreen::Calculate(MapControl::MapSelection&, bool& showOnMap, bool) {
  showOnMap = false;
  if (!solved_) return false;
  Settings::SetValue("Stng/Cogo/HorizontalCurve/Tangent", curve_.Tangent, 0);
  Settings::SetValue("Stng/Cogo/HorizontalCurve/ArcLength", curve_.ArcLength, 0);
  Settings::SetValue("Stng/Cogo/HorizontalCurve/Bisector", curve_.External, 0);
  Settings::SetValue("Stng/Cogo/HorizontalCurve/Domer", curve_.TwoTMinusL, 0);
  Settings::SetValue("Stng/Cogo/HorizontalCurve/MidOrdinate", curve_.MidOrdinate, 0);
  Settings::SetValue("Stng/Cogo/HorizontalCurve/HalfChord", curve_.HalfChord, 0);
  Settings::SetValue("Stng/Cogo/HorizontalCurve/SmallTangent", curve_.SmallTangent, 0);
  return true;
}

void CoGoHorzCurveScreen::OnApply() {
  MapControl::MapSelection selection;
  bool showOnMap = false;
  if (!Calculate(selection, showOnMap, true)) return;
  CGUICommandHandler::Instance().AddCommand(
      CGUICommandPtr(new Commands::SwitchToScreen(kResultScreenId, ScreenArgsPtr(), Commands::kForward)));
}
