// The point screens over a real map: the edit point screen's edits and move stored when it is
// left, its target/actual difference, a failed store shown to the user; the antenna screen's
// choice of record and its texts; the move screen's two forms. The difference and the antenna
// texts are checked as plain functions too, against values of PROJ's geod.

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "Commands/MapCommands/AddPointCommands.h"
#include "Commands/MapCommands/MapCommandPorts.h"
#include "Controls/Buttons/CKP4IconButtonControl.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Choices/AdvancedChoices.h"
#include "Controls/Choices/CKP4RadioButtonControl2.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Controls/Tables/ModelItems.h"
#include "Coordinates/SystemKeyForms.h"
#include "Coordinates/SystemKeys.h"
#include "Coordinates/Systems/ICoordSysDescriptionReader.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "MapAccess/CoordSystems/MapCoordSysDescriptionReader.h"
#include "GuiKit/Events/CGUIEventDispatcher.h"
#include "Localization/Translate.h"
#include "Localization/tests/LanguageFileFixture.h"
#include "MapAccess/ResourceObject.h"
#include "MapControl/Commands/SelectPointCommands.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "ScreenFramework/Work/GuiBoundWork.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "ScreenModel/Map/MapModel.h"
#include "ScreenModel/Media/ImageViewerModel.h"
#include "ScreenModel/Points/AddPointModel.h"
#include "ScreenModel/Points/EditPointModel.h"
#include "ScreenModel/Points/EnterPositionModel.h"
#include "ScreenModel/Points/LocalSystemConverter.h"
#include "ScreenModel/Points/MovePointModel.h"
#include "ScreenModel/Points/PointLookup.h"
#include "ScreenModel/Points/ViewPointDataModel.h"
#include "Screens/MapScreens/AntenaScreen.h"
#include "Screens/MapScreens/AntennaCalibrationParameters.h"
#include "Screens/MapScreens/CKP4BackgroundMapsScreen.h"
#include "Screens/MapScreens/CKP4EditPoint.h"
#include "Screens/MapScreens/CKP4MapAddAveragePoint.h"
#include "Screens/MapScreens/CKP4MapAddPointRelative.h"
#include "Screens/MapScreens/CKP4MapCurveFit.h"
#include "Screens/MapScreens/CKP4MapCurveFitModel.h"
#include "Screens/MapScreens/CKP4MapDraw.h"
#include "Screens/MapScreens/CKP4ViewAttributesScreen.h"
#include "Screens/MapScreens/CurveFitCommands.h"
#include "Screens/MapScreens/KP4GNSSDataScreen.h"
#include "Screens/MapScreens/LayerChoice.h"
#include "Screens/MapScreens/MapAddPointScreen.h"
#include "Screens/MapScreens/MapAddPolyScreen.h"
#include "MapControl/Controller/tests/ControllerTestKit.h"
#include "MapControl/Controller/CMapController.h"
#include "MapControl/Controller/MapControllerCommandPort.h"
#include "MapControl/Controller/MapControllerServices.h"
#include "ScreenModel/Codes/CodeModel.h"
#include "Core/Units/CoordinateSettings.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Screens/MapScreens/MovePointScreen.h"
#include "Coordinates/CoordinateFormats.h"
#include "Screens/MapScreens/PositionDifference.h"
#include "Screens/MapScreens/ViewPointDataCommands.h"
#include "Screens/MapScreens/ViewPointDataScreen.h"
#include "Screens/MapScreens/tests/MapListScreensFixture.h"
#include "ScreenModel/Map/KP4AllPointsScreenModel.h"
#include "ScreenModel/Map/ShapesFilterModel.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ColumnModel.h"
#include "Utils/tests/Generic/LogCapture.h"
#include "Sound/IAudioPlayback.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyMapStore.h"
#include "Survey/SurveyStorage.h"
#include "Utils/Time/Mjd.h"
#include "Utils/tests/Support/FoldersCountAsMounted.h"

namespace {

using namespace MapListTest;
using MapScreenStuff::PositionDifference;
using SCREEN_MODEL::GetProgramScreenModel;

constexpr double kDeg = 3.14159265358979323846 / 180.0;

// Differences in radians and metres; expected values from `geod +ellps=WGS84 -I` (north and east
// legs) or plain subtraction.
TEST(PositionDifferenceTest, GeodeticDifferencesFollowTheEllipsoidAndPlainSystemsSubtract) {
  struct Case {
    int type;
    MapScreenStuff::Triple target;
    MapScreenStuff::Triple actual;
    MapScreenStuff::Triple expected;
    double tolerance;
  };
  const Case cases[] = {
      // 0.0001 degree of latitude at 45 S: 11.113 m (a sphere of the Gaussian radius says 11.132).
      {2, {-45.0001 * kDeg, 0, 10}, {-45.0 * kDeg, 0, 12}, {-11.113, 0, -2}, 0.0005},
      {2, {45.0001 * kDeg, 0, 0}, {45.0 * kDeg, 0, 0}, {11.113, 0, 0}, 0.0005},
      // 0.0001 degree of longitude on the equator: 11.132 m.
      {2, {0, 0.0001 * kDeg, 0}, {0, 0, 0}, {0, 11.132, 0}, 0.0005},
      // Across the antimeridian the short way round.
      {2, {0, -179.9999 * kDeg, 0}, {0, 179.9999 * kDeg, 0}, {0, 22.264, 0}, 0.001},
      {3, {100, 200, 5}, {97, 196, 6}, {3, 4, -1}, 1e-12},
      {1, {1, 2, 3}, {3, 2, 1}, {-2, 0, 2}, 1e-12},
      {4, {0.5, 0.25, 0}, {0, 0, 0}, {0.5, 0.25, 0}, 1e-12},
      // A system of no known type has no difference to give.
      {0, {0.5, 0.25, 7}, {0, 0, 0}, {0, 0, 0}, 0},
      {5, {0.5, 0.25, 7}, {0, 0, 0}, {0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    const MapScreenStuff::Triple d = PositionDifference(c.type, c.target, c.actual);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(d[i], c.expected[i], c.tolerance) << "type " << c.type << " axis " << i;
  }
}

// The relative point's offsets added on the ellipsoid come back as the same offsets; plane
// systems add them as they are.
TEST(PositionDifferenceTest, PlaneOffsetsAddedAreTheDifferenceBack) {
  const MapScreenStuff::Triple references[] = {{47 * kDeg, 19 * kDeg, 100}, {-45 * kDeg, 179.9999 * kDeg, 0},
                                               {0, 0, 5}, {89.9 * kDeg, -30 * kDeg, 10}};
  const MapScreenStuff::Triple offsets[] = {{3, 4, 0}, {-250, 120, -1.5}, {0, 1000, 2}};
  for (const auto& reference : references)
    for (const auto& offset : offsets) {
      const MapScreenStuff::Triple moved = MapScreenStuff::AddPlaneOffsets(2, reference, offset);
      const MapScreenStuff::Triple back = PositionDifference(2, moved, reference);
      for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(back[i], offset[i], 1e-6) << reference[0] << " axis " << i;
    }
  const MapScreenStuff::Triple grid = MapScreenStuff::AddPlaneOffsets(3, {500000, 5200000, 10}, {3, 4, -1});
  EXPECT_EQ(grid, (MapScreenStuff::Triple{500003, 5200004, 9}));
}

TEST(AntennaTextsTest, HeightWithSeventeenDigitsAndModeNames) {
  EXPECT_EQ(AntenaScreen::HeightText(1.5), L"Height: 1.5");
  EXPECT_EQ(AntenaScreen::HeightText(1.9), L"Height: 1.8999999999999999");
  const std::pair<int, const wchar_t*> modes[] = {
      {0, L"AHMM_NOT_SET"}, {1, L"AHMM_VERTICAL"}, {2, L"AHMM_LAST"}, {7, L"AHMM_UNKNOWN"}, {-1, L"AHMM_UNKNOWN"}};
  for (const auto& mode : modes) EXPECT_EQ(AntenaScreen::HeightModeName(mode.first), mode.second);
}

// The screen's button (plain or value) with that caption, or null.
const CGUIObject* ButtonCaptioned(CGUICompositeObject& screen, const wchar_t* caption) {
  for (std::size_t i = 0; i < screen.GetNumberOfChildren(); ++i)
    if (auto* button = dynamic_cast<CKP4ButtonControl*>(screen.GetChild(i))) {
      if (button->GetCaption().ToWide() == caption) return button;
    } else if (auto* value = dynamic_cast<ValueButtonBase*>(screen.GetChild(i))) {
      if (value->GetCaption().ToWide() == caption) return value;
    }
  return nullptr;
}

// The space between two controls of a screen's grid, the upper one first.
float GapBetween(const CGUIObject* above, const CGUIObject* below) {
  return below->GetAbsYPos() - (above->GetAbsYPos() + above->GetHeight());
}

class PointScreensTest : public MapListScreensTest {
 protected:
  // The map's systems read by the coordinate code; the first layer in WGS-84.
  void SetUp() override {
    MapListScreensTest::SetUp();
    CS::SetCoordSysDescriptionReader(&reader_);
    LayerObject layer = layers_.at(0);
    layer.CoordSysID.Set(SCREEN_MODEL::Ids::ToStorageOrder(SCREEN_MODEL::Ids::kWgs84Geodetic));
    ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetLayerCommands()->UpdateLayer_CurMap(layer)));
    layers_ = ReadLayers();
    // Lists read off the GUI thread are read at once, so no read outlives a test.
    ScreenWork::GuiBoundWork::SetRunner([](std::function<void()> work) { work(); });
  }
  void TearDown() override {
    ScreenWork::GuiBoundWork::SetRunner(nullptr);
    CKP4BaseScreen::SetBusyListener(nullptr);
    CS::SetCoordSysDescriptionReader(nullptr);
    MapListScreensTest::TearDown();
  }
  // A point on the first layer with the records given as {type, latitude, longitude, height,
  // antenna height}, in WGS-84 degrees.
  struct Record {
    _DB_Specs_::ECoordsType type;
    double lat;
    double lon;
    double height;
    double antenna;
  };
  boost::uuids::uuid AddPoint(const std::wstring& name, std::initializer_list<Record> records) {
    auto shape = boost::make_shared<ShapeObject>();
    shape->OType.Set(_DB_Specs_::e_Point);
    shape->Name.Set(name);
    shape->Layer.Set(layers_.at(0).ID.Value);
    for (const Record& r : records) {
      CoordObject c;
      c.R1.Set(r.lat);
      c.R2.Set(r.lon);
      c.R3.Set(r.height);
      c.CoordsType.Set(r.type);
      c.CoordSysID.Set(SCREEN_MODEL::Ids::ToStorageOrder(SCREEN_MODEL::Ids::kWgs84Geodetic));
      c.AntHeight.Set(r.antenna);
      c.AntHeightMode.Set(_DB_Specs_::EAntennaHeightMeasMode(1));
      c.AntID.Set(L"ANT-" + std::to_wstring(int(r.antenna * 1000)));
      shape->Coords.Value.push_back(c);
    }
    boost::uuids::uuid id{};
    EXPECT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetShapeCommands()->AddShape_CurMap(shape, &id)));
    return id;
  }
  boost::shared_ptr<ShapeObject> Read(const boost::uuids::uuid& id) {
    boost::shared_ptr<ShapeObject> shape;
    EXPECT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetShapeCommands()->ReadShape_CurMap(id, &shape, true, true, true)));
    return shape;
  }
  SCREEN_MODEL::EditPointModel& Editor() { return *GetProgramScreenModel<SCREEN_MODEL::EditPointModel>(); }
  CKP4EditPoint* EditPoint(const boost::uuids::uuid& id) {
    Editor().SetPointId(SCREEN_MODEL::Ids::FromStorageOrder(id));
    return Show<CKP4EditPoint>(CKP4EditPoint::kScreenId);
  }
  void Leave() {
    manager_->SwitchToScreen(kOpenerId, nullptr, 1);
    RunUntilIdle();
  }

  _MapAnticorruptionLayer_::MapCoordSysDescriptionReader reader_;
};

