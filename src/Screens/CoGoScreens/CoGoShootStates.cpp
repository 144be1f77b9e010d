// The inputs the screen gallery gives the CoGo tasks before it opens them, so that each is drawn
// with a result: points beside the gallery map's first point and values that solve. The tasks
// over the layer's own points (Area/Perimeter, Polyline Length, Parallel, Hinge, Vertical Scale)
// need "P1" to "P4" in the survey layer, closing a ring: the map's own when it has them, else three
// more beside its first point, a square about 100 m across. Points far from the map's would
// widen the map screen's view to the whole distance between them.

#include <algorithm>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "Commands/SwitchToScreen.h"
#include "Core/Settings/SettingAccessors.h"
#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"
#include "MapAccess/LayerObject.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/ShapeObject.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Holders/CCoGoPolygonModel.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "ScreenModel/Points/PointLookup.h"
#include "Screens/Bases/BaseCoGoScreen.h"
#include "Screens/Bases/CoGoLayerPoints.h"
#include "Screens/CoGoScreens/CSelectEdgeScreen.h"
#include "Screens/CoGoScreens/CoGoHorzCurveScreen.h"
#include "Screens/CoGoScreens/CoGoLayerRingScreen.h"
#include "Screens/CoGoScreens/CoGoParallelScreen.h"
#include "Screens/CoGoScreens/SelectPointCoordsScreen.h"
#include "Survey/SurveySetting.h"

namespace {

// Where the sample's points lie when the map has no point to go by.
constexpr double kFallbackLatitude = 52.1;
constexpr double kFallbackLongitude = 15.2;

struct Place {
  double latitude = kFallbackLatitude;
  double longitude = kFallbackLongitude;
};

// The map's first point, in WGS-84 degrees as the gallery's map stores it.
Place MapOrigin(std::vector<std::wstring>* names = nullptr) {
  _MapAnticorruptionLayer_::CoordObject first;
  Place place;
  if (SCREEN_MODEL::ReadFirstPointOfCurrentMap(first, names)) place = {first.R1.Value, first.R2.Value};
  return place;
}

void SetReal(const std::string& id, double value) { Settings::SetValue(id, value, Settings::kDeferChange); }

// A point of a task's group ("Stng/Cogo/StakeoutLine/Point1") in WGS-84 degrees, the settings' own
// system.
void SetPoint(const std::string& group, double latitude, double longitude) {
  SetReal(group + "/Lat", latitude);
  SetReal(group + "/Lon", longitude);
  SetReal(group + "/Height", 100.0);
}

// A point of a task's group that many degrees north and east of the map's first point.
void SetPointBeside(const std::string& group, double north, double east) {
  const Place origin = MapOrigin();
  SetPoint(group, origin.latitude + north, origin.longitude + east);
}

// "P2" to "P4" after the map's "P1" in the survey layer's system, once a run: sorted by name they
// go round the square counter-clockwise, so the ring is simple and convex.
void AddSquareCorners() {
  namespace Acl = _MapAnticorruptionLayer_;
  static bool added = false;
  if (added) return;
  auto factory = MapAccess::GetMapCommandFactory();
  boost::shared_ptr<std::vector<Acl::LayerObject>> layers;
  if (!factory || !MapAccess::ExecuteMapCommand(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)) ||
      !layers || layers->empty())
    return;
  boost::uuids::uuid system{};
  if (!MapAccess::ExecuteMapCommand(factory->GetCoordSysCommands()->GetCoordSysID_CurMap(&system))) return;
  std::vector<std::wstring> names;
  const Place origin = MapOrigin(&names);
  const struct {
    const wchar_t* name;
    double north, east;
  } corners[] = {{L"P2", 0, 0.0015}, {L"P3", 0.0009, 0.0015}, {L"P4", 0.0009, 0}};
  for (const auto& corner : corners) {
    if (std::find(names.begin(), names.end(), corner.name) != names.end()) continue;
    auto shape = boost::make_shared<Acl::ShapeObject>();
    shape->OType.Set(_DB_Specs_::e_Point);
    shape->Name.Set(std::wstring(corner.name));
    shape->Layer.Set(layers->front().ID.Value);
    Acl::CoordObject c;
    c.R1.Set(origin.latitude + corner.north);
    c.R2.Set(origin.longitude + corner.east);
    c.R3.Set(100.0);
    c.CoordSysID.Set(system);
    c.CoordsType.Set(_DB_Specs_::e_Survey);
    shape->Coords.Set({c});
    boost::uuids::uuid id{};
    if (!MapAccess::ExecuteMapCommand(factory->GetShapeCommands()->AddShape_CurMap(shape, &id))) return;
  }
  added = true;
}

