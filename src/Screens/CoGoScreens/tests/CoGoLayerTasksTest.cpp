// Polyline Length, Parallel, Rotate/Shift, the stake-out screens, Traverse and Vertical Scale over
// a real map in a UTM layer: what their rows read, what a later reading of the layer changes and
// what the chart hands to the map.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Controls/Choices/CKP4RadioButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Holders/CCoGoPolygonModel.h"
#include "Controls/Window/CKP4MessageBox.h"
#include "Controls/Window/CKP4Window.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "Screens/CoGoScreens/CoGoAreaPerimeterScreen.h"
#include "Screens/CoGoScreens/CoGoDirectScreen.h"
#include "Screens/CoGoScreens/CoGoHingeScreen.h"
#include "Screens/CoGoScreens/CoGoMovePointsScreen.h"
#include "Screens/CoGoScreens/CoGoParallelScreen.h"
#include "Screens/CoGoScreens/CoGoPolygonCutScreen.h"
#include "Screens/CoGoScreens/CoGoPolylineLengthScreen.h"
#include "Screens/CoGoScreens/CoGoTraverseScreen.h"
#include "Screens/CoGoScreens/CoGoVerticalScaleScreen.h"
#include "Screens/CoGoScreens/tests/CoGoScreensFixture.h"

namespace {

using namespace CoGoTest;

// The label whose text is `text`, among the screen's children.
CKP4LabelControl* LabelReading(CGUICompositeObject& screen, const std::wstring& text) {
  for (unsigned i = 0; i < screen.GetNumberOfChildren(); ++i)
    if (auto* label = dynamic_cast<CKP4LabelControl*>(screen.GetChild(i)))
      if (label->GetLabel()->GetText().ToWide() == text) return label;
  return nullptr;
}

// The right key posts the bottom line's right command whether "Create" shows or not: the task
// then decides. Area/Perimeter hands two points to the map; Direct without a solution stays.
TEST_F(CoGoScreensTest, TheRightKeyRunsCreateAlsoWhileItIsHidden) {
  AddUtmPoint(L"A", kNorth, kEast);
  AddUtmPoint(L"B", kNorth, kEast + 100);
  SetPoint("Stng/Cogo/Direct/Point", kNorth, kEast, 100);
  Settings::SetValueTextById("Stng/Cogo/Direct/Distance", L"x", 0);
  const struct {
    int screen, after;
  } cases[] = {{CoGoAreaPerimeterScreen::kScreenId, 203}, {CoGoDirectScreen::kScreenId, CoGoDirectScreen::kScreenId}};
  for (const auto& c : cases) {
    auto* screen = Open<BaseCoGoScreen>(c.screen);
    ASSERT_NE(screen, nullptr) << c.screen;
    ASSERT_FALSE(CreateShown(*screen)) << c.screen;
    const CGUICommandPtr right = screen->GetBottomLineButtons().right.command;
    ASSERT_TRUE(right) << c.screen;
    Run(right);
    EXPECT_EQ(c.after, CurrentId()) << c.screen;
    EXPECT_EQ(2u, LayerPoints().size()) << c.screen << ": nothing is stored";
  }
}

// (0, 0, 0) is a real place in a grid or local layer: a result there is stored like any other.
TEST_F(CoGoScreensTest, AResultAtTheGridsOriginIsStored) {
  SetPoint("Stng/Cogo/Direct/Point", -10, 0, 0);
  Settings::SetValue("Stng/Cogo/Direct/AngleB", 0.0, 0);
  Settings::SetValue("Stng/Cogo/Direct/Distance", 10.0, 0);
  Settings::SetValue("Stng/Cogo/Direct/dHeight", 0.0, 0);
  auto* screen = Open<CoGoDirectScreen>(CoGoDirectScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->HasResult());
  screen->OnCreate();
  RunUntilIdle();
  EXPECT_FALSE(window_->GetFirstMessageBox().IsShown());
  const auto points = LayerPoints();
  ASSERT_EQ(1u, points.size());
  const CoordObject& c = points[0].Coords.Value.at(0);
  EXPECT_EQ(0.0, c.R1.Value);
  EXPECT_EQ(0.0, c.R2.Value);
  EXPECT_EQ(0.0, c.R3.Value);
  EXPECT_EQ(203, CurrentId());
}

// A corner the map refuses ends the parcel: no parcel is added, the refusal is shown and the
// corners stored before it stay in the map, as they do when the parcel itself is refused.
TEST_F(CoGoScreensTest, ARefusedCornerAddsNoParcelAndLeavesTheCornersBeforeIt) {
  SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CCoGoPolygonModel>()->SetSelectedEdge(0);
  Settings::SetValueTextById("Stng/Cogo/Common/AreaOrder", L"Alphabetical", 0);
  Settings::SetValue("Stng/Cogo/Hinge/S", 50.0, 0);
  Settings::SetValue("Stng/Cogo/Parallel/S", 50.0, 0);
  AddUtmPoint(L"A", kNorth, kEast);
  AddUtmPoint(L"B", kNorth, kEast + 10);
  AddUtmPoint(L"C", kNorth + 10, kEast + 10);
  AddUtmPoint(L"D", kNorth + 10, kEast);
  // The square's four points and two corners; the third corner is refused.
  MapsDb::MapDb& map = MapsDb::MapsStoreHolder::Get()->CurrentMap();
  ASSERT_EQ(MapsDb::Result::Ok,
            map.ExecuteSql("CREATE TEMP TRIGGER refuse_third BEFORE INSERT ON GeometryObjects WHEN NEW.OType = 1 AND "
                           "(SELECT COUNT(*) FROM GeometryObjects WHERE OType = 1) >= 6 BEGIN "
                           "SELECT RAISE(ABORT, 'refused'); END"));
  for (const int id : {CoGoHingeScreen::kScreenId, CoGoParallelScreen::kScreenId}) {
    auto* screen = Open<CoGoPolygonCutScreen>(id);
    ASSERT_NE(screen, nullptr) << id;
    ASSERT_TRUE(screen->HasResult()) << id;
    ASSERT_LE(3u, screen->GetCorners().size()) << id;
    screen->OnCreate();
    RunUntilIdle();
    // The parcel's refusal; its words and their translation are held by its own test.
    ASSERT_TRUE(window_->GetFirstMessageBox().IsShown()) << id;
    window_->GetFirstMessageBox().Hide();
    EXPECT_EQ(id, CurrentId());
    const std::vector<ShapeObject> points = LayerPoints();
    EXPECT_EQ(6u, points.size()) << id;
    EXPECT_EQ(0u, ParcelCount()) << id;
    for (std::size_t k = 4; k < points.size(); ++k)
      ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetShapeCommands()->DeleteShape(points[k].ID.Value)));
  }
  ASSERT_EQ(MapsDb::Result::Ok, map.ExecuteSql("DROP TRIGGER refuse_third"));
}