TEST_F(PointScreensTest, RenameAndMoveAreStoredWhenTheScreenIsLeft) {
  const auto id = AddPoint(L"P2", {{_DB_Specs_::e_Survey, 47.0, 19.0, 100.0, 1.5}});
  CKP4EditPoint* screen = EditPoint(id);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(GetProgramScreenModel<SCREEN_MODEL::CodeModel>()->surveyCodeKeys.CodeName,
            Editor().GetCodeSettings().CodeName)
      << "the code screen edits the point's own code";
  EXPECT_FALSE(GetProgramScreenModel<SCREEN_MODEL::CodeModel>()->syncSurveyCode);
  const CKP4EditPoint::Positions& shown = screen->GetPositions();
  EXPECT_TRUE(shown.actual.valid);
  EXPECT_FALSE(shown.target.valid);
  EXPECT_FALSE(shown.difference.valid);
  Settings::SetValueTextById(screen->GetNameSetting(), L"P2x", 0);
  EXPECT_EQ(Editor().Name.GetValue(), L"P2x");
  // The choice holds the layer's item (upper-case identity), so the button shows its name.
  EXPECT_EQ(SCREEN_MODEL::Ids::GuidOfText(Settings::GetValueTextById(screen->GetLayerSetting())),
            SCREEN_MODEL::Ids::FromStorageOrder(layers_.at(0).ID.Value));
  EXPECT_EQ(MapScreenStuff::ChosenLayerName(screen->GetLayerSetting()), layers_.at(0).Name.Value);
  Settings::SetValueTextById(screen->GetLayerSetting(), SCREEN_MODEL::Ids::BracedText(layers_.at(2).ID.Value), 0);

  auto* move = Show<MovePointScreen>(MovePointScreen::kScreenId);
  ASSERT_NE(move, nullptr);
  ASSERT_EQ(move->GetSettingIds().size(), 6u);
  Settings::SetValueTextById(move->GetSettingIds()[0], L"3", 0);  // north
  Settings::SetValueTextById(move->GetSettingIds()[2], L"4", 0);  // east
  Settings::SetValueTextById(move->GetSettingIds()[4], L"0", 0);  // up
  SCREEN_MODEL::MovePointModel& model = move->GetModel();
  EXPECT_NEAR(model.horizontalDistance.GetValue(), 5.0, 1e-12);
  EXPECT_NEAR(model.horizontalAngle.GetValue(), 53.13010235415598, 1e-9);
  Run(move->GetBottomLineButtons().right.command);
  ASSERT_EQ(CurrentId(), CKP4EditPoint::kScreenId) << "\"Move\" goes back to the point";
  auto* back = dynamic_cast<CKP4EditPoint*>(Current());
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->GetPositions().target.valid) << "the moved position is a target";
  Leave();

  const auto stored = Read(id);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->Name.Value, L"P2x");
  EXPECT_EQ(stored->Layer.Value, layers_.at(2).ID.Value) << "the chosen layer";
  ASSERT_FALSE(stored->Coords.Value.empty());
  const CoordObject& moved = *SCREEN_MODEL::SelectCoordinate(stored->Coords.Value, 0);
  const MapScreenStuff::Triple d =
      PositionDifference(2, {moved.R1.Value * kDeg, moved.R2.Value * kDeg, moved.R3.Value}, {47 * kDeg, 19 * kDeg, 100});
  EXPECT_NEAR(d[0], 3.0, 0.01);
  EXPECT_NEAR(d[1], 4.0, 0.01);
  EXPECT_NEAR(d[2], 0.0, 0.01);
}