// The two given points of a task ("Point1", "Point2"): the map's first point and one about
// 110 m east of it, so that a task over a base line has one to work from.
void ArrangeBaseline(const std::string& group) {
  SetPointBeside(group + "/Point1", 0, 0);
  SetPointBeside(group + "/Point2", 0, 0.0015);
}

// An intersection over the base line with two values that meet north of it.
void ArrangeIntersection(const std::string& group, const char* first, double value1, const char* second,
                         double value2) {
  ArrangeBaseline(group);
  SetReal(group + "/" + first, value1);
  SetReal(group + "/" + second, value2);
}

void ArrangeSquare() {
  AddSquareCorners();
  Settings::SetValueTextById("Stng/Cogo/Common/AreaOrder", L"Alphabetical", Settings::kDeferChange);
}

// The square with its first side "P1 - P2" chosen, as "Select edge" leaves it, and a share.
void ArrangeSquareCut(const std::string& shareSetting, double share) {
  ArrangeSquare();
  Settings::SetValue<std::wstring>("Stng/Cogo/Common/SelectedEdgeName", L"P1 - P2", Settings::kDeferChange);
  Settings::SetValue<int>("Stng/Cogo/Common/SelectedEdge", 0, Settings::kDeferChange);
  SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CCoGoPolygonModel>()->SetSelectedEdge(0);
  SetReal(shareSetting, share);
}

// "Select edge" lists the edges of the ring its opener read: the gallery opens it from Parallel's
// edge button, as a surveyor does, and never on a ring another screen left.
[[maybe_unused]] const bool edgeOpened = ShootStates::RegisterOpen(CSelectEdgeScreen::kScreenId, [] {
  CKP4ScreenManager* manager = CKP4ScreenManager::Instance();
  if (!manager) return;
  ArrangeSquareCut("Stng/Cogo/Parallel/S", 30.0);
  manager->SwitchToScreen(CoGoParallelScreen::kScreenId, nullptr, 0);
  manager->SwitchToScreen(CSelectEdgeScreen::kScreenId, nullptr, 0);
});

void ArrangeHorizontalCurve() {
  SetReal("Stng/Cogo/HorizontalCurve/AngleA", 90.0);
  SetReal("Stng/Cogo/HorizontalCurve/Radius", 100.0);
}

// The curve's result screen shows what "Apply" of the curve screen wrote: the gallery opens it
// from there, on the curve screen's own inputs, and never on inputs or elements another screen left.
[[maybe_unused]] const bool curveResultOpened = ShootStates::RegisterOpen(CoGoHorzCurveScreen::kResultScreenId, [] {
  CKP4ScreenManager* manager = CKP4ScreenManager::Instance();
  if (!manager) return;
  ArrangeHorizontalCurve();
  manager->SwitchToScreen(CoGoHorzCurveScreen::kScreenId, nullptr, 0);
  auto* curve = dynamic_cast<CoGoHorzCurveScreen*>(manager->GetCurrentScreen());
  MapControl::MapSelection selection;
  bool showOnMap = false;
  if (curve) curve->Calculate(selection, showOnMap, true);
  manager->SwitchToScreen(CoGoHorzCurveScreen::kResultScreenId, nullptr, 0);
});

