// The point, position and base-station models on a real map with the real settings model: edits
// read back from "data.db" and "Code.db3", settings across a restart.

#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include <boost/uuid/uuid_io.hpp>
#include <gtest/gtest.h>

#include "CodeFolder.h"
#include "Core/Settings/SettingAccessors.h"
#include "FixtureFiles.h"
#include "MapAccess/ResourceObject.h"
#include "ScreenModel/Action/CActionScreenModel.h"
#include "ScreenModel/Codes/CodeModel.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "ScreenModel/Points/AddPointModel.h"
#include "ScreenModel/Points/EditPointModel.h"
#include "ScreenModel/Points/EnterPositionModel.h"
#include "ScreenModel/Points/FixedBaseStationModel.h"
#include "ScreenModel/Points/KP4MapAddPointRelativeModel.h"
#include "ScreenModel/Points/MovePointModel.h"
#include "ScreenModel/Points/RefStationPositionModel.h"
#include "ScreenModel/Points/ViewPointDataModel.h"
#include "ScreenModel/SurveyLinks/SurveyScreenLinks.h"
#include "Survey/FixedBaseStation.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveyScreenHooks.h"
#include "Survey/tests/MapWorld/PointMapFixture.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/Logging/Log.h"
#include "Utils/tests/Generic/LogCapture.h"
#include "Utils/Time/Mjd.h"
#include "Coordinates/SystemKeys.h"