TEST_F(CoGoScreensTest, PolylineLengthWritesItsLengthAsTheMapDoes) {
  Settings::SetValueTextById("Stng/Cogo/Common/AreaOrder", L"Chronological", 0);
  AddUtmPoint(L"C", kNorth, kEast);
  AddUtmPoint(L"A", kNorth + 6, kEast);
  AddUtmPoint(L"B", kNorth + 6, kEast + 8);
  auto* screen = Open<CoGoPolylineLengthScreen>(CoGoPolylineLengthScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  // Two decimals and the unit through the map's "%1%%2%" mask: no blank before the unit.
  EXPECT_EQ(L"  P = 24.00m", screen->GetLengthLine());
  EXPECT_EQ(L"  P = 24.00m", screen->GetShownLengthLine());
  // The length line and the two orders, one above the other, start at the rows' left edge: no
  // caption cell before them.
  CKP4LabelControl* length = LabelReading(*screen, L"  P = 24.00m");
  ASSERT_NE(length, nullptr);
  EXPECT_FLOAT_EQ(screen->GetBuilder().GetGrid().area.x1, length->GetRelXPos());
  int orders = 0;
  for (unsigned i = 0; i < screen->GetNumberOfChildren(); ++i)
    if (auto* radio = dynamic_cast<CKP4RadioButtonControl*>(screen->GetChild(i))) {
      ++orders;
      EXPECT_FLOAT_EQ(screen->GetBuilder().GetGrid().area.x1, radio->GetRelXPos());
    }
  EXPECT_EQ(2, orders);
}

// Built over one point; two more are added while it stands. A new order gives the new length, and
// the count, the status line and "Create" stay as built; the preview reads the layer again.
TEST_F(CoGoScreensTest, PolylineLengthOrderChangeRefreshesTheLengthAloneAndThePreviewReadsAgain) {
  Settings::SetValueTextById("Stng/Cogo/Common/AreaOrder", L"Chronological", 0);
  AddUtmPoint(L"C", kNorth, kEast);
  auto* screen = Open<CoGoPolylineLengthScreen>(CoGoPolylineLengthScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  ASSERT_FALSE(CreateShown(*screen));
  ASSERT_NE(LabelReading(*screen, L"Only one point in the layer"), nullptr);
  const std::wstring status = screen->GetStatusText();
  EXPECT_EQ(L"  P = 0.00cm", screen->GetShownLengthLine()) << "the map gives nought in its smallest unit";

  AddUtmPoint(L"A", kNorth + 6, kEast);
  AddUtmPoint(L"B", kNorth + 6, kEast + 8);
  Settings::SetValueTextById("Stng/Cogo/Common/AreaOrder", L"Alphabetical", 0);
  RunUntilIdle();
  EXPECT_EQ(L"  P = 24.00m", screen->GetShownLengthLine());
  EXPECT_NE(LabelReading(*screen, L"Only one point in the layer"), nullptr) << "the count stays";
  EXPECT_EQ(nullptr, LabelReading(*screen, L"Connect all 3 points of this layer"));
  EXPECT_FALSE(CreateShown(*screen));
  EXPECT_EQ(status, screen->GetStatusText());

  AddUtmPoint(L"D", kNorth, kEast + 8);
  MapControl::MapSelection selection;
  bool showOnMap = false;
  ASSERT_TRUE(screen->Calculate(selection, showOnMap, false));
  ASSERT_EQ(5u, selection.second.size()) << "four points and the first again";
  EXPECT_EQ(L"D", selection.second[3].name);
  EXPECT_EQ(L"", selection.second[4].name);
  EXPECT_NEAR(36.0, selection.values[0], 1e-6) << "A B C D, crossing: 8 + 10 + 8 + 10";
  EXPECT_EQ(L"  P = 24.00m", screen->GetShownLengthLine()) << "the preview leaves the line as it was";
}

// Rotate and Shift over an empty layer: nothing to move, and the chart still shows the map.
TEST_F(CoGoScreensTest, MovingAnEmptyLayerStillShowsTheMap) {
  for (const int id : {50, 52}) {
    auto* screen = Open<CoGoMovePointsScreen>(id);
    ASSERT_NE(screen, nullptr) << id;
    EXPECT_FALSE(CreateShown(*screen)) << id;
    MapControl::MapSelection selection;
    bool showOnMap = false;
    EXPECT_TRUE(screen->Calculate(selection, showOnMap, false)) << id;
    EXPECT_TRUE(showOnMap) << id;
    EXPECT_TRUE(selection.first.empty() && selection.second.empty()) << id;
  }
}

// The count line of Rotate and Shift names no row: it starts at the rows' left edge.
TEST_F(CoGoScreensTest, RotateAndShiftCountFromTheRowsLeftEdge) {
  AddUtmPoint(L"A", kNorth, kEast);
  const struct {
    int id;
    const wchar_t* count;
  } cases[] = {{50, L"Rotate all 1 points of this layer"}, {52, L"Move all 1 points of this layer"}};
  for (const auto& c : cases) {
    auto* screen = Open<CoGoMovePointsScreen>(c.id);
    ASSERT_NE(screen, nullptr) << c.id;
    CKP4LabelControl* count = LabelReading(*screen, c.count);
    ASSERT_NE(count, nullptr) << c.id;
    EXPECT_FLOAT_EQ(screen->GetBuilder().GetGrid().area.x1, count->GetRelXPos()) << c.id;
  }
}

// No distance puts P3 on the station, also where the backsight stands on it.
TEST_F(CoGoScreensTest, TraverseWithNoDistancePutsP3OnTheStation) {
  SetPoint("Stng/Cogo/Traverse/Point1", kNorth + 100, kEast, 100);
  SetPoint("Stng/Cogo/Traverse/Point2", kNorth + 100, kEast, 102);
  Settings::SetValue("Stng/Cogo/Traverse/AngleA", 90.0, 0);
  Settings::SetValue("Stng/Cogo/Traverse/Distance", 0.0, 0);
  Settings::SetValue("Stng/Cogo/Traverse/dHeight", 5.0, 0);
  auto* screen = Open<CoGoTraverseScreen>(CoGoTraverseScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->HasResult());
  EXPECT_TRUE(CreateShown(*screen));
  screen->OnCreate();
  RunUntilIdle();
  const auto points = LayerPoints();
  ASSERT_EQ(1u, points.size());
  const CoordObject& c = points[0].Coords.Value.at(0);
  EXPECT_NEAR(kNorth + 100, c.R1.Value, 1e-6);
  EXPECT_NEAR(kEast, c.R2.Value, 1e-6);
  EXPECT_NEAR(102.0, c.R3.Value, 1e-6) << "the station's height, the height difference unused";
}

// Without a factor the map is handed 0, as the factor starts.
TEST_F(CoGoScreensTest, VerticalScaleHandsNoughtForNoFactor) {
  auto* screen = Open<CoGoVericalScaleScreen>(CoGoVericalScaleScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  MapControl::MapSelection selection;
  bool showOnMap = true;
  ASSERT_TRUE(screen->Calculate(selection, showOnMap, false));
  EXPECT_EQ(22, selection.taskCode);
  EXPECT_EQ(0.0, selection.values[0]);
  EXPECT_FALSE(showOnMap);
}

// A level that is no number gives a factor that is none, shown and handed as it is.
TEST_F(CoGoScreensTest, VerticalScaleShowsAFactorThatIsNoNumberAsItIs) {
  LayerObject layer = layers_.at(0);
  layer.CoordSysID.Set(SCREEN_MODEL::Ids::ToStorageOrder(SCREEN_MODEL::Ids::kWgs84Geodetic));
  ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetLayerCommands()->UpdateLayer_CurMap(layer)));
  auto shape = boost::make_shared<ShapeObject>();
  shape->OType.Set(_DB_Specs_::e_Point);
  shape->Name.Set(std::wstring(L"E"));
  shape->Layer.Set(layer.ID.Value);
  CoordObject c;
  c.R1.Set(0.0);
  c.R2.Set(15.0);
  c.R3.Set(100.0);
  c.CoordSysID.Set(SCREEN_MODEL::Ids::ToStorageOrder(SCREEN_MODEL::Ids::kWgs84Geodetic));
  c.CoordsType.Set(_DB_Specs_::e_Survey);
  shape->Coords.Value.push_back(c);
  boost::uuids::uuid id{};
  ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetShapeCommands()->AddShape_CurMap(shape, &id)));
  Settings::SetValueTextById("Stng/Cogo/VerticalScale/SeaLevel", L"sea", 0);
  auto* screen = Open<CoGoVericalScaleScreen>(CoGoVericalScaleScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(L"  Vertical Scale = nan", screen->GetScaleLine());
  EXPECT_NE(LabelReading(*screen, L"  Vertical Scale = nan"), nullptr);
  MapControl::MapSelection selection;
  bool showOnMap = true;
  ASSERT_TRUE(screen->Calculate(selection, showOnMap, false));
  EXPECT_TRUE(std::isnan(selection.values[0]));
}