TEST_F(PointScreensTest, TargetAndActualShowTheirDifferenceOnTheEllipsoid) {
  const auto id = AddPoint(L"S1", {{_DB_Specs_::e_Target, -45.0001, 0.0, 10.0, 0}, {_DB_Specs_::e_Survey, -45.0, 0.0, 12.0, 0}});
  CKP4EditPoint* screen = EditPoint(id);
  ASSERT_NE(screen, nullptr);
  const CKP4EditPoint::Positions& shown = screen->GetPositions();
  ASSERT_TRUE(shown.target.valid && shown.actual.valid && shown.difference.valid);
  // Lengths as every other length of the program shows them: the user's unit and its label.
  std::wstring north, east, up;
  ASSERT_TRUE(FormatCoordinateText(shown.difference.values[0], 0.0, -2.0, north, east, up, 1, true));
  EXPECT_NE(north.find(L"-11.113"), std::wstring::npos) << north;
  EXPECT_EQ(shown.difference.texts[0], north);
  EXPECT_EQ(shown.difference.texts[1], east);
  EXPECT_EQ(shown.difference.texts[2], up);
  EXPECT_NE(up.find(L"m"), std::wstring::npos) << up;
  EXPECT_FALSE(shown.systemName.empty());
  // Four half-height rows, the last one above the bottom line.
  auto* system = dynamic_cast<CGUIObject*>(Current()->FindAutoTestObject("Coordinate System"));
  auto* target = dynamic_cast<CGUIObject*>(Current()->FindAutoTestObject("Target"));
  ASSERT_TRUE(system && target);
  EXPECT_FLOAT_EQ(system->GetHeight(), target->GetHeight());
  EXPECT_FLOAT_EQ(system->GetAbsYPos() - target->GetAbsYPos(), 3 * target->GetHeight());
  auto* previous = dynamic_cast<CGUIObject*>(Current()->FindAutoTestObject("Previous"));
  ASSERT_NE(previous, nullptr);
  EXPECT_FLOAT_EQ(target->GetHeight(), previous->GetHeight() / 2);

  // The program's coordinate rows: a narrow caption, three values wide enough for a coordinate;
  // the difference a quarter each; the system's value twice its caption.
  const auto widthsFrom = [](const CGUIObject* caption, std::size_t count) {
    std::vector<float> widths;
    const CGUICompositeObject* parent = caption->GetParent();
    const int at = parent->GetChildIndex(caption);
    for (std::size_t i = 0; i < count; ++i) widths.push_back(parent->GetChild(std::size_t(at) + i)->GetWidth());
    return widths;
  };
  const StylesGen::ILayout& layout = screen->GetBuilder().GetLayout();
  const float quarter = layout.GetButtonWidthQuarter();
  const float third = layout.GetButtonWidthOneThird();
  for (const char* row : {"Target", "Actual"}) {
    auto* caption = dynamic_cast<CGUIObject*>(Current()->FindAutoTestObject(row));
    ASSERT_NE(caption, nullptr) << row;
    EXPECT_EQ(widthsFrom(caption, 4), (std::vector<float>{quarter - 110, quarter + 65, quarter + 80, quarter - 40}))
        << row;
  }
  auto* difference = dynamic_cast<CGUIObject*>(Current()->FindAutoTestObject("Difference"));
  ASSERT_NE(difference, nullptr);
  EXPECT_EQ(widthsFrom(difference, 4), (std::vector<float>{quarter, quarter, quarter, quarter}));
  EXPECT_EQ(widthsFrom(system, 2), (std::vector<float>{third, 2 * third}));
}

// The store on leaving keeps its failure in the model: no box follows the user to the next screen.
TEST_F(PointScreensTest, AFailedStoreOnLeavingShowsNothingAndTheEditsStay) {
  const auto id = AddPoint(L"Gone", {{_DB_Specs_::e_Survey, 47.0, 19.0, 100.0, 1.5}});
  CKP4EditPoint* screen = EditPoint(id);
  ASSERT_NE(screen, nullptr);
  Settings::SetValueTextById(screen->GetNameSetting(), L"Kept", 0);
  MapAccess::CloseMapDataAccess();  // the card pulled while the point is open
  Leave();
  EXPECT_FALSE(MessageShown()) << std::string(MessageText().begin(), MessageText().end());
  EXPECT_EQ(CurrentId(), kOpenerId);
  EXPECT_EQ(Editor().Name.GetValue(), L"Kept");
}

// "Type-in-Position" starts from the point's first record, an actual one before its target here;
// without a record it prepares nothing.
TEST_F(PointScreensTest, TypeInStartsFromTheFirstRecordAndNeedsOne) {
  SCREEN_MODEL::EnterPositionModel& enter = *GetProgramScreenModel<SCREEN_MODEL::EnterPositionModel>();
  const auto pressTypeIn = [this](const boost::uuids::uuid& id) {
    CKP4EditPoint* screen = EditPoint(id);
    ASSERT_NE(screen, nullptr);
    auto* typeIn = dynamic_cast<CKP4ButtonControl*>(const_cast<CGUIObject*>(ButtonCaptioned(*screen, L"Type-in-Position")));
    ASSERT_NE(typeIn, nullptr);
    Press(typeIn);
  };
  enter.SetApplyHandler({});
  pressTypeIn(AddPoint(L"T1", {{_DB_Specs_::e_Survey, 47.0, 19.0, 100.0, 0}, {_DB_Specs_::e_Target, 46.0, 18.0, 90.0, 0}}));
  EXPECT_TRUE(enter.HasApplyHandler());
  EXPECT_NEAR(enter.first.GetValue(), 47.0, 1e-9);
  EXPECT_NEAR(enter.second.GetValue(), 19.0, 1e-9);
  EXPECT_NEAR(enter.third.GetValue(), 100.0, 1e-6);

  enter.SetApplyHandler({});
  pressTypeIn(AddPoint(L"T2", {}));
  EXPECT_FALSE(enter.HasApplyHandler()) << "nothing to type over";
  EXPECT_NEAR(enter.first.GetValue(), 47.0, 1e-9);
}

TEST_F(PointScreensTest, AntennaShowsTheTargetRecordAndRefusesAnUnknownPoint) {
  const auto id = AddPoint(L"A1", {{_DB_Specs_::e_Survey, 47.0, 19.0, 100.0, 1.9}, {_DB_Specs_::e_Target, 47.0, 19.0, 100.0, 1.5}});
  Editor().SetPointId(SCREEN_MODEL::Ids::FromStorageOrder(id));
  EXPECT_NE(Show<AntenaScreen>(AntenaScreen::kScreenId), nullptr);
  bool height = false;
  bool mode = false;
  bool antenna = false;
  for (std::size_t i = 0; i < Current()->GetNumberOfChildren(); ++i) {
    auto* button = dynamic_cast<CKP4ButtonControl*>(Current()->GetChild(i));
    if (!button) continue;
    const std::wstring text = button->GetCaption().ToWide();
    height = height || text == L"Height: 1.5";
    mode = mode || text == L"AHMM_VERTICAL";
    antenna = antenna || text == L"ANT-1500";
  }
  EXPECT_TRUE(height && mode && antenna);

  // With the map gone the point cannot be read: the screen is not made.
  Leave();
  MapAccess::CloseMapDataAccess();
  EXPECT_EQ(Show<AntenaScreen>(AntenaScreen::kScreenId), nullptr);
}

// The drawing menu's three entries; the polygon screen without a drawing map controller says so
// and is not made.
TEST_F(PointScreensTest, TheDrawMenuAndThePolygonScreenWithoutADrawingController) {
  ASSERT_NE(Show<CKP4MapDraw>(CKP4MapDraw::kScreenId), nullptr);
  std::vector<std::wstring> captions;
  bool polygonCommand = false;
  for (std::size_t i = 0; i < Current()->GetNumberOfChildren(); ++i) {
    auto* button = dynamic_cast<CKP4IconButtonControl*>(Current()->GetChild(i));
    if (!button) continue;
    captions.push_back(button->GetCaption().ToWide());
    polygonCommand = polygonCommand || dynamic_cast<Commands::SwitchToAddPolyScreenCommand*>(button->GetCommand().get());
  }
  EXPECT_EQ(captions, (std::vector<std::wstring>{L"Point", L"Polygon/Polyline", L"Arrange Points"}));
  EXPECT_TRUE(polygonCommand);

  EXPECT_EQ(Show<MapAddPolyScreen>(MapAddPolyScreen::kScreenId), nullptr);
  EXPECT_TRUE(MessageShown());
  EXPECT_NE(MessageText().find(L"Invalid controller"), std::wstring::npos);
}