[[maybe_unused]] const bool arranged[] = {
    ShootStates::RegisterArrange(35, &ArrangeSquare),
    ShootStates::RegisterArrange(48, &ArrangeSquare),
    ShootStates::RegisterArrange(47, [] { ArrangeSquareCut("Stng/Cogo/Parallel/S", 30.0); }),
    ShootStates::RegisterArrange(42, [] { ArrangeSquareCut("Stng/Cogo/Hinge/S", 25.0); }),
    ShootStates::RegisterArrange(56,
                                 [] {
                                   AddSquareCorners();
                                   SetReal("Stng/Cogo/VerticalScale/SeaLevel", 20.0);
                                 }),
    ShootStates::RegisterArrange(54,
                                 [] {
                                   SetPointBeside("Stng/Cogo/StakeoutLine/Point1", 0, 0);
                                   SetPointBeside("Stng/Cogo/StakeoutLine/Point2", 0, 0.0015);
                                   Settings::SetValueTextById("Stng/Cogo/StakeoutLine/PointNumberOrIncrement",
                                                              L"PointNumber", Settings::kDeferChange);
                                   Settings::SetValue("Stng/Cogo/StakeoutLine/PointNumber", 3, Settings::kDeferChange);
                                   Settings::SetValue("Stng/Cogo/StakeoutLine/TrackNumber", 1, Settings::kDeferChange);
                                   SetReal("Stng/Cogo/StakeoutLine/TrackIncrement", 10.0);
                                 }),
    ShootStates::RegisterArrange(53,
                                 [] {
                                   SetPointBeside("Stng/Cogo/StakeoutCurve/Point1", 0, 0);
                                   SetPointBeside("Stng/Cogo/StakeoutCurve/Point2", 0, 0.0015);
                                   SetReal("Stng/Cogo/StakeoutCurve/AngleA", 90.0);
                                   SetReal("Stng/Cogo/StakeoutCurve/Radius", 25.0);
                                   Settings::SetValue("Stng/Cogo/StakeoutCurve/PointNumber", 5, Settings::kDeferChange);
                                 }),
    ShootStates::RegisterArrange(CoGoHorzCurveScreen::kScreenId, &ArrangeHorizontalCurve),
    ShootStates::RegisterArrange(39,
                                 [] {
                                   SetPointBeside("Stng/Cogo/Diagonals/Point1", 0, 0);
                                   SetPointBeside("Stng/Cogo/Diagonals/Point2", 0, 0.0015);
                                   SetPointBeside("Stng/Cogo/Diagonals/Point3", 0.0009, 0.0015);
                                   SetPointBeside("Stng/Cogo/Diagonals/Point4", 0.0009, 0);
                                 }),
    ShootStates::RegisterArrange(33, [] { ArrangeIntersection("Stng/Cogo/A_A", "AngleA1", -45.0, "AngleA2", 45.0); }),
    ShootStates::RegisterArrange(34,
                                 [] { ArrangeIntersection("Stng/Cogo/A_D", "AngleA1", 30.0, "Distance", 80.0); }),
    ShootStates::RegisterArrange(36,
                                 [] { ArrangeIntersection("Stng/Cogo/B_B", "Bearing1", 45.0, "Bearing2", 315.0); }),
    ShootStates::RegisterArrange(37,
                                 [] { ArrangeIntersection("Stng/Cogo/B_D", "Bearing", 45.0, "Distance", 80.0); }),
    ShootStates::RegisterArrange(38,
                                 [] { ArrangeIntersection("Stng/Cogo/D_D", "Radius1", 70.0, "Radius2", 70.0); }),
    ShootStates::RegisterArrange(40,
                                 [] {
                                   SetPointBeside("Stng/Cogo/Direct/Point", 0, 0);
                                   SetReal("Stng/Cogo/Direct/AngleB", 45.0);
                                   SetReal("Stng/Cogo/Direct/Distance", 50.0);
                                   SetReal("Stng/Cogo/Direct/dHeight", 1.0);
                                 }),
    ShootStates::RegisterArrange(41,
                                 [] {
                                   ArrangeBaseline("Stng/Cogo/DivideLine");
                                   Settings::SetValueTextById("Stng/Cogo/DivideLine/PointNumberOrIncrement",
                                                              L"PointNumber", Settings::kDeferChange);
                                   Settings::SetValue("Stng/Cogo/DivideLine/PointNumber", 3, Settings::kDeferChange);
                                 }),
    ShootStates::RegisterArrange(45, [] { ArrangeBaseline("Stng/Cogo/Inverse"); }),
    ShootStates::RegisterArrange(46,
                                 [] {
                                   ArrangeBaseline("Stng/Cogo/Offset");
                                   SetReal("Stng/Cogo/Offset/Distance1", 40.0);
                                   SetReal("Stng/Cogo/Offset/Distance2", 10.0);
                                 }),
    ShootStates::RegisterArrange(55,
                                 [] {
                                   ArrangeBaseline("Stng/Cogo/Traverse");
                                   SetReal("Stng/Cogo/Traverse/AngleA", 90.0);
                                   SetReal("Stng/Cogo/Traverse/Distance", 50.0);
                                   SetReal("Stng/Cogo/Traverse/dHeight", 0.0);
                                 }),
    ShootStates::RegisterArrange(52,
                                 [] {
                                   SetReal("Stng/Cogo/Shift/dNorth", 1.0);
                                   SetReal("Stng/Cogo/Shift/dEast", 2.0);
                                   SetReal("Stng/Cogo/Shift/dHeight", -0.5);
                                 }),
    ShootStates::RegisterArrange(50,
                                 [] {
                                   SetReal("Stng/Cogo/Rotate/Bearing", 45.0);
                                   SetReal("Stng/Cogo/Rotate/Distance", 10.0);
                                 }),
};

