/*
 * Lets the user enter two points and turns them into the guidance field's AB line. The rows edit
 * the points' settings directly, and nothing else is kept on the screen: the apply command reads
 * the settings again through GetInputPoints, converts both points to earth-centred coordinates,
 * projects them into the local frame and offers them to the engine. Only a line the engine accepts
 * leads on to the next screen.
 */
#include "Screens/GuidanceScreens/ABLine/CKP4GuidanceABLine.h"

#include <cmath>

#include "Commands/SwitchToScreen.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Guidance/Geo.h"
#include "Guidance/LocalFrame.h"
#include "ScreenFramework/Grid/GridLayout.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/Bases/GuidanceDrawing/FieldRules.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceFieldControl.h"
#include "Screens/Bases/GuidancePanels/GuidanceSession.h"

namespace {

// The index counts from 0 and the settings from 1, so index 0 is ".../Point1", point A.
CoGoPointSettings PointSettings(int index) {
  return CoGoPointSettings::Of("Stng/Cogo/DefineABLine/Point" + std::to_string(index + 1));
}

[[maybe_unused]] const bool registered =
    RegisterScreen(CKP4GuidanceABLine::kScreenId, L"Define AB line", &CreateScreen<CKP4GuidanceABLine>, 8, 0);

// The gallery opens the screen with a line already given, from the gallery board's position
// 100 m north: its first look would otherwise show the dashes of two points not yet taken.
[[maybe_unused]] const bool galleryLine = ShootStates::RegisterArrange(CKP4GuidanceABLine::kScreenId, [] {
  const struct {
    int index;
    double latitude;
  } points[] = {{0, 47.5}, {1, 47.5009}};
  for (const auto& point : points) {
    const std::string group = "Stng/Cogo/DefineABLine/Point" + std::to_string(point.index + 1);
    Settings::SetValue(group + "/Lat", point.latitude, Settings::kDeferChange);
    Settings::SetValue(group + "/Lon", 19.0, Settings::kDeferChange);
    Settings::SetValue(group + "/Height", 130.0, Settings::kDeferChange);
  }
});

// Degrees and metres to the earth-centred point; false for what is no place on the earth.
bool ToEcef(const CoordPoint& point, Geo::Ecef& out) {
  const double lat = point.GetLatitude(), lon = point.GetLongitude(), h = point.GetHeight();
  if (!std::isfinite(lat) || !std::isfinite(lon) || !std::isfinite(h)) return false;
  // Longitude needs no range check beyond being finite, as it enters the conversion as an angle
  // and 370 degrees means the same as 10.
  if (std::fabs(lat) > 90 || std::fabs(h) > 100000) return false;
  out = Geo::GeodeticToEcef({lon * Geo::kRadiansPerDegree, lat * Geo::kRadiansPerDegree, h});
  return true;
}

}  // namespace

CKP4GuidanceABLine::CKP4GuidanceABLine(const ScreenCreateArgs& args) : BaseCoGoScreen(args) {
  context_ = eC_String(L"Define AB line");
  bottomLine = BottomLineButtons::MakeCancelApply();
  // The command keeps a reference to this screen and not a copy of the points, so it sees whatever
  // the settings hold when the button is pressed.
  bottomLine.right.SetCommand(CGUICommandPtr(new GuidanceCommands::SetABLineApplyCommand(*this)));
  GridLayout& grid = builder->GetGrid();
  AddPointRow(L"A", PointSettings(0));
  grid.NextRow();
  AddPointRow(L"B", PointSettings(1));
  grid.NextRow();
  grid.Arrange();
}

bool CKP4GuidanceABLine::GetInputPoints(MapControl::MapSelection& selection, bool& error) {
  CoordPoint a, b;
  LoadPointFromSettings(a, PointSettings(0));
  LoadPointFromSettings(b, PointSettings(1));
  // Order matters here: the command takes entry 0 as A and entry 1 as B, and that sets the
  // direction of the line.
  selection.taskCode = 0;
  selection.second.push_back({L"A", a});
  selection.second.push_back({L"B", b});
  error = false;
  return true;
}

bool CKP4GuidanceABLine::Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool) {
  bool error = false;
  showOnMap = false;
  return GetInputPoints(selection, error);
}

namespace GuidanceCommands {

void SetABLineApplyCommand::Do() {
  // Cleared first, so that an early return does not leave the result of a previous press in
  // Applied().
  applied_ = false;
  MapControl::MapSelection selection;
  bool error = false;
  if (!screen_.GetInputPoints(selection, error) || selection.second.size() != 2) return;
  Geo::Ecef a, b;
  if (!ToEcef(selection.second[0].coordinate, a) || !ToEcef(selection.second[1].coordinate, b)) return;
  // Both points are projected in one call, so they share one frame and their difference is a true
  // distance in the field.
  const auto ab = Guidance::ProjectABLine(LocalFrame::Instance(), a, b);
  applied_ = Guidance::SetABLine(ab[0].x, ab[0].y, ab[1].x, ab[1].y);
  // Done whether or not the line was accepted, since the panel buttons should match the engine's
  // state in both cases. The pointer is null when no action screen exists.
  if (auto* field = Guidance::CurrentFieldControl) field->UpdatePanelButtons();
  if (!applied_) {
    ShowMessageBox(eC_String("Can't create AB line"), 0, 1);
    return;
  }
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::SwitchToScreen(113, nullptr, 1)));
}

}  // namespace GuidanceCommands