namespace ScreenModelsTest {
namespace {

using namespace SCREEN_MODEL;

class PointModels : public PointMapTest {
 protected:
  void SetUp() override {
    PointMapTest::SetUp();
    codeFolder_ = std::make_unique<CodeFolder>(Host("codes"));
  }
  void TearDown() override {
    codeFolder_.reset();
    PointMapTest::TearDown();
  }
  // A typed-in base position in UTM 33N from a row of utm33_moves.txt.
  BasePositionInfo BaseInUtm(const std::vector<double>& row, int source, double height) const {
    BasePositionInfo info;
    info.source = source;
    info.position.first = row[4];
    info.position.second = row[5];
    info.position.third = height;
    info.position.system = utm_;
    return info;
  }
  GUID Guid(const boost::uuids::uuid& id) const { return Ids::FromStorageOrder(id); }
  std::unique_ptr<CodeFolder> codeFolder_;
  std::vector<std::string> Coords(const boost::uuids::uuid& id) {
    return Rows(MapFile(), "SELECT printf('%.4f|%.4f|%.4f', R1, R2, R3), hex(CoordSysID), CoordsType FROM Coords "
                           "WHERE GeomObjID=X'" + Hex(id) + "' ORDER BY CoordsNum");
  }
};

TEST_F(PointModels, APointIsMovedByAPolarOffsetGivenANewCodeAndStored) {
  SetLayerSystem(0, utm_);
  const auto row = FixtureRows("utm33_moves.txt").at(0);  // 47.5 15.2, north +10, east -20
  const auto id = AddShape(L"P7", 0, {Coordinate(row[0], row[1], 300, Wgs84(), 1)});
  auto* edit = Model<EditPointModel>();
  auto* move = Model<MovePointModel>();
  auto* codes = Model<CodeModel>();
  edit->SetPointId(Guid(id));
  EXPECT_EQ(L"P7", edit->Name.GetValue());
  EXPECT_EQ(layers_[0].ID.Value, edit->Layer.GetValue());
  // The layer's setting text is the braced id in capitals.
  std::string layerText = "{" + boost::uuids::to_string(layers_[0].ID.Value) + "}";
  for (char& c : layerText) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::wstring shown;
  edit->Layer.GetSettingText(shown);
  EXPECT_EQ(Util::Utf8ToWide(layerText), shown);

  // The polar form of north 10, east -20, level.
  move->SetMoveCallback([edit](const MovePointModel::MoveVector& v) { edit->MovePoint(v); });
  move->verticalAngle.SetValue(0);
  move->horizontalDistance.SetValue(std::sqrt(500.0));
  move->horizontalAngle.SetValue(std::atan2(-20.0, 10.0) * 180 / M_PI + 360);
  EXPECT_NEAR(10.0, move->north.GetValue(), 1e-12);
  EXPECT_NEAR(-20.0, move->east.GetValue(), 1e-12);
  ASSERT_TRUE(move->Apply());
  EXPECT_TRUE(edit->AreCoordinatesChanged());

  _CodeNS_::Code tree;
  tree.SetName("Tree");
  tree.SetNumber(12);
  tree.SetCategory("Nature");
  tree.SetSymbol("T");
  CodeFields::SetAttributeName(tree, 0, "Species");
  ASSERT_TRUE(codes->AddCode(tree));
  CodeRecord::StoreCode(tree, edit->GetCodeSettings());
  edit->Comment.SetValue(L"moved");
  edit->Deactivate();
  EXPECT_FALSE(edit->AreCoordinatesChanged());

  const auto coords = Coords(id);
  ASSERT_EQ(1u, coords.size());
  // The fixture's grid position comes from PROJ; the zone's transverse Mercator series stands within a
  // millimetre of it this close to the central meridian.
  double north = 0, east = 0;
  char rest[100] = {};
  ASSERT_EQ(3, std::sscanf(coords[0].c_str(), "%lf|%lf|%99s", &north, &east, rest)) << coords[0];
  EXPECT_NEAR(row[4] + row[2], north, 1e-3);
  EXPECT_NEAR(row[5] + row[3], east, 1e-3);
  EXPECT_EQ("300.0000|" + Hex(utm_) + "|1", std::string(rest));
  EXPECT_EQ(std::vector<std::string>{"P7|Tree|12|Nature|moved|" + Hex(layers_[0].ID.Value)},
            Rows(MapFile(), "SELECT Name, CodeName, CodeID, CodeCategory, CodeComment, hex(Layer) FROM GeometryObjects "
                            "WHERE ID=X'" + Hex(id) + "'"));
  EXPECT_EQ(std::vector<std::string>{"Species"},
            Rows(MapFile(), "SELECT Name FROM GeomObjectInfo WHERE ObjID=X'" + Hex(id) + "'"));
  EXPECT_EQ(std::vector<std::string>{"Tree|Nature|12"},
            Rows(Host("codes/Code.db3"), "SELECT Name, Category, Number FROM Code WHERE Name='Tree'"));
}

TEST_F(PointModels, EditSelectionStoresAndARefusedUpdateStaysPending) {
  const auto id = AddShape(L"P1", 2, {Coordinate(1, 2, 3, Wgs84(), 2), Coordinate(4, 5, 6, Wgs84(), 1)});
  auto* edit = Model<EditPointModel>();
  EXPECT_FALSE(edit->StoreChanges());
  EXPECT_EQ("There is no selected object to edit.", edit->GetErrorText());
  EXPECT_THROW(edit->SetPointId(GUID{1, 1, 1, {1}}), std::runtime_error);
  EXPECT_FALSE(edit->HasPoint());

  edit->SetPointId(Guid(id));
  // The same id restores the properties from the held record, reading nothing.
  edit->Name.SetValue(L"unsaved");
  edit->SetPointId(Guid(id));
  EXPECT_EQ(L"P1", edit->Name.GetValue());
  // The target record (type 1) is the chosen one.
  ASSERT_EQ(4.0, edit->GetChosenCoordinate()->R1.Value);
  PositionWithSystem moved;
  moved.first = 40;
  moved.second = 50;
  moved.third = 60;
  moved.system = Wgs84();
  ASSERT_TRUE(edit->SetChosenCoordinate(moved));
  edit->Name.SetValue(L"P1b");

  std::vector<std::string> notices;
  edit->SetFailureNotice([&notices](const std::string& text) { notices.push_back(text); });
  MapAccess::CloseMapDataAccess();
  {
    // The notice tells the user; the log gets nothing of it.
    TestSupport::LogCapture log(Util::LogMapScreen);
    edit->Deactivate();
    EXPECT_EQ(L"", log.Text());
  }
  EXPECT_EQ(std::vector<std::string>{"Can't UpdateObject in database"}, notices);
  // The flag is cleared with the refused store; the held record still carries the new list.
  EXPECT_FALSE(edit->AreCoordinatesChanged());

  // The map back: the pending edit is stored with the next leave.
  ReopenMapAccess();
  ASSERT_TRUE(edit->StoreChanges());
  EXPECT_FALSE(edit->AreCoordinatesChanged());
  const auto coords = Coords(id);
  ASSERT_EQ(2u, coords.size());
  EXPECT_EQ("40.0000|50.0000|60.0000|" + Hex(Wgs84()) + "|1", coords[1]);
  EXPECT_EQ(std::vector<std::string>{"P1b"},
            Rows(MapFile(), "SELECT Name FROM GeometryObjects WHERE ID=X'" + Hex(id) + "'"));

  // A move whose conversion fails leaves the point alone, and says nothing.
  edit->Layer.SetValue(boost::uuids::uuid{{3}});
  {
    TestSupport::LogCapture log(Util::LogMapScreen);
    edit->MovePoint({1, 1, 1});
    EXPECT_EQ(L"", log.Text());
  }
  EXPECT_FALSE(edit->AreCoordinatesChanged());
  edit->Reset();
  EXPECT_FALSE(edit->SetChosenCoordinate(moved));
}

// A point stored without a sign or code (as the map's own tools add one) is only looked at: leaving
// the screen stores its name and layer again but keeps its sign and code, which the code settings
// would have turned into symbol "1" and code 0 (the map then drew it with a symbol). An edited
// code is written.
TEST_F(PointModels, LeavingWithoutEditingTheCodeKeepsThePointsSignAndCode) {
  const auto id = AddShape(L"P1", 0, {Coordinate(1, 2, 3, Wgs84(), 1)});
  const std::string sql = "SELECT Sign, CodeID, ifnull(CodeName, '') FROM GeometryObjects WHERE Name='P1'";
  const std::vector<std::string> before = Rows(MapFile(), sql);
  ASSERT_EQ(1u, before.size());
  auto* edit = Model<EditPointModel>();
  edit->SetPointId(Guid(id));
  edit->Deactivate();
  EXPECT_EQ(before, Rows(MapFile(), sql));
  Write(edit->GetCodeSettings().CodeName, L"Fence");
  edit->Deactivate();
  const std::vector<std::string> after = Rows(MapFile(), sql);
  ASSERT_EQ(1u, after.size());
  EXPECT_NE(std::string::npos, after[0].find("|Fence")) << after[0];
}

TEST_F(PointModels, ModelCodeSettingsLiveAsLongAsTheProgram) {
  auto* edit = Model<EditPointModel>();
  const std::string id = edit->GetCodeSettings().CodeName;
  EXPECT_NE(std::string::npos, id.find("EditPointModel_CodeName"));
  Write(id, L"Fence");
  Write(Model<AddPointModel>()->GetCodeSettings().AttrValues[4], L"v5");
  EXPECT_EQ(L"Fence", Settings::GetValueTextById(id));
  // Run-time copies of the prototypes: the settings file does not keep them.
  Restart();
  EXPECT_EQ(L"", Settings::GetValueTextById(Model<EditPointModel>()->GetCodeSettings().CodeName));
  EXPECT_EQ(L"", Settings::GetValueTextById(Model<AddPointModel>()->GetCodeSettings().AttrValues[4]));
  // The relative point and the added point share one code: a symbol or name chosen on either
  // screen is the one the other proposes.
  const CodeRecord& relative = Model<KP4MapAddPointRelativeModel>()->GetCodeSettings();
  const CodeRecord& added = Model<AddPointModel>()->GetCodeSettings();
  EXPECT_EQ(added.Symbol, relative.Symbol);
  EXPECT_NE(std::string::npos, relative.Symbol.find("AddPointModel_Symbol")) << relative.Symbol;
  Write(relative.CodeName, L"Kerb");
  EXPECT_EQ(L"Kerb", Settings::GetValueTextById(added.CodeName));
  Write(added.Symbol, L"c");
  EXPECT_EQ(L"c", Settings::GetValueTextById(relative.Symbol));
}

TEST_F(PointModels, MoveFormsRecomputeEachOtherOnlyWhenComplete) {
  auto* move = Model<MovePointModel>();
  move->north.SetValue(0);
  move->east.SetValue(-5);
  EXPECT_FALSE(move->horizontalDistance.IsInitialised());
  move->up.SetValue(5);
  EXPECT_EQ(5.0, move->horizontalDistance.GetValue());
  EXPECT_EQ(270.0, move->horizontalAngle.GetValue());
  EXPECT_NEAR(45.0, move->verticalAngle.GetValue(), 1e-12);
  std::vector<double> handed;
  move->SetMoveCallback([&handed](const MovePointModel::MoveVector& v) { handed = {v.north, v.east, v.up}; });
  ASSERT_TRUE(move->Apply());
  EXPECT_EQ((std::vector<double>{0, -5, 5}), handed);

  // A write of the value a property already holds changes nothing and recomputes nothing, also
  // the first one.
  MovePointModel fresh;
  fresh.north.SetValue(3);
  fresh.east.SetValue(4);
  fresh.up.SetValue(0);
  EXPECT_TRUE(fresh.up.IsInitialised());
  EXPECT_FALSE(fresh.horizontalDistance.IsInitialised());
  fresh.up.SetValue(1);
  EXPECT_EQ(5.0, fresh.horizontalDistance.GetValue());

  // A plane form without a direction gives a polar angle that is not a number, never north.
  move->north.SetValue(std::numeric_limits<double>::infinity());
  move->east.SetValue(std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(move->horizontalAngle.GetValue()));
  EXPECT_TRUE(std::isinf(move->horizontalDistance.GetValue()));
}

TEST_F(PointModels, AddPointTextFollowsTheSurveyLayerAndTheActionStaysUntilItSucceeds) {
  SetLayerSystem(0, utm_);
  auto* add = Model<AddPointModel>();
  int stored = 0;
  // The first store is refused, as a map that gives no id refuses it.
  add->SetApplyAction([&stored](AddPointModel& model) {
    if (++stored == 1) {
      model.SetErrorText("refused");
      return false;
    }
    return AddPointModel::AddToCurrentMap(model);
  });
  EXPECT_FALSE(add->Apply());
  EXPECT_EQ("Invalid coordinates", add->GetErrorText());
  EXPECT_TRUE(add->HasApplyAction());

  PositionWithSystem wgs;
  wgs.first = 47.5;
  wgs.second = 15.2;
  wgs.third = 120;
  wgs.system = Wgs84();
  add->DisableTextUpdates();
  add->SetPositionFromSystem(wgs);
  EXPECT_TRUE(add->CoordinateText.GetValue().empty());
  add->EnableTextUpdates();
  EXPECT_FALSE(add->CoordinateText.GetValue().empty());
  PositionWithSystem inLayer;
  ASSERT_TRUE(add->ConvertToSurveyLayerSystem(add->GetPosition(), inLayer));
  EXPECT_EQ(utm_, inLayer.system);
  const auto row = FixtureRows("utm33_moves.txt").at(0);
  EXPECT_NEAR(row[4], inLayer.first, 1e-3);
  EXPECT_NEAR(row[5], inLayer.second, 1e-3);

  // A refused store keeps the action; a good one removes it.
  add->Name.SetValue(L"N1");
  EXPECT_FALSE(add->Apply());
  EXPECT_EQ("refused", add->GetErrorText());
  EXPECT_TRUE(add->HasApplyAction());
  ASSERT_TRUE(add->Apply()) << add->GetErrorText();
  EXPECT_FALSE(add->HasApplyAction());
  EXPECT_TRUE(add->Apply());
  EXPECT_EQ(2, stored);
  EXPECT_EQ(std::vector<std::string>{"N1|" + Hex(layers_[0].ID.Value)},
            Rows(MapFile(), "SELECT Name, hex(Layer) FROM GeometryObjects WHERE Name='N1'"));

  // Any source but "FromCurMap" leaves the position.
  const CoordPoint before = add->GetPosition();
  add->PositionSource.SetValue(L"TypeIN");
  EXPECT_EQ(before, add->GetPosition());
}

TEST_F(PointModels, BasePositionFromTheListAndItsThreeFailures) {
  SetLayerSystem(0, utm_);
  const auto row = FixtureRows("utm33_moves.txt").at(3);
  const auto id = AddShape(L"B1", 0, {Coordinate(row[0], row[1], 80, Wgs84(), 2)});
  auto* ref = Model<RefStationPositionModel>();
  // Before any position was given the record names no system, so there is nothing to convert
  // into: the point is refused and the record keeps its empty position.
  ref->SetPositionFromList(Guid(id));
  EXPECT_EQ("Can't convert coordinate system of selected point", ref->GetErrorText());
  EXPECT_TRUE(ref->GetInfo().position.system.is_nil());
  EXPECT_TRUE(std::isnan(ref->GetInfo().position.first));
  PositionWithSystem start;
  start.first = 1;
  start.second = 2;
  start.third = 3;
  start.system = utm_;
  ref->SetPosition(start);
  ref->SetPositionFromList(GUID{});
  EXPECT_EQ("Point with NULL ID", ref->GetErrorText());
  ref->SetPositionFromList(GUID{5, 5, 5, {5}});
  EXPECT_EQ("Can't find point by ID", ref->GetErrorText());
  ref->SetPositionFromList(Guid(id));
  EXPECT_NEAR(row[4], ref->GetInfo().position.first, 1e-3);
  EXPECT_NEAR(row[5], ref->GetInfo().position.second, 1e-3);

  PositionWithSystem elsewhere = start;
  elsewhere.system = boost::uuids::uuid{{8}};
  ref->SetPosition(elsewhere);
  ref->SetPositionFromList(Guid(id));
  EXPECT_EQ("Can't convert coordinate system of selected point", ref->GetErrorText());
  EXPECT_EQ(1.0, ref->GetInfo().position.first);

  int calls = 0;
  BasePositionInfo last;
  ref->SetApplyHandler([&](BasePositionInfo& info) {
    ++calls;
    last = info;
  });
  const struct {
    const wchar_t* text;
    int source;
    int count;
  } cases[] = {{L"Bogus", 0, 0}, {L"TypeIN", 2, 0}, {L"Calculate", 3, 25}};
  Write("Stng/Survey/BasePosition/CalculatedPosition/AverageCount", L"25");
  for (const auto& c : cases) {
    Write("Stng/Survey/Actions/FixedBaseStation/PositionFrom", c.text);
    EXPECT_TRUE(ref->Apply());
    EXPECT_EQ(c.source, last.source);
    EXPECT_EQ(c.count, last.averageCount);
  }
  EXPECT_EQ(3, calls);
}

TEST_F(PointModels, FixedBasePositionSurvivesARestartAndAnInvalidOneIsRefused) {
  SURVEY::SurveyManager survey;  // the survey layer the model follows
  SetLayerSystem(0, utm_);
  Write("Stng/Survey/Actions/FixedBaseStation/PositionFrom", L"Calculate");
  auto* base = Model<FixedBaseStationModel>();
  EXPECT_TRUE(base->position.HasNaN());
  EXPECT_EQ(FixedBaseStationModel::kCalculated, base->positionSource);
  EXPECT_EQ(10, base->averageCount);
  EXPECT_EQ(utm_, base->position.system);

  const auto row = FixtureRows("utm33_moves.txt").at(0);
  const BasePositionInfo typed = BaseInUtm(row, 2, 400.25);
  base->SetBasePosition(typed);
  EXPECT_NEAR(row[0], base->wgsPosition.GetLatitude(), 1e-8);
  EXPECT_NEAR(row[1], base->wgsPosition.GetLongitude(), 1e-8);
  EXPECT_EQ(CS::Wgs84SystemKey, base->wgsPosition.Keys.first);
  const std::wstring text = FixedBaseStationModel::GetPositionSetting()->GetValue();
  EXPECT_EQ(0u, text.find(Ids::BracedText(utm_) + L";5260749.1157"));
  PositionWithSystem read;
  ASSERT_TRUE(PositionWithSystemFromText(text, read));
  EXPECT_EQ(typed.position.second, read.second);

  Write("Stng/Survey/Actions/FixedBaseStation/PositionFrom", L"TypeIN");
  Restart();
  base = Model<FixedBaseStationModel>();
  EXPECT_EQ(FixedBaseStationModel::kTypedIn, base->positionSource);
  EXPECT_NEAR(row[4], base->position.first, 1e-6);
  EXPECT_NEAR(400.25, base->position.third, 1e-6);
  EXPECT_NEAR(row[0], base->wgsPosition.GetLatitude(), 1e-8);

  // A damaged stored text leaves the position invalid, silently.
  Write(FixedBaseStationModel::GetPositionSetting()->GetId().Text(), L"{garbage};1;x;3");
  Restart();
  {
    TestSupport::LogCapture log(Util::LogSurveyObject);
    base = Model<FixedBaseStationModel>();
    EXPECT_EQ(L"", log.Text());
  }
  EXPECT_TRUE(base->position.HasNaN());

  // A layer change with no position relabels and saves.
  SetLayerSystem(1, Wgs84());
  survey.GetCurrentLayerIndexProperty().SetValue(1);
  survey.GetCurrentLayerIndexProperty().SetValue(0);
  EXPECT_EQ(utm_, base->position.system);
  EXPECT_EQ(0u, FixedBaseStationModel::GetPositionSetting()->GetValue().find(Ids::BracedText(utm_) + L";nan"));
  EXPECT_EQ(0, FixedBaseStationModel::MapPositionSource(4));
  EXPECT_EQ(3, FixedBaseStationModel::MapPositionSource(3));
}

TEST_F(PointModels, EnterPositionHandsThePositionOnceAndKeepsItInSettings) {
  auto* enter = Model<EnterPositionModel>();
  PositionWithSystem position;
  position.first = 47.25;
  position.second = 19.5;
  position.third = 130;
  position.system = Wgs84();
  enter->SetPosition(position);
  EXPECT_EQ(2, enter->GetCoordinateSystemType());
  int calls = 0;
  PositionWithSystem handed;
  enter->SetApplyHandler([&](const PositionWithSystem& p) {
    ++calls;
    handed = p;
  });
  enter->first.SetValue(48.125);
  EXPECT_TRUE(enter->Apply());
  EXPECT_TRUE(enter->Apply());
  EXPECT_EQ(1, calls);
  EXPECT_EQ(48.125, handed.first);
  EXPECT_EQ(Wgs84(), handed.system);
  EXPECT_EQ(L"48.125", Settings::GetValueTextById(enter->firstSetting));
  enter->Deactivate();
  EXPECT_FALSE(enter->IsApplied());
  // A handler that installs another one while it runs leaves none behind.
  int later = 0;
  enter->SetApplyHandler([&](const PositionWithSystem&) {
    ++calls;
    enter->SetApplyHandler([&](const PositionWithSystem&) { ++later; });
  });
  EXPECT_TRUE(enter->Apply());
  EXPECT_TRUE(enter->Apply());
  EXPECT_EQ(2, calls);
  EXPECT_EQ(0, later);

  // NaN values are not taken, the system is.
  PositionWithSystem unset;
  unset.system = utm_;
  enter->SetPosition(unset);
  EXPECT_EQ(48.125, enter->first.GetValue());
  EXPECT_EQ(3, enter->GetCoordinateSystemType());
  Write(enter->systemSetting, L"not a uuid");
  enter->LoadFromSettings();
  EXPECT_TRUE(enter->GetCoordinateSystemId().is_nil());
  EXPECT_EQ(48.125, enter->first.GetValue());
}

TEST_F(PointModels, RelativeOffsetDerivesTheFormThatDidNotChange) {
  auto* relative = Model<KP4MapAddPointRelativeModel>();
  Write("Stng/Temporary/MapDraw/RelativePoint/East", L"1");
  Write("Stng/Temporary/MapDraw/RelativePoint/North", L"-1");
  Write("Stng/Temporary/MapDraw/RelativePoint/Up", L"0");
  CoordPoint offset = relative->GetOffsets();
  EXPECT_NEAR(std::sqrt(2.0), Settings::GetValueDoubleById("Stng/Temporary/MapDraw/RelativePoint/HorDistance"), 1e-12);
  EXPECT_NEAR(135.0, Settings::GetValueDoubleById("Stng/Temporary/MapDraw/RelativePoint/HorAngle"), 1e-12);
  EXPECT_EQ(-1.0, offset.GetNorth());
  // The plane form unchanged, the polar form edited: the plane form follows.
  Write("Stng/Temporary/MapDraw/RelativePoint/HorDistance", L"10");
  Write("Stng/Temporary/MapDraw/RelativePoint/HorAngle", L"180");
  offset = relative->GetOffsets();
  EXPECT_NEAR(-10.0, offset.GetNorth(), 1e-12);
  EXPECT_NEAR(0.0, offset.GetEast(), 1e-12);
  EXPECT_NEAR(-10.0, Settings::GetValueDoubleById("Stng/Temporary/MapDraw/RelativePoint/North"), 1e-12);
  // East = North = 0 with a positive up gives a vertical angle of 90.
  Write("Stng/Temporary/MapDraw/RelativePoint/East", L"0");
  Write("Stng/Temporary/MapDraw/RelativePoint/North", L"0");
  Write("Stng/Temporary/MapDraw/RelativePoint/Up", L"2");
  relative->GetOffsets();
  EXPECT_EQ(0.0, Settings::GetValueDoubleById("Stng/Temporary/MapDraw/RelativePoint/HorAngle"));
  EXPECT_EQ(90.0, Settings::GetValueDoubleById("Stng/Temporary/MapDraw/RelativePoint/VertUp"));
}

TEST_F(PointModels, RelativePolarFormFromPlaneUsesThePlainAngleFormulas) {
  auto* relative = Model<KP4MapAddPointRelativeModel>();
  struct Case {
    const wchar_t* east;
    const wchar_t* north;
    const wchar_t* up;
    double distance, azimuth, vertical;
  };
  // Not-a-number offsets count as 0 only in the results; an east of -1e-17 is still west of north.
  const Case cases[] = {
      {L"x", L"0", L"0", 0.0, 0.0, 0.0},     {L"0", L"x", L"0", 0.0, 0.0, 0.0},
      {L"x", L"x", L"2", 0.0, 0.0, 90.0},    {L"x", L"x", L"-2", 0.0, 0.0, -90.0},
      {L"5", L"-0", L"0", 5.0, 90.0, 0.0},   {L"-5", L"0", L"0", 5.0, 270.0, 0.0},
      {L"0", L"-3", L"3", 3.0, 180.0, 45.0}, {L"-1e-17", L"4", L"0", 4.0, 360.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::wstring(c.east) + L" " + c.north + L" " + c.up);
    Write("Stng/Temporary/MapDraw/RelativePoint/East", c.east);
    Write("Stng/Temporary/MapDraw/RelativePoint/North", c.north);
    Write("Stng/Temporary/MapDraw/RelativePoint/Up", c.up);
    relative->FromEastNorthUp();
    EXPECT_NEAR(c.distance, Settings::GetValueDoubleById("Stng/Temporary/MapDraw/RelativePoint/HorDistance"), 1e-9);
    EXPECT_NEAR(c.azimuth, Settings::GetValueDoubleById("Stng/Temporary/MapDraw/RelativePoint/HorAngle"), 1e-9);
    EXPECT_NEAR(c.vertical, Settings::GetValueDoubleById("Stng/Temporary/MapDraw/RelativePoint/VertUp"), 1e-9);
  }
}

TEST_F(PointModels, ViewPointDataListsOwnResourcesAndTheNewestTime) {
  const double first = Util::DateToMjd(2026, 3, 5) + (9 * 3600 + 7 * 60 + 3) / 86400.0;
  CoordObject a = Coordinate(1, 2, 3, Wgs84(), 2);
  a.CTime.Set(first);
  CoordObject b = Coordinate(4, 5, 6, Wgs84(), 2);
  b.CTime.Set(first - 1);
  const auto id = AddShape(L"V1", 0, {b, a});
  const auto other = AddShape(L"V2", 0, {b});
  struct Attached {
    boost::uuids::uuid owner;
    _DB_Specs_::EMapObjectType type;
    const wchar_t* name;
  };
  for (const Attached& resource : {Attached{id, _DB_Specs_::e_Picture, L"pic.jpg"},
                                   Attached{other, _DB_Specs_::e_Picture, L"other.jpg"},
                                   Attached{id, _DB_Specs_::e_Media, L"voice.wav"},
                                   Attached{id, _DB_Specs_::e_Picture, L"view.jpg"}}) {
    ResourceObject record;
    record.Name.Set(std::wstring(resource.name));
    record.OType.Set(resource.type);
    record.Path.Set(std::wstring(L"/tmp/") + resource.name);
    record.ObjID.Set(resource.owner);
    ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetResourceCommands()->AddResource_CurMap(record)));
  }
  auto* view = Model<ViewPointDataModel>();
  view->Load(Guid(id));
  // The point's own files only, in the order the store lists them: by name, the last first.
  EXPECT_EQ((std::vector<std::wstring>{L"/tmp/view.jpg", L"/tmp/pic.jpg"}), view->GetPhotoPaths());
  EXPECT_EQ(std::vector<std::wstring>{L"/tmp/voice.wav"}, view->GetVoicePaths());
  EXPECT_EQ(L"Date/Time : 5.3.2026 - 9:7:3", view->GetDateTimeText());
  const auto empty = AddShape(L"V3", 0, {});
  view->Load(Guid(empty));
  EXPECT_TRUE(view->GetPhotoPaths().empty());
  EXPECT_TRUE(view->GetDateTimeText().empty());
}

}  // namespace
}  // namespace ScreenModelsTest

