/*
 * Turns an angle and a radius into the elements of a circular curve and passes them on through the
 * settings. Compute fills curve_ while the screen is built; "Apply" runs OnApply, which lets
 * Calculate store the elements and then switches to the result screen. Neither OnApply nor
 * Calculate computes anew, so what is stored is what the last Compute found.
 */
#include "Screens/CoGoScreens/CoGoHorzCurveScreen.h"

#include "Commands/DelegatedCommand.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/BottomLine/CKP4BottomLine.h"
#include "Core/Settings/SettingAccessors.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"

namespace {

const char kAngle[] = "Stng/Cogo/HorizontalCurve/AngleA";
const char kRadius[] = "Stng/Cogo/HorizontalCurve/Radius";
constexpr double kDegreesToRadians = 0.017453292519943295;

const bool registered = RegisterScreen(CoGoHorzCurveScreen::kScreenId, L"Horizontal Curve", &CreateScreen<CoGoHorzCurveScreen>, 8, 0);

}  // namespace

CoGoHorzCurveScreen::CoGoHorzCurveScreen(const ScreenCreateArgs& args) : BaseCoGoScreen(args) {
  context_ = eC_String(L"Horizontal Curve");
  // No point is made here: the plain "Back"/"Apply" pair, whose "Apply" stores the elements and
  // shows them.
  bottomLine = BottomLineButtons::MakeBackApplyVariant1();
  // The command captures this screen, so it may run only while the screen exists.
  bottomLine.right.SetCommand(CGUICommandPtr(new Commands::DelegatedCommand([this] { OnApply(); })));
  GridLayout& grid = builder->GetGrid();
  AddLayerAndChart(IMG_CONTROLS_COGO_HORCURVE);
  grid.NextRow();
  AddValueRow(L"A", kAngle, true);
  grid.NextRow();
  AddValueRow(L"R", kRadius, true);
  Compute();
  for (int i = 0; i < 3; ++i) {
    AddRowCaption(Localization::TranslatedText(L""));
    grid.NextRow();
  }
  AddStatusLine();
  // The elements are there for any input, even as not-a-number: "Apply" always stores and shows them.
  SetResultState(true);
  SetStatusText(Text(L"     Click \"Apply\" to see results").Text);
  grid.Arrange();
}

void CoGoHorzCurveScreen::Compute() {
  // The angle setting is in degrees and the function is given radians: 90 goes in as about 1.5708.
  // The radius is passed unchanged.
  CoGo::HorizontalCurveElements(ReadDoubleSetting(kAngle) * kDegreesToRadians, ReadDoubleSetting(kRadius), curve_);
}

// The create flag is unnamed and plays no part: any call overwrites all seven settings.
bool CoGoHorzCurveScreen::Calculate(MapControl::MapSelection&, bool& showOnMap, bool) {
  showOnMap = false;
  Settings::SetValue("Stng/Cogo/HorizontalCurve/Tangent", curve_.Tangent, 0);
  Settings::SetValue("Stng/Cogo/HorizontalCurve/ArcLength", curve_.ArcLength, 0);
  // Two keys differ from their fields: External goes to "Bisector" and TwoTMinusL to "Domer".
  // Readers find the values by key, so a key changed here must be changed there too.
  Settings::SetValue("Stng/Cogo/HorizontalCurve/Bisector", curve_.External, 0);
  Settings::SetValue("Stng/Cogo/HorizontalCurve/Domer", curve_.TwoTMinusL, 0);
  Settings::SetValue("Stng/Cogo/HorizontalCurve/MidOrdinate", curve_.MidOrdinate, 0);
  Settings::SetValue("Stng/Cogo/HorizontalCurve/HalfChord", curve_.HalfChord, 0);
  Settings::SetValue("Stng/Cogo/HorizontalCurve/SmallTangent", curve_.SmallTangent, 0);
  return true;
}

void CoGoHorzCurveScreen::OnApply() {
  // Needed only for the call; Calculate leaves it empty.
  MapControl::MapSelection selection;
  bool showOnMap = false;
  if (!Calculate(selection, showOnMap, true)) return;
  // The switch comes after the storing because the result screen's buttons are bound to the
  // settings just written.
  CGUICommandHandler::Instance().AddCommand(
      CGUICommandPtr(new Commands::SwitchToScreen(kResultScreenId, ScreenArgsPtr(), Commands::kForward)));
}