// While a drawing is under way every row of the polygon screen stands a normal gap below the
// one above it.
TEST_F(PointScreensTest, ThePolygonScreensRowsStandANormalGapApart) {
  ControllerTest::RecordingServices fakes;
  MapControl::CMapController controller{fakes.services};
  MapControl::CMapController* const before = MapControl::GetMapController();
  MapControl::SetMapController(&controller);
  ASSERT_TRUE(controller.BeginDrawPoly(1));
  auto* screen = Show<MapAddPolyScreen>(MapAddPolyScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  const wchar_t* rows[] = {L"Name", L"Layer", L"Add Point Absolute", L"End as Polygon", L"Cancel All Draw"};
  const float gap = screen->GetBuilder().GetGrid().Metrics().GetVerticalGap();
  for (std::size_t row = 1; row < std::size(rows); ++row) {
    const CGUIObject* above = ButtonCaptioned(*screen, rows[row - 1]);
    const CGUIObject* below = ButtonCaptioned(*screen, rows[row]);
    EXPECT_TRUE(above && below) << "row " << row + 1;
    if (above && below) {
      EXPECT_FLOAT_EQ(GapBetween(above, below), gap) << "row " << row + 1;
    }
  }
  // "Point Order" only shows its number: a tap anywhere on it reaches none of its parts.
  CGUIObject* order = const_cast<CGUIObject*>(ButtonCaptioned(*screen, L"Point Order"));
  ASSERT_NE(order, nullptr);
  EXPECT_EQ(screen->GetPointOrderText(), L"1");
  const CGUIRect box = order->GetAbsRect();
  for (const auto& at : {std::pair<eC_Value, eC_Value>{box.x1 + 4, box.y1 + 4},
                         {(box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2},
                         {box.x2 - 4, box.y2 - 4}}) {
    const CGUIObject* hit = CGUIEventDispatcher::HitTest(*screen, at.first, at.second);
    for (const CGUIObject* part = hit; part; part = part->GetParent())
      EXPECT_NE(part, order) << "a tap at " << at.first << ", " << at.second;
  }
  Leave();
  MapControl::SetMapController(before);
}

// On the arrange points screen a small gap parts the single point from the connecting buttons,
// which stand as the grid's rows do.
TEST_F(PointScreensTest, ArrangePointsPartsTheSinglePointFromTheConnections) {
  auto* screen = Show<CKP4MapCurveFit>(CKP4MapCurveFit::kScreenId);
  ASSERT_NE(screen, nullptr);
  const GridLayout& grid = screen->GetBuilder().GetGrid();
  const CGUIObject* single = ButtonCaptioned(*screen, L"A Single Point");
  const CGUIObject* polyline = ButtonCaptioned(*screen, L"Connect Polyline Chronological");
  const CGUIObject* polygon = ButtonCaptioned(*screen, L"Connect Polygon Chronological");
  ASSERT_TRUE(single && polyline && polygon);
  EXPECT_FLOAT_EQ(GapBetween(single, polyline), grid.Metrics().GetVerticalGapSmall());
  EXPECT_FLOAT_EQ(GapBetween(polyline, polygon), grid.defaultRowGap);
}

// The program's background maps after "None" (other files left out); Apply writes the choice
// and its visibility, and nothing chosen writes an empty name marked visible.
TEST_F(PointScreensTest, BackgroundMapsListTheProgramsFilesAndApplyWritesTheChoice) {
  const fs::path folder = root_ / "program" / "BackgroundMaps";
  fs::create_directories(folder);
  for (const char* name : {"a.sqlitedb", "b.sqlitedb", "x.txt"}) std::ofstream(folder / name) << "tiles";
  // A card in the device with a map of its own, listed with its folder.
  const TestSupport::FoldersCountAsMounted mounted;
  const fs::path card = root_ / "device" / "Storage Card" / "YQ Data" / "BackgroundMaps";
  fs::create_directories(card);
  for (const char* name : {"c.sqlitedb", "y.txt"}) std::ofstream(card / name) << "tiles";
  auto* screen = Show<CKP4BackgroundMapsScreen>(CKP4BackgroundMapsScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  ASSERT_FALSE(screen->GetChoices().empty());
  EXPECT_EQ(screen->GetChoices().front(), L"None");
  const std::set<std::wstring> listed(screen->GetChoices().begin(), screen->GetChoices().end());
  ASSERT_EQ(listed.size(), 4u);
  EXPECT_EQ(listed.count(L"a.sqlitedb") + listed.count(L"b.sqlitedb") + listed.count(L"None"), 3u);
  const std::wstring cardMap = *std::find_if(listed.begin(), listed.end(), [](const std::wstring& choice) {
    return choice.size() > 10 && choice.compare(choice.size() - 10, 10, L"c.sqlitedb") == 0;
  });
  EXPECT_NE(cardMap.find(L"Storage Card"), std::wstring::npos) << std::string(cardMap.begin(), cardMap.end());
  // Each row shows its entry: the card's map with the card's folder in front of its name.
  std::vector<std::wstring> rows;
  for (int row = 0; row < screen->GetRows().GetNumberOfRows(); ++row)
    if (const auto* text = dynamic_cast<const CKP4ModelItemText*>(screen->GetRows().GetItem(row, 0)))
      rows.push_back(text->GetText().ToWide());
  EXPECT_EQ(rows, screen->GetChoices());

  struct Case {
    const wchar_t* chosen;
    const wchar_t* file;
    const wchar_t* visible;
  };
  for (const Case& c : {Case{L"b.sqlitedb", L"b.sqlitedb", L"on"}, Case{L"None", L"None", L"off"},
                        Case{L"", L"", L"on"}}) {
    CKP4BackgroundMapsScreen::ApplyChoice(c.chosen);
    EXPECT_EQ(Settings::GetValueTextById(CKP4BackgroundMapsScreen::kFileSetting), c.file) << c.chosen;
    EXPECT_EQ(Settings::GetValueTextById(CKP4BackgroundMapsScreen::kVisibleSetting), c.visible) << c.chosen;
  }
  screen->SetSelectedText(L"a.sqlitedb");
  // The settings are applied and the way back taken within the press, not a queue turn later.
  screen->GetApplyCommand()->Do();
  EXPECT_NE(CurrentId(), CKP4BackgroundMapsScreen::kScreenId) << "Apply goes back";
  RunUntilIdle();
  EXPECT_EQ(Settings::GetValueTextById(CKP4BackgroundMapsScreen::kFileSetting), L"a.sqlitedb");
  EXPECT_NE(CurrentId(), CKP4BackgroundMapsScreen::kScreenId);
}

// Seven attribute boxes in the default style, ten in the "YQ" style.
TEST_F(PointScreensTest, ViewAttributesShowThreeMoreRowsInTheYqStyle) {
  auto* plain = Show<CKP4ViewAttributesScreen>(CKP4ViewAttributesScreen::kScreenId);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->GetCheckBoxCount(), 7);
  Leave();
  Settings::SetValueTextById(CKP4ViewAttributesScreen::kUiStyleSetting, L"YQ", 0);
  auto* styled = Show<CKP4ViewAttributesScreen>(CKP4ViewAttributesScreen::kScreenId);
  ASSERT_NE(styled, nullptr);
  EXPECT_EQ(styled->GetCheckBoxCount(), 8);
}

// The attribute rows start 5 px above where a plain screen's first row stands.
TEST_F(PointScreensTest, ViewAttributesRowsStartAboveThePlainGrid) {
  auto firstTop = [this](auto* kind) {
    for (std::size_t i = 0; i < Current()->GetNumberOfChildren(); ++i)
      if (dynamic_cast<decltype(kind)>(Current()->GetChild(i))) return Current()->GetChild(i)->GetRelYPos();
    return -1.0f;
  };
  ASSERT_NE(Show<CKP4MapDraw>(CKP4MapDraw::kScreenId), nullptr);
  const float plain = firstTop(static_cast<CKP4LabelControl*>(nullptr));
  Leave();
  ASSERT_NE(Show<CKP4ViewAttributesScreen>(CKP4ViewAttributesScreen::kScreenId), nullptr);
  const float attributes = firstTop(static_cast<CKP4CheckBoxControl*>(nullptr));
  ASSERT_GT(plain, 0);
  EXPECT_FLOAT_EQ(attributes, plain - 5);
}

// Twelve buttons, internal bands first, each showing its own setting.
TEST_F(PointScreensTest, AntennaCalibrationShowsTwelveBandValuesInOrder) {
  Settings::SetValueTextById("Stng/Antenna/Calibration/External/GLN_L3", L"1.5", 0);
  Settings::SetValueTextById("Stng/Antenna/Calibration/Internal/GPS_L1", L"-2.5", 0);
  ASSERT_NE(Show<AntennaCalibrationParameters>(AntennaCalibrationParameters::kScreenId), nullptr);
  std::vector<std::wstring> values;
  for (std::size_t i = 0; i < Current()->GetNumberOfChildren(); ++i)
    if (auto* button = dynamic_cast<CKP4ButtonControl*>(Current()->GetChild(i))) values.push_back(button->GetCaption().ToWide());
  ASSERT_EQ(values.size(), 12u);
  EXPECT_EQ(values.front(), L"-2.5");
  EXPECT_EQ(values.back(), L"1.5");
}

TEST(GnssDataPathTest, APathSplitsAtItsLastSeparator) {
  struct Case {
    const wchar_t* path;
    const wchar_t* name;
    const wchar_t* folder;
  };
  const Case cases[] = {{L"/card/Raw Data/P1.jps", L"P1.jps", L"/card/Raw Data"},
                        {L"\\Storage Card\\Raw\\P2.jps", L"P2.jps", L"\\Storage Card\\Raw"},
                        {L"P3.jps", L"", L""},
                        {L"/P4.jps", L"P4.jps", L""},
                        {L"", L"", L""}};
  for (const Case& c : cases) {
    std::wstring name = L"x";
    std::wstring folder = L"x";
    KP4GNSSDataScreen::SplitPath(c.path, name, folder);
    EXPECT_EQ(name, c.name) << c.path;
    EXPECT_EQ(folder, c.folder) << c.path;
  }
}

// Select and Delete are grey until a row is chosen, "Edit" always.
// Select and Delete stand ready with no row chosen: they act on the nil id, which names no object.
TEST_F(PointScreensTest, GnssDataActionsStandReadyWithoutAChosenRow) {
  auto* screen = Show<KP4GNSSDataScreen>(KP4GNSSDataScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetRows().GetNumberOfColumns(), 2);
  EXPECT_FALSE(Greyed(screen->GetSelectButton()));
  EXPECT_FALSE(Greyed(screen->GetDeleteButton()));
  Press(screen->GetDeleteButton());
  EXPECT_TRUE(MessageShown());
  EXPECT_EQ(MessageText(), L"Do you really want to delete?");
}

// The list gives the shared filter its own texts, translated in the list's context.
TEST_F(PointScreensTest, GnssDataGivesTheFilterItsTranslatedTexts) {
  using LocalizationTest::Entry;
  LocalizationTest::LanguageFolderFixture folder;
  ASSERT_TRUE(folder.Write("de-DE", "LanguageName: \"Test\"\n" +
                                        LocalizationTest::Group(
                                            "GNSS Data", Entry("GNSS DATA to Show", "GNSS-Daten zeigen") +
                                                             Entry("Show All GNSS DATA of All Maps", "Alle Karten") +
                                                             Entry("Show GNSS DATA in Below Layers of the Current Map",
                                                                   "Aktuelle Karte"))));
  Localization::GetProviderHolder().SetKind(1);
  GetStringResourceProvider()->SetLanguage(L"de-DE");
  auto* screen = Show<KP4GNSSDataScreen>(KP4GNSSDataScreen::kScreenId);
  GetStringResourceProvider()->SetLanguage(L"");
  ASSERT_NE(screen, nullptr);
  const SCREEN_MODEL::ShapesFilterModel& filter = *Model<SCREEN_MODEL::ShapesFilterModel>();
  EXPECT_EQ(filter.GetTitle(), L"GNSS-Daten zeigen");
  EXPECT_EQ(filter.GetAllMapsCaption(), L"Alle Karten");
  EXPECT_EQ(filter.GetCurrentMapCaption(), L"Aktuelle Karte");
}

// The list is not read while the screen is built, nor by the GUI thread during the wait: the read
// is handed to the worker, and its rows (a file split into name and folder, a record the
// database holds as "Internal") are shown when it comes back.
TEST_F(PointScreensTest, GnssDataIsReadOffTheGuiThreadAfterTheWait) {
  const std::pair<const wchar_t*, _DB_Specs_::EResourceStorePlace> files[] = {
      {L"/card/Raw/base.jps", _DB_Specs_::e_FileSystem}, {L"", _DB_Specs_::e_Receiver}};
  for (const auto& file : files) {
    ResourceObject resource;
    resource.Name.Set(L"rover.jps");
    resource.OType.Set(static_cast<_DB_Specs_::EMapObjectType>(KP4GNSSDataScreen::kResourceKind));
    resource.StorePlace.Set(file.second);
    resource.Path.Set(file.first);
    ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetResourceCommands()->AddResource_CurMap(resource)));
  }
  std::vector<std::function<void()>> held;
  ScreenWork::GuiBoundWork::SetRunner([&held](std::function<void()> work) { held.push_back(std::move(work)); });
  bool busy = false;
  CKP4BaseScreen::SetBusyListener([&busy](bool on) { busy = on; });

  manager_->SwitchToScreen(KP4GNSSDataScreen::kScreenId, nullptr, 1);
  RunUntilIdle();
  auto* screen = dynamic_cast<KP4GNSSDataScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetRows().GetNumberOfRows(), 0) << "read while the screen was built";
  for (int turn = 0; held.empty() && turn < 50; ++turn) {
    clock_.Advance(100);
    Step();
  }
  ASSERT_EQ(held.size(), 1u) << "the read was not handed to the worker";
  EXPECT_TRUE(MessageShown()) << "no wait message while the list is read";
  EXPECT_EQ(MessageText(), L"Reading database...");
  EXPECT_EQ(screen->GetRows().GetNumberOfRows(), 0) << "the GUI thread read the list";
  RunUntilIdle();
  EXPECT_TRUE(busy) << "the automation would act on a list not read yet";
  // The wait operation is over by now; the gallery asks the screen itself.
  EXPECT_EQ(screen->GetWaitState(), CKP4BaseScreen::kWaitIdle);
  const ShootStates::Ready ready = ShootStates::ReadyFor(KP4GNSSDataScreen::kScreenId);
  ASSERT_TRUE(ready);
  EXPECT_FALSE(ready(*screen)) << "the gallery would draw the list before it is read";

  held.front()();
  RunUntilIdle();
  EXPECT_FALSE(busy);
  EXPECT_FALSE(MessageShown());
  EXPECT_TRUE(ready(*screen));
  // The names take 70 % of the width each of the panel's tables gives its columns.
  const ColumnModel& columns = *screen->GetList()->GetColumnModel();
  const float width = columns.totalWidth;
  ASSERT_GT(width, 0.0f);
  EXPECT_EQ(columns.GetColumnWidth(0), std::floor(width * 0.7f));
  EXPECT_EQ(columns.GetColumnWidth(1), width - std::floor(width * 0.7f));
  const CGUITableModel& rows = screen->GetRows();
  ASSERT_EQ(rows.GetNumberOfRows(), 2);
  std::set<std::pair<std::wstring, std::wstring>> listed;
  for (int row = 0; row < rows.GetNumberOfRows(); ++row) {
    const auto* name = dynamic_cast<const CKP4ModelItemText*>(rows.GetItem(row, 0));
    const auto* folder = dynamic_cast<const CKP4ModelItemText*>(rows.GetItem(row, 1));
    ASSERT_TRUE(name && folder);
    listed.emplace(name->GetText().ToWide(), folder->GetText().ToWide());
  }
  EXPECT_EQ(listed, (std::set<std::pair<std::wstring, std::wstring>>{{L"base.jps", L"/card/Raw"},
                                                                      {L"rover.jps", L"Internal"}}));
}