// Parallel lists each side once, in reading order, and a preview in another order lists them
// anew.
TEST_F(CoGoScreensTest, ParallelListsEachSideOnceAndEachReadingListsThemAnew) {
  Settings::SetValueTextById("Stng/Cogo/Common/AreaOrder", L"Chronological", 0);
  AddUtmPoint(L"D", kNorth + 100, kEast);
  AddUtmPoint(L"A", kNorth, kEast);
  AddUtmPoint(L"B", kNorth, kEast + 100);
  AddUtmPoint(L"C", kNorth + 100, kEast + 100);
  auto* model = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CCoGoPolygonModel>();
  const auto edges = [model] {
    std::vector<std::wstring> names;
    for (int i = 0; i < model->GetEdgeCount(); ++i) {
      const auto& edge = model->EdgeAt(i);
      names.push_back(edge.name + L" " + std::to_wstring(edge.first) + L"," + std::to_wstring(edge.second));
    }
    return names;
  };
  auto* screen = Open<CoGoParallelScreen>(CoGoParallelScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ((std::vector<std::wstring>{L"D - A 0,1", L"A - B 1,2", L"B - C 2,3", L"C - D 3,0"}), edges());
  Settings::SetValueTextById("Stng/Cogo/Common/AreaOrder", L"Alphabetical", 0);
  RunUntilIdle();
  MapControl::MapSelection selection;
  bool showOnMap = false;
  screen->Calculate(selection, showOnMap, false);
  EXPECT_EQ((std::vector<std::wstring>{L"A - B 0,1", L"B - C 1,2", L"C - D 2,3", L"D - A 3,0"}), edges());
  ASSERT_EQ(4u, selection.second.size()) << "the first point is not repeated";
  EXPECT_EQ(L"A", selection.second[0].name);
}

}  // namespace
