#include "AutoTests/Scenarios/Scenarios.h"

#include <exception>

#include "AutoTests/Commands/MapReadCommands.h"

namespace AutoTests {
namespace {

constexpr int kHomeScreen = 168;
constexpr int kKeyboardScreen = 174;
constexpr int kEditLayerScreen = 87;
constexpr int kAddPointScreen = 189;
constexpr int kMapLayersScreen = 196;
constexpr int kMapsScreen = 198;
constexpr int kCreateMapScreen = 199;
constexpr int kMapScreen = 203;
constexpr int kKeyHome = 12;
constexpr int kKeyLeft = 4;

// A plain std::exception to its callers: none of the library's narrower kinds.
class AssertFailed : public std::exception {
 public:
  const char* what() const noexcept override { return "AutoTest assert failed"; }
};

Cartavel::MarshalUnivCoord Wgs84(double x, double y) { return {1, x, y, 0.0}; }
Cartavel::MarshalUnivCoord Local(double x, double y) { return {2, x, y, 0.0}; }

void ScreenIs(IScenarioUi& ui, int screenId) { AutoTestAssert(ui.ScreenId() == screenId); }
void MapCoordinateIs(IScenarioUi& ui, const Cartavel::MarshalUnivCoord& coord) {
  AutoTestAssert(ui.SameCoordinate(ui.MapCoord(), coord));
}
void Layers(IScenarioUi& ui, int first, int second, int third) {
  AutoTestAssert(ui.IsLayerVisible(0) == first);
  AutoTestAssert(ui.IsLayerVisible(1) == second);
  AutoTestAssert(ui.IsLayerVisible(2) == third);
}
void AddPointHere(IScenarioUi& ui) {
  ui.Tap("MapRightButton:0");
  ui.Tap("Point");
  ui.Tap("BottomStatusBar:Plus");
}

}  // namespace

void AutoTestAssert(bool condition) {
  if (!condition) throw AssertFailed();
}

void CreateMapScenario(IScenarioUi& ui) {
  ui.SwitchToScreen(kHomeScreen);
  ui.Tap("Maps");
  ScreenIs(ui, kMapsScreen);
  ui.Tap("Create Map");
  ScreenIs(ui, kCreateMapScreen);
  ui.Tap("Name");
  ScreenIs(ui, kKeyboardScreen);
  ui.EnterText(L"MapName$TST");
}

void MapViewScenario(IScenarioUi& ui) {
  ui.Press(kKeyHome);
  for (const char* id : {"Settings", "Units", "Metric", "BottomStatusBar:Plus", "BottomStatusBar:Minus"}) ui.Tap(id);
  // The units screen writes its choice at once and its "Apply" is off, so "Back" ends on the
  // settings menu, which has no "Maps": Home first.
  ui.Press(kKeyHome);
  ui.Tap("Maps");
  ScreenIs(ui, kMapsScreen);
  ui.Tap("Create Map");
  ScreenIs(ui, kCreateMapScreen);
  ui.Tap("BottomStatusBar:Plus");
  ScreenIs(ui, kMapScreen);

  // A button that never shows the icon (or is missing, reading "") must not hold the run.
  for (int taps = 0; ui.Value("MapRightButton:5", "StandartIcon") != "IMG_SMALLICONS_MAP_AUTOSCALE_DISABLE"; ++taps) {
    AutoTestAssert(taps < kAutoScaleTapLimit);
    ui.Tap("MapRightButton:5");
  }

  ui.Tap("MapRightButton:3");
  if (ui.Value("Show Current Position", "Value") == "1") ui.Tap("Show Current Position");

  // The view attributes write each choice at once and keep the default bottom line, whose "Apply"
  // is off: "Back" is the way to the map.
  ui.Tap("BottomStatusBar:Minus");
  AutoTestAssert(ui.IsPointSelected() == 0);
  ui.Tap("MapRightButton:5");
  AutoTestAssert(ui.IsPointSelected() == 0);

  ui.MoveTo(Wgs84(57.0, 37.0));
  ui.Tap("MapRightButton:0");
  ui.Tap("Point");
  ScreenIs(ui, kAddPointScreen);
  ui.Tap("BottomStatusBar:Plus");
  ScreenIs(ui, kMapScreen);

  ui.MoveTo(Wgs84(57.0, 36.0));
  MapCoordinateIs(ui, Wgs84(57.0, 36.0));
  AddPointHere(ui);
  ui.MoveTo(Wgs84(57.0, 38.0));
  AddPointHere(ui);

  AutoTestAssert(ui.RenderedPointCount() == 3);
  AutoTestAssert(IsEvenlySpacedRowOfThree(ui.PreTransformedPoints()));

  ui.MoveTo(Wgs84(0.0, 0.0));
  AutoTestAssert(ui.IsPointSelected() == 0);
  for (int i = 0; i < 3; ++i) ui.Tap("MapRightButton:5");
  AutoTestAssert(ui.IsPointSelected() == 1);

  ui.MoveTo(Wgs84(0.0, 0.0));
  AutoTestAssert(ui.IsPointSelected() == 0);

  ui.Press(kKeyHome);
  ui.Tap("TopStatusBar:6");
  AutoTestAssert(ui.IsPointSelected() == 1);
  ui.Press(kKeyLeft);
  AutoTestAssert(ui.IsPointSelected() == 1);

  MapCoordinateIs(ui, Wgs84(57.0, 37.0));

  ui.Tap("MapRightButton:2");
  ScreenIs(ui, kMapLayersScreen);
  ui.Tap("EditButton:1");
  ScreenIs(ui, kEditLayerScreen);
  for (const char* id : {"Layer coordinate system", "Cell:Unknown", "Select"}) ui.Tap(id);
  ScreenIs(ui, kEditLayerScreen);

  ui.Tap("BottomStatusBar:Plus");
  ScreenIs(ui, kMapLayersScreen);
  ui.Tap("BottomStatusBar:Plus");
  ScreenIs(ui, kMapScreen);

  Layers(ui, 1, 0, 1);
  ui.Tap("MapLeftButton:1");
  Layers(ui, 0, 1, 0);

  MapCoordinateIs(ui, Local(0.0, 0.0));
  ui.MoveTo(Local(2.0, 0.0));
  MapCoordinateIs(ui, Local(2.0, 0.0));
}

}  // namespace AutoTests