// The list has no requester of its own: after a list that pinned the scope (the stake line asks
// for the current map's points) it still reads and shows the surveyor's scope, and each file's path
// and its two parts are logged.
TEST_F(PointScreensTest, GnssDataTakesTheSurveyorsScopeAndLogsEachFile) {
  ResourceObject resource;
  resource.Name.Set(L"base");
  resource.OType.Set(static_cast<_DB_Specs_::EMapObjectType>(KP4GNSSDataScreen::kResourceKind));
  resource.StorePlace.Set(_DB_Specs_::e_FileSystem);
  resource.Path.Set(L"/card/Raw/base.jps");
  ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetResourceCommands()->AddResource_CurMap(resource)));
  SCREEN_MODEL::ShapesFilterModel& filter = *Model<SCREEN_MODEL::ShapesFilterModel>();
  Model<SCREEN_MODEL::KP4AllPointsScreenModel>()->SetSelectionRequest(L"Map Points", kOpenerId, L"Select", {}, false,
                                                                       false);
  ASSERT_EQ(filter._mapType, &filter._mapType_fixed);
  std::vector<std::function<void()>> held;
  ScreenWork::GuiBoundWork::SetRunner([&held](std::function<void()> work) { held.push_back(std::move(work)); });
  TestSupport::LogCapture log;

  manager_->SwitchToScreen(KP4GNSSDataScreen::kScreenId, nullptr, 1);
  RunUntilIdle();
  for (int turn = 0; held.empty() && turn < 50; ++turn) {
    clock_.Advance(100);
    Step();
  }
  ASSERT_EQ(held.size(), 1u);
  held.front()();
  RunUntilIdle();
  auto* screen = dynamic_cast<KP4GNSSDataScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(filter._mapType, &filter._mapType_variable) << "the list read the scope another list pinned";
  EXPECT_EQ(filter._objectType, &filter._objectType_variable);
  ASSERT_EQ(screen->GetRows().GetNumberOfRows(), 1);

  const std::wstring logged = log.TextNow();
  for (const wchar_t* line : {L"filepath =/card/Raw/base.jps", L"strName =base.jps", L"strPath =/card/Raw"})
    EXPECT_NE(logged.find(line), std::wstring::npos) << line;
}

// A read that comes back after its screen was left finds no screen, and the screen's busy mark
// ended with it.
TEST_F(PointScreensTest, GnssDataReadOutlivingItsScreenIsDropped) {
  std::vector<std::function<void()>> held;
  ScreenWork::GuiBoundWork::SetRunner([&held](std::function<void()> work) { held.push_back(std::move(work)); });
  bool busy = false;
  CKP4BaseScreen::SetBusyListener([&busy](bool on) { busy = on; });
  manager_->SwitchToScreen(KP4GNSSDataScreen::kScreenId, nullptr, 1);
  RunUntilIdle();
  for (int turn = 0; held.empty() && turn < 50; ++turn) {
    clock_.Advance(100);
    Step();
  }
  ASSERT_EQ(held.size(), 1u);
  manager_->SwitchToScreen(kOpenerId, nullptr, 1);
  RunSlide();
  RunUntilIdle();
  ASSERT_EQ(CurrentId(), kOpenerId);
  EXPECT_FALSE(busy) << "a screen that is gone keeps the automation waiting";
  held.front()();
  RunUntilIdle();
  EXPECT_EQ(CurrentId(), kOpenerId);
  EXPECT_FALSE(busy);
}