// The point picker is only ever opened from a task's point row, on that row's input point: the
// gallery opens it from the "Direct" task's point, at the map's first point (as 40's arrangement
// puts it) in the survey layer's system (as the row gives a point without one). What the picker
// keeps in its own settings (its current, listed and typed point and the chosen source, the
// typed one being "Enter Position"'s) goes back once its picture is taken.
const std::string kPickerSource = "Stng/Maps/Point/GetPoint";

std::vector<std::string> PickerSettings() {
  std::vector<std::string> ids{kPickerSource};
  for (const CoGoPointSettings& point : {SelectPointCoordsScreen::CurrentPoint(), SelectPointCoordsScreen::ListPoint(),
                                         SelectPointCoordsScreen::TypedPoint()})
    for (const std::string* id : {&point.cs, &point.latitude, &point.longitude, &point.height}) ids.push_back(*id);
  return ids;
}

std::vector<std::pair<std::string, std::wstring>>& KeptPickerSettings() {
  static std::vector<std::pair<std::string, std::wstring>> kept;
  return kept;
}

void OpenPickerOnDirectPoint() {
  KeptPickerSettings().clear();
  for (const std::string& id : PickerSettings()) KeptPickerSettings().emplace_back(id, Settings::GetValueTextById(id));
  auto parameters = std::make_shared<CoordinatesParameters>();
  parameters->SetPoint(CoGoPointSettings::Of("Stng/Cogo/Direct/Point"));
  parameters->layerCsId = _MapAnticorruptionLayer_::GetLayerCoordSysID(SURVEY::GetSurveyLayerID());
  SetPointBeside("Stng/Cogo/Direct/Point", 0, 0);
  if (SCREEN_MODEL::Ids::IsNil(SCREEN_MODEL::Ids::GuidOfText(Settings::GetValueTextById(parameters->csId))))
    Settings::SetValue<std::wstring>(parameters->csId, CoGoScreens::SystemKeyText(parameters->layerCsId),
                                     Settings::kDeferChange);
  SelectPointCoordsScreen::RequestFreshStart();
  if (CKP4ScreenManager* manager = CKP4ScreenManager::Instance())
    manager->SwitchToScreen(SelectPointCoordsScreen::kScreenId, parameters, Commands::kForward);
}

[[maybe_unused]] const bool pickerOpened[] = {
    ShootStates::RegisterOpen(SelectPointCoordsScreen::kScreenId, &OpenPickerOnDirectPoint),
    ShootStates::RegisterLeave(SelectPointCoordsScreen::kScreenId,
                               [] {
                                 for (const auto& [id, text] : KeptPickerSettings())
                                   if (Settings::GetValueTextById(id) != text)
                                     Settings::SetValue<std::wstring>(id, text, 0);
                                 KeptPickerSettings().clear();
                               }),
};

}  // namespace