namespace ScreenModelsTest {
namespace {

class FixedBaseWithAction : public PointModels {
 protected:
  void SetUp() override {
    PointModels::SetUp();
    SURVEY::SurveyManager::Parts parts;
    parts.factory = [](int type, std::shared_ptr<SURVEY::ISurveySetting>) -> std::shared_ptr<SURVEY::ISurveyAction> {
      return std::make_shared<SURVEY::SurveyFixedBaseStation>(type);
    };
    manager_ = std::make_unique<SURVEY::SurveyManager>(std::move(parts));
    manager_->CreateSurveyAction(10);
    action_ = dynamic_cast<SURVEY::SurveyFixedBaseStation*>(manager_->GetCurrentAction());
  }
  void TearDown() override {
    action_ = nullptr;
    manager_.reset();
    PointModels::TearDown();
  }
  std::unique_ptr<SURVEY::SurveyManager> manager_;
  SURVEY::SurveyFixedBaseStation* action_ = nullptr;
};

TEST_F(FixedBaseWithAction, OnlyAValidPositionReachesTheAction) {
  ASSERT_TRUE(action_);
  SetLayerSystem(0, utm_);
  auto* base = Model<FixedBaseStationModel>();
  const auto row = FixtureRows("utm33_moves.txt").at(0);
  BasePositionInfo typed = BaseInUtm(row, 1, 90);
  base->SetBasePosition(typed);
  ASSERT_TRUE(action_->HasReference());
  EXPECT_NEAR(row[0], action_->GetReference().GetLatitude(), 1e-8);
  EXPECT_FALSE(action_->IsMeasured());
  // A survey layer whose system cannot be reached: the position keeps its system, and nothing is logged.
  SetLayerSystem(1, AddSystem(L"No Script", L"CSP_UTM", L"33N", _DB_Specs_::GRID, L""));
  {
    TestSupport::LogCapture log(Util::LogSurveyObject);
    manager_->GetCurrentLayerIndexProperty().SetValue(1);
    EXPECT_EQ(L"", log.Text());
  }
  EXPECT_EQ(utm_, base->position.system);
  manager_->GetCurrentLayerIndexProperty().SetValue(0);

  // Averaging clears the reference.
  typed.source = 3;
  typed.averageCount = 30;
  base->SetBasePosition(typed);
  EXPECT_FALSE(action_->HasReference());
  EXPECT_EQ(30, base->averageCount);
  EXPECT_TRUE(std::isnan(base->wgsPosition.GetLatitude()));

  // A position in a system the map lacks is never handed over.
  typed.source = 2;
  typed.position.system = boost::uuids::uuid{{4}};
  base->SetBasePosition(typed);
  EXPECT_FALSE(action_->HasReference());

  // Taking the receiver's position with nothing averaged still makes it the source, and saves.
  base->positionSource = FixedBaseStationModel::kCalculated;
  base->TakeReceiverPosition();
  EXPECT_EQ(FixedBaseStationModel::kReceiver, base->positionSource);
}

}  // namespace
}  // namespace ScreenModelsTest