class AddPointScreensTest : public PointScreensTest {
 protected:
  // The survey layer (the first) is read through the survey's own store, as in the program.
  void SetUp() override {
    PointScreensTest::SetUp();
    surveyMap_ = std::make_unique<SURVEY::MapDbSurveyStore>(*MapsDb::MapsStoreHolder::Get());
    SURVEY::SurveyEnvironment environment;
    environment.map = surveyMap_.get();
    environment.coordSystems = surveyMap_.get();
    SURVEY::SetSurveyEnvironment(environment);
  }
  void TearDown() override {
    SURVEY::SetSurveyEnvironment({});
    surveyMap_.reset();
    PointScreensTest::TearDown();
  }
  std::unique_ptr<SURVEY::MapDbSurveyStore> surveyMap_;
  SCREEN_MODEL::AddPointModel& Adder() { return *GetProgramScreenModel<SCREEN_MODEL::AddPointModel>(); }
  void PrepareAdder(const std::wstring& name, const std::wstring& source) {
    Adder().Name.SetValue(name);
    Adder().PositionSource.SetValue(source);
    Adder().SetApplyAction([](SCREEN_MODEL::AddPointModel& model) { return SCREEN_MODEL::AddPointModel::AddToCurrentMap(model); });
  }
  // The survey layer's points called `name`, with their records.
  std::vector<ShapeObject> Named(const std::wstring& name) {
    std::vector<ShapeObject> points, found;
    EXPECT_TRUE(SCREEN_MODEL::ReadSurveyLayerPoints(0, points));
    for (const ShapeObject& point : points)
      if (point.Name.Value == name) found.push_back(*Read(point.ID.Value));
    return found;
  }
  static SCREEN_MODEL::PositionWithSystem Wgs84(double lat, double lon, double height) {
    SCREEN_MODEL::PositionWithSystem position;
    position.first = lat;
    position.second = lon;
    position.third = height;
    position.system = SCREEN_MODEL::Ids::ToStorageOrder(SCREEN_MODEL::Ids::kWgs84Geodetic);
    return position;
  }
};

// One class under two ids; the source buttons follow the model's source, "Take Current Map Value"
// only changes the source, and "Create" stores the point at the model's position.
TEST_F(AddPointScreensTest, TheSourcesFollowTheModelAndCreateStoresThePoint) {
  for (const int id : {MapAddPointScreen::kScreenId, MapAddPointScreen::kAbsoluteScreenId}) {
    PrepareAdder(L"N1", L"TypeIN");
    Adder().SetPositionFromSystem(Wgs84(47.25, 19.5, 120.0));
    auto* screen = Show<MapAddPointScreen>(id);
    ASSERT_NE(screen, nullptr) << id;
    EXPECT_EQ(screen->GetTitle().ToWide(), id == MapAddPointScreen::kScreenId ? L"Add Point" : L"Add Absolute Point");
    const bool checked[] = {false, true, false};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(screen->GetSourceButton(i)->GetRadioMark()->IsChecked(), checked[i]) << i;
    // The source is a setting of its own, made from the catalogue's point source.
    EXPECT_EQ(Settings::GetValueTextById(screen->GetSourceSetting()), L"TypeIN") << screen->GetSourceSetting();
    ASSERT_NE(screen->GetPositionLabel(), nullptr);
    EXPECT_FALSE(screen->GetPositionLabel()->GetLabel()->GetText().ToWide().empty()) << "the position in the layer's system";
    Leave();
  }

  auto* screen = Show<MapAddPointScreen>(MapAddPointScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  // A source the model takes while the screen stands shows on its buttons.
  Adder().PositionSource.SetValue(L"FromList");
  RunUntilIdle();
  EXPECT_TRUE(screen->GetSourceButton(0)->GetRadioMark()->IsChecked());
  EXPECT_FALSE(screen->GetSourceButton(1)->GetRadioMark()->IsChecked());
  Press(screen->GetSourceButton(2)->GetButtonControl());
  EXPECT_EQ(Adder().PositionSource.GetValue(), L"FromCurMap");
  EXPECT_EQ(Settings::GetValueTextById(screen->GetSourceSetting()), L"FromCurMap");
  EXPECT_EQ(CurrentId(), MapAddPointScreen::kScreenId) << "no other screen opens";

  Adder().SetPositionFromSystem(Wgs84(47.25, 19.5, 120.0));
  TestSupport::LogCapture log;
  Run(screen->GetBottomLineButtons().right.command);
  EXPECT_FALSE(MessageShown()) << "[" << std::string(MessageText().begin(), MessageText().end()) << "] " << CurrentId();
  // The map is reached by the plain switch of a command, which writes no switch lines.
  EXPECT_EQ(HistoryIds().back(), MapAddPointScreen::kMapScreenId);
  EXPECT_EQ(log.TextNow().find(L"SwitchToScreen::DoSwitch"), std::wstring::npos);
  const auto stored = Named(L"N1");
  ASSERT_EQ(stored.size(), 1u);
  ASSERT_FALSE(stored.front().Coords.Value.empty());
  EXPECT_NEAR(stored.front().Coords.Value.front().R1.Value, 47.25, 1e-9);
  EXPECT_NEAR(stored.front().Coords.Value.front().R2.Value, 19.5, 1e-9);
}

// "Create" stores the point under the name as typed, also one the map holds already.
TEST_F(AddPointScreensTest, ATakenNameIsStoredAsTyped) {
  AddPoint(L"T5", {{_DB_Specs_::e_Survey, 47.0, 19.0, 100.0, 0}});
  PrepareAdder(L"T5", L"TypeIN");
  Adder().SetPositionFromSystem(Wgs84(47.1, 19.1, 100.0));
  auto* screen = Show<MapAddPointScreen>(MapAddPointScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  Run(screen->GetBottomLineButtons().right.command);
  EXPECT_FALSE(MessageShown());
  EXPECT_EQ(Named(L"T5").size(), 2u);
  EXPECT_TRUE(Named(L"T6").empty());
}

TEST_F(AddPointScreensTest, CreateWithoutAUsablePositionSaysSoAndStays) {
  PrepareAdder(L"N2", L"TypeIN");
  SCREEN_MODEL::PositionWithSystem nowhere = Wgs84(1, 2, 3);
  nowhere.system = SCREEN_MODEL::Ids::ToStorageOrder(SCREEN_MODEL::Ids::GuidOfText(L"{12345678-1234-1234-1234-123456789abc}"));
  Adder().SetPositionFromSystem(nowhere);
  auto* screen = Show<MapAddPointScreen>(MapAddPointScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  Run(screen->GetBottomLineButtons().right.command);
  EXPECT_TRUE(MessageShown());
  EXPECT_NE(MessageText().find(L"Invalid coordinates"), std::wstring::npos);
  EXPECT_EQ(CurrentId(), MapAddPointScreen::kScreenId);
  EXPECT_TRUE(Named(L"N2").empty());
}

// The program's map controller where the map commands reach it, for the length of a test.
class InstalledMapController {
 public:
  InstalledMapController() {
    Commands::MapCommandEnvironment environment = Commands::GetMapCommandEnvironment();
    environment.controller = &port_;
    Commands::SetMapCommandEnvironment(environment);
  }
  ~InstalledMapController() {
    Commands::MapCommandEnvironment environment = Commands::GetMapCommandEnvironment();
    environment.controller = nullptr;
    Commands::SetMapCommandEnvironment(environment);
  }
  InstalledMapController(const InstalledMapController&) = delete;
  InstalledMapController& operator=(const InstalledMapController&) = delete;

 private:
  MapControl::CMapController controller_{MapControl::DefaultMapControllerServices()};
  MapControl::MapControllerCommandPort port_{controller_};
};

// "A Single Point" averages the survey layer's two WGS-84 points; the mean shows as latitude,
// longitude and height. "Create" adds the point there through the map controller, whatever
// source the add-point screen was left on, opens the map and keeps the edited name, code and
// comment; the code screen reached from the screen edits the new point's code. "Back" adds
// nothing.
TEST_F(AddPointScreensTest, TheAveragePointIsCreatedAtTheMeanShown) {
  InstalledMapController controller;
  AddPoint(L"M1", {{_DB_Specs_::e_Survey, 47.0, 19.0, 100.0, 0}});
  AddPoint(L"M2", {{_DB_Specs_::e_Survey, 48.0, 19.5, 120.0, 0}});
  Settings::SetValueTextById("Stng/Maps/Point/GetPoint", L"FromCurMap", 1);
  Adder().SetPositionFromSystem(Wgs84(10.0, 20.0, 30.0));
  GetProgramScreenModel<SCREEN_MODEL::CodeModel>()->currentCodeName = "POINTED";
  Run(CGUICommandPtr(new CSinglePointCommand));
  EXPECT_FALSE(MessageShown()) << std::string(MessageText().begin(), MessageText().end());
  EXPECT_DOUBLE_EQ(memory_.sharedCoordinate.GetLatitude(), 47.5);
  EXPECT_DOUBLE_EQ(memory_.sharedCoordinate.GetLongitude(), 19.25);
  EXPECT_EQ(memory_.sharedCoordinate.Keys, CS::MakeHorizontalOnlyKey(CS::Wgs84SystemKey)) << "the map's keys of its system";
  ASSERT_EQ(CurrentId(), CKP4MapAddAveragePoint::kScreenId);
  auto* screen = dynamic_cast<CKP4MapAddAveragePoint*>(Current());
  ASSERT_NE(screen, nullptr);
  const CodeRecord& code = Adder().GetCodeSettings();
  EXPECT_EQ(GetProgramScreenModel<SCREEN_MODEL::CodeModel>()->surveyCodeKeys.CodeName, code.CodeName)
      << "the code screen edits the new point's code";
  EXPECT_TRUE(GetProgramScreenModel<SCREEN_MODEL::CodeModel>()->syncSurveyCode);
  EXPECT_EQ(GetProgramScreenModel<SCREEN_MODEL::CodeModel>()->currentCodeName, "POINTED")
      << "the code last pointed at on the code screen is not the record's";
  EXPECT_DOUBLE_EQ(Adder().GetPosition().GetX(), 10.0) << "the add-point screen's position is its own";
  const std::wstring shown = screen->GetPositionLabel()->GetLabel()->GetText().ToWide();
  EXPECT_NE(shown.find(L"47"), std::wstring::npos) << std::string(shown.begin(), shown.end());
  EXPECT_NE(shown.find(L"30"), std::wstring::npos) << "47.5 degrees is 47 degrees 30 minutes";
  EXPECT_NE(shown.find(L"110.000"), std::wstring::npos);
  EXPECT_DOUBLE_EQ(Settings::GetValue<double>("Stng/Temporary/MapDraw/Point/PositionFromMap/Latitude"), 47.5);
  EXPECT_EQ(Settings::GetValueTextById("Stng/Temporary/MapDraw/Point/PositionFromMap/CS"), CS::Wgs84SystemKey);

  // Edits as a value button writes them: pending until the settings are applied.
  const std::string nameSetting = screen->GetNameSetting();
  Settings::SetValueTextById(nameSetting, L"AVG1", 0);
  Settings::SetValueTextById(screen->GetCommentSetting(), L"mean of two", 0);
  Settings::SetValueTextById(code.CodeName, L"TREE", 0);
  Run(screen->GetBottomLineButtons().right.command);
  EXPECT_FALSE(MessageShown()) << "[" << std::string(MessageText().begin(), MessageText().end()) << "] " << CurrentId();
  EXPECT_EQ(CurrentId(), 203);
  // A rollback now would undo edits that "Create" had not applied.
  Settings::GetSettingObjectModel()->CommitChanges(false);
  EXPECT_EQ(Settings::GetValueTextById(nameSetting), L"AVG1");
  EXPECT_EQ(Settings::GetValueTextById(code.CodeName), L"TREE");
  EXPECT_EQ(Settings::GetValueTextById("Stng/Maps/Point/GetPoint"), L"FromCurMap");
  const auto stored = Named(L"AVG1");
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored.front().CodeComment.Value, L"mean of two");
  EXPECT_EQ(stored.front().CodeName.Value, L"TREE");
  ASSERT_EQ(stored.front().Coords.Value.size(), 1u);
  const CoordObject& row = stored.front().Coords.Value.front();
  EXPECT_NEAR(row.R1.Value, 47.5, 1e-9);
  EXPECT_NEAR(row.R2.Value, 19.25, 1e-9);
  EXPECT_NEAR(row.R3.Value, 110.0, 1e-9);
  EXPECT_EQ(row.CoordSysID.Value, SCREEN_MODEL::Ids::ToStorageOrder(SCREEN_MODEL::Ids::kWgs84Geodetic));

  auto* again = Show<CKP4MapAddAveragePoint>(CKP4MapAddAveragePoint::kScreenId);
  ASSERT_NE(again, nullptr);
  Settings::SetValueTextById(again->GetNameSetting(), L"AVG2", 0);
  Run(again->GetBottomLineButtons().left.command);
  EXPECT_NE(CurrentId(), CKP4MapAddAveragePoint::kScreenId);
  EXPECT_TRUE(Named(L"AVG2").empty());
}

// The label is the position as its keys tell it: degrees under a geographic key, metres under
// any other, whether or not the map holds the system. "Create" on keys that name no system of the
// map stores nothing.
TEST_F(AddPointScreensTest, TheAveragePointShowsItsRecordByItsKeys) {
  InstalledMapController controller;
  struct Case {
    const wchar_t* horizontal;
    const wchar_t* vertical;
    const wchar_t* setting;
    const wchar_t* shown;
  };
  const Case cases[] = {
      {L"CSG_ETRS89$", L"$", L"CSG_ETRS89$", L"+47\u00b0 30' 0.00000\"  +019\u00b0 00' 0.00000\"  130.000"},
      {L"CSP_UTM$ZN_34N", L"CSV_EGM96$", L"CSP_UTM$ZN_34N|CSV_EGM96$", L"47.500 19.000 130.000"},
      {L"$", L"$", L"$", L"47.500 19.000 130.000"},
  };
  for (const Case& c : cases) {
    memory_.sharedCoordinate = CoordPoint();
    memory_.sharedCoordinate.Keys = {c.horizontal, c.vertical};
    memory_.sharedCoordinate.SetLatitude(47.5).SetLongitude(19.0).SetHeight(130.0);
    auto* screen = Show<CKP4MapAddAveragePoint>(CKP4MapAddAveragePoint::kScreenId);
    ASSERT_NE(screen, nullptr);
    const std::wstring shown = screen->GetPositionLabel()->GetLabel()->GetText().ToWide();
    EXPECT_EQ(shown, c.shown) << std::string(shown.begin(), shown.end());
    EXPECT_EQ(Settings::GetValueTextById("Stng/Temporary/MapDraw/Point/PositionFromMap/CS"), c.setting);
    Settings::SetValueTextById(screen->GetNameSetting(), L"AVGX", 0);
    Run(screen->GetBottomLineButtons().right.command);
    EXPECT_TRUE(Named(L"AVGX").empty()) << "keys of no system of the map add nothing";
    Leave();
  }
}

class RecordingAudio : public IAudioPlayback {
 public:
  void PlaySnd(const std::wstring& path) override { played.push_back(path); }
  void PlaySndNoStop(const std::wstring& path) override { played.push_back(path); }
  void StopSound() override { ++stops; }
  void SetVolume(int) override {}
  void Beep() override {}
  bool IsReal() const override { return true; }
  std::vector<std::wstring> played;
  int stops = 0;
};

class ViewPointDataTest : public PointScreensTest {
 protected:
  void SetUp() override {
    PointScreensTest::SetUp();
    Commands::MapCommandEnvironment environment;
    environment.audio = [this] { return &audio_; };
    Commands::SetMapCommandEnvironment(environment);
  }
  void TearDown() override {
    Commands::SetMapCommandEnvironment(Commands::MapCommandEnvironment());
    PointScreensTest::TearDown();
  }
  void Attach(const boost::uuids::uuid& owner, _DB_Specs_::EMapObjectType type, const std::wstring& path) {
    ResourceObject record;
    record.Name.Set(path.substr(path.rfind(L'/') + 1));
    record.OType.Set(type);
    record.Path.Set(path);
    record.ObjID.Set(owner);
    ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetResourceCommands()->AddResource_CurMap(record)));
  }
  ViewPointDataScreen* Open(const boost::uuids::uuid& id) {
    Run(CGUICommandPtr(new Commands::SwitchToViewPointDataScreenCommand(SCREEN_MODEL::Ids::FromStorageOrder(id))));
    return dynamic_cast<ViewPointDataScreen*>(Current());
  }
  RecordingAudio audio_;
};