namespace ScreenModelsTest {
namespace {

TEST_F(FixedBaseWithAction, TheSurveyAsksTheModelsThroughItsHooks) {
  SetLayerSystem(0, utm_);
  InstallSurveyScreenLinks(*storage_);
  auto* action = Model<CActionScreenModel>();
  const auto hooks = SURVEY::GetSurveyScreenHooks();
  ASSERT_TRUE(hooks.isStartBlocked);
  // A fresh action screen blocks until its coordinate-system check ran.
  EXPECT_TRUE(hooks.isStartBlocked());
  action->noTransformationModel = false;
  action->positionNotConvertible = false;
  // Only the action screen's two flags block: a fixed base typed in but not valid does not, and
  // neither does a valid one.
  auto* base = Model<FixedBaseStationModel>();
  BasePositionInfo typed = BaseInUtm(FixtureRows("utm33_moves.txt").at(0), 2, 90);
  typed.position.first = std::nan("");
  base->SetBasePosition(typed);
  EXPECT_FALSE(hooks.isStartBlocked());
  typed = BaseInUtm(FixtureRows("utm33_moves.txt").at(0), 2, 90);
  base->SetBasePosition(typed);
  EXPECT_FALSE(hooks.isStartBlocked());

  // An action without its base gets the kept one when the survey prepares it.
  action_->ResetReference();
  hooks.prepareFixedBase();
  EXPECT_TRUE(action_->HasReference());

  action->stakeInfoText = L"Target 4";
  EXPECT_EQ(L"Target 4", hooks.stakeTargetName());
  RemoveSurveyScreenLinks();
  EXPECT_FALSE(SURVEY::GetSurveyScreenHooks().isStartBlocked);
}

}  // namespace
}  // namespace ScreenModelsTest