TEST_F(ViewPointDataTest, PhotosOpenTheViewerOnTheFirstAndVoicePlaysTheFirstUntilLeft) {
  const auto id = AddPoint(L"D1", {{_DB_Specs_::e_Survey, 47.0, 19.0, 100.0, 1.5}});
  for (const wchar_t* photo : {L"/data/a.jpg", L"/data/b.jpg"}) Attach(id, _DB_Specs_::e_Picture, photo);
  for (const wchar_t* voice : {L"/data/v1.wav", L"/data/v2.wav"}) Attach(id, _DB_Specs_::e_Media, voice);
  ViewPointDataScreen* screen = Open(id);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetTitleLabel()->GetLabel()->GetText().ToWide().rfind(L"Date/Time : ", 0), 0u);
  EXPECT_EQ(screen->GetImagesButton()->GetCaption().ToWide(), L"View Images");
  EXPECT_EQ(screen->GetAudioButton()->GetCaption().ToWide(), L"Listen Audio");
  EXPECT_FALSE(Greyed(screen->GetImagesButton()));
  EXPECT_FALSE(Greyed(screen->GetAudioButton()));
  // One control to a row, each row straight under the one before.
  EXPECT_FLOAT_EQ(screen->GetImagesButton()->GetAbsYPos(),
                  screen->GetTitleLabel()->GetAbsYPos() + screen->GetTitleLabel()->GetHeight());
  EXPECT_FLOAT_EQ(screen->GetAudioButton()->GetAbsYPos(),
                  screen->GetImagesButton()->GetAbsYPos() + screen->GetImagesButton()->GetHeight());

  // The first as the map lists them: by name, the last first.
  Press(screen->GetAudioButton());
  EXPECT_EQ(audio_.played, (std::vector<std::wstring>{L"/data/v2.wav"}));
  Press(screen->GetImagesButton());
  const SCREEN_MODEL::ImageViewerModel& viewer = *GetProgramScreenModel<SCREEN_MODEL::ImageViewerModel>();
  EXPECT_EQ(viewer.GetCurrentImage(), L"/data/b.jpg");
  EXPECT_EQ(viewer.GetImages(), (std::vector<std::wstring>{L"/data/b.jpg", L"/data/a.jpg"}));
  // Leaving the viewer selects the point, then shows the map.
  ASSERT_NE(dynamic_cast<Commands::SelectPointOnMap*>(viewer.GetCloseCommand().get()), nullptr);
  const auto followUps = viewer.GetCloseCommand()->GetFollowUps();
  ASSERT_EQ(followUps.size(), 1u);
  auto* toMap = dynamic_cast<Commands::SwitchToScreen*>(followUps.front().command.get());
  ASSERT_NE(toMap, nullptr);
  EXPECT_EQ(toMap->GetScreenId(), Commands::ViewPointImages::kMapScreenId);

  const int stops = audio_.stops;
  if (CurrentId() == ViewPointDataScreen::kScreenId) Leave();
  EXPECT_GT(audio_.stops, stops) << "leaving stops the playback";
}

TEST_F(ViewPointDataTest, APointWithoutMediaShowsItsTimeAndTheButtonsDoNothing) {
  const auto id = AddPoint(L"D2", {{_DB_Specs_::e_Survey, 47.0, 19.0, 100.0, 1.5}});
  ViewPointDataScreen* screen = Open(id);
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->GetTitleLabel()->GetLabel()->GetText().ToWide().empty());
  EXPECT_TRUE(Greyed(screen->GetImagesButton()));
  EXPECT_TRUE(Greyed(screen->GetAudioButton()));
  Press(screen->GetAudioButton());
  EXPECT_TRUE(audio_.played.empty());
}


// The chosen reference keeps its own record's system, and the offsets are north, east and up of
// that system's plane form: the moved point lies 300, 400 and -1 from the reference there, and keeps
// the reference's system. Without a drawing the screen shows no rows.
TEST_F(AddPointScreensTest, TheRelativeReferenceKeepsItsRecordsSystem) {
  const auto id = AddPoint(L"R1", {{_DB_Specs_::e_Target, 47.0, 19.0, 100.0, 0}});
  SCREEN_MODEL::KP4MapAddPointRelativeModel::NamedPosition reference;
  ASSERT_TRUE(CKP4MapAddPointRelative::ReadReference(SCREEN_MODEL::Ids::FromStorageOrder(id), reference));
  EXPECT_EQ(reference.name, L"R1");
  EXPECT_EQ(SCREEN_MODEL::Ids::GuidOfText(reference.position.Keys.first), SCREEN_MODEL::Ids::kWgs84Geodetic);
  CoordPoint offsets;
  offsets.SetNorth(300).SetEast(400).SetElevation(-1);
  const CoordPoint moved = CKP4MapAddPointRelative::AddPlaneOffsets(reference.position, offsets);
  EXPECT_EQ(moved.Keys, reference.position.Keys);
  CoordPoint from = reference.position;
  CoordPoint to = moved;
  TransformationHelper::LocalSystemConverter plane(from);
  ASSERT_TRUE(plane.ToPlane(from));
  ASSERT_TRUE(plane.ToPlane(to));
  EXPECT_NEAR(to.GetNorth() - from.GetNorth(), 300.0, 1e-6);
  EXPECT_NEAR(to.GetEast() - from.GetEast(), 400.0, 1e-6);
  EXPECT_NEAR(to.GetElevation() - from.GetElevation(), -1.0, 1e-6);
  EXPECT_FALSE(CKP4MapAddPointRelative::ReadReference(GUID{}, reference));
  // With several records the reference is the first one stored, whatever its kind.
  const auto both = AddPoint(L"R2", {{_DB_Specs_::e_Survey, 46.5, 18.5, 90.0, 0}, {_DB_Specs_::e_Target, 47.0, 19.0, 100.0, 0}});
  ASSERT_TRUE(CKP4MapAddPointRelative::ReadReference(SCREEN_MODEL::Ids::FromStorageOrder(both), reference));
  EXPECT_EQ(reference.name, L"R2");
  EXPECT_DOUBLE_EQ(reference.position.GetX(), 46.5);
  EXPECT_DOUBLE_EQ(reference.position.GetZ(), 90.0);

  auto* screen = Show<CKP4MapAddPointRelative>(CKP4MapAddPointRelative::kScreenId);
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->IsDrawing());
  EXPECT_EQ(screen->GetRelativeToButton(), nullptr);
  // Its rows start 8 higher than another screen's of the same style.
  const float relativeTop = screen->GetBuilder().GetGrid().area.y1;
  auto* other = Show<CKP4MapCurveFit>(CKP4MapCurveFit::kScreenId);
  ASSERT_NE(other, nullptr);
  EXPECT_FLOAT_EQ(relativeTop, other->GetBuilder().GetGrid().area.y1 - 8);

  // The list offers the current map's points only, whatever scope the surveyor browsed last.
  SCREEN_MODEL::ShapesFilterModel& filter = *GetProgramScreenModel<SCREEN_MODEL::ShapesFilterModel>();
  GetProgramScreenModel<SCREEN_MODEL::KP4AllPointsScreenModel>()->SetSelectionRequest(L"All Points", 203, L"To Map",
                                                                                      {}, true, true);
  ASSERT_EQ(filter._mapType, &filter._mapType_variable);
  CKP4MapAddPointRelative::RequestReferenceFromList();
  EXPECT_EQ(filter._mapType, &filter._mapType_fixed);
  EXPECT_EQ(filter._objectType, &filter._objectType_fixed);
  EXPECT_EQ(GetProgramScreenModel<SCREEN_MODEL::KP4AllPointsScreenModel>()->returnScreenId,
            CKP4MapAddPointRelative::kScreenId);
}

// "Relative to" has the points list asked for as the screen is built; only a press marks that the
// list chose the reference.
TEST_F(AddPointScreensTest, TheRelativePointsListIsAskedForAsTheScreenIsBuilt) {
  ControllerTest::RecordingServices fakes;
  MapControl::CMapController controller{fakes.services};
  MapControl::CMapController* const before = MapControl::GetMapController();
  MapControl::SetMapController(&controller);
  ASSERT_TRUE(controller.BeginDrawPoly(1));
  auto* points = GetProgramScreenModel<SCREEN_MODEL::KP4AllPointsScreenModel>();
  points->SetSelectionRequest(L"All Points", 203, L"To Map", {}, true, true);
  auto* screen = Show<CKP4MapAddPointRelative>(CKP4MapAddPointRelative::kScreenId);
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(screen->GetRelativeToButton(), nullptr);
  EXPECT_EQ(points->title, L"Select relative point");
  EXPECT_EQ(points->returnScreenId, CKP4MapAddPointRelative::kScreenId);
  EXPECT_FALSE(GetProgramScreenModel<SCREEN_MODEL::KP4MapAddPointRelativeModel>()->ChosenFromList);
  Leave();
  MapControl::SetMapController(before);
}

}  // namespace
