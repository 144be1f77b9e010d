/*
 * Runs the point, drawing and resource commands against the fixture's recorders and checks what
 * they leave behind: screen switches, boxes, questions, settings, added points and played sounds.
 * A test fills the models, runs a command through Run, then reads the recorders. These add up
 * within a test, so an unchanged count proves that a later run did nothing. Tests that need stored
 * data first build a map with one point, and the last one uses the real lookups on it.
 */
#include "Commands/MapCommands/PointCommands.h"

#include <boost/make_shared.hpp>

#include "Commands/MapCommands/MapAccessSteps.h"
#include "Commands/MapCommands/MapManagementCommands.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"
#include "MapCommandsFixture.h"

namespace MapCommandsTest {
namespace {

using namespace _MapAnticorruptionLayer_;

// Puts the number in the first field and in the first byte of the last one, so different numbers
// give different ids: Id(9) is {9, 0, 0, {9, 0, ...}}.
GUID Id(unsigned char n) { return GUID{n, 0, 0, {n}}; }

class PointCommands : public MapCommandsTest {
 protected:
  // A map "Site" with one point "P1" (code "Tree"); its id.
  GUID MapWithPoint() {
    // EXPECT is used throughout because ASSERT returns without a value and cannot stand in a
    // function that returns a GUID. A failed step is recorded and the helper carries on.
    StartMaps();
    EXPECT_TRUE(Commands::AddStoredMap(L"Site", L"S"));
    auto factory = MapAccess::GetMapCommandFactory();
    boost::shared_ptr<std::vector<LayerObject>> layers;
    // Reads the layers of the map just added, which is now the current one; the point takes its
    // layer id from the first of them.
    EXPECT_TRUE(MapAccess::ExecuteMapCommand(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)));
    auto shape = boost::make_shared<ShapeObject>();
    shape->OType.Set(_DB_Specs_::e_Point);
    shape->Name.Set(std::wstring(L"P1"));
    shape->CodeName.Set(std::wstring(L"Tree"));
    shape->Layer.Set(layers->front().ID.Value);
    CoordObject c;
    c.R1.Set(47.0);
    c.R2.Set(19.0);
    c.R3.Set(100.0);
    c.CoordsType.Set(_DB_Specs_::e_Survey);
    shape->Coords.Value.push_back(c);
    uuid id{};
    EXPECT_TRUE(MapAccess::ExecuteMapCommand(factory->GetShapeCommands()->AddShape_CurMap(shape, &id)));
    return ToGuid(id);
  }
};

// The commands find the shown point in the list and step one place, joining the ends: in {1, 2,
// 3}, next from 3 is 1 and previous from 1 is 3. With a single point both lead back to it.
TEST_F(PointCommands, NextAndPreviousWrapAroundThePointList) {
  struct Case {
    std::vector<unsigned char> list;
    unsigned char shown;
    unsigned char next;
    unsigned char previous;
  };
  const Case cases[] = {
      {{1}, 1, 1, 1},
      {{1, 2, 3}, 2, 3, 1},
      {{1, 2, 3}, 3, 1, 2},
      {{1, 2, 3}, 1, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.shown));
    models_.points.clear();
    for (unsigned char n : c.list) models_.points.push_back(Id(n));
    models_.editPoint = Id(c.shown);
    services_.switches.clear();
    Run(new Commands::NextPoint());
    EXPECT_EQ(models_.editPoint, Id(c.next));
    // NextPoint has moved the shown point, so it is put back before stepping the other way from
    // the same start.
    models_.editPoint = Id(c.shown);
    Run(new Commands::PreviousPoint());
    EXPECT_EQ(models_.editPoint, Id(c.previous));
    ASSERT_EQ(services_.switches.size(), 2u);
    EXPECT_EQ(services_.switches[0].screenId, Commands::kEditPointScreenId);
  }

  // An empty list, or one that does not hold the shown point: nothing happens.
  services_.switches.clear();
  // The list still holds 1, 2, 3 from the last case, so 9 is a point it does not contain; the
  // clear further down gives the empty list.
  models_.editPoint = Id(9);
  Run(new Commands::NextPoint());
  models_.points.clear();
  Run(new Commands::PreviousPoint());
  EXPECT_EQ(models_.editPoint, Id(9));
  EXPECT_TRUE(services_.switches.empty());
}

TEST_F(PointCommands, SurveyAgainGuardsAndTheRunningSurvey) {
  survey_.type = 4;
  Run(new Commands::SurveyAgain());
  EXPECT_TRUE(survey_.again.empty());
  EXPECT_TRUE(services_.boxes.empty());

  // With type 1 and a survey under way the user gets a message, and the survey is neither stopped
  // nor replaced.
  survey_.type = 1;
  survey_.started = true;
  Run(new Commands::SurveyAgain());
  ASSERT_EQ(services_.boxes.size(), 1u);
  EXPECT_EQ(services_.boxes[0].text, "Please finish previous action in Action Screen, then return to Survey Again");
  EXPECT_TRUE(survey_.again.empty());
  EXPECT_EQ(survey_.stops, 0);
  EXPECT_TRUE(services_.switches.empty());
}

TEST_F(PointCommands, SurveyAgainOpensThePointsMapAndFillsTheNextSurvey) {
  const GUID point = MapWithPoint();
  // Makes a different map current, so that finding "Site" current after the run shows that the
  // command changed to the point's own map.
  ASSERT_TRUE(Commands::AddStoredMap(L"Other", L"O"));  // now current
  lookups_.mapOfObject = L"Site";
  models_.editPoint = point;
  survey_.keys.name = "Stng/Common/Survey/PointSurvey/Name";
  survey_.keys.codeName = "Stng/Common/Survey/PointSurvey/CodeName";
  Commands::SetSettingText("Stng/Survey/Actions/ActionType", L"PointDraw");

  Run(new Commands::SurveyAgain());
  EXPECT_EQ(survey_.again, std::vector<GUID>{point});
  EXPECT_EQ(survey_.stops, 1);
  EXPECT_EQ(models_.currentMapName, L"Site");
  EXPECT_EQ(models_.actionScreenClears, 1);
  EXPECT_EQ(Commands::GetSettingText("Stng/Survey/Actions/ActionType"), L"PointSurvey");
  EXPECT_EQ(Commands::GetSettingText(survey_.keys.name), L"P1");
  EXPECT_EQ(lookups_.written, std::vector<std::wstring>{L"P1"});
  ASSERT_EQ(services_.switches.size(), 1u);
  EXPECT_EQ(services_.switches[0].screenId, Commands::kActionScreenId);

  // A point the map does not hold: the read fails with its message.
  models_.editPoint = Id(42);
  Run(new Commands::SurveyAgain());
  ASSERT_EQ(services_.boxes.size(), 1u);
  EXPECT_EQ(services_.boxes[0].text, "Can't GetObjectInfo from database");

  // A point survey that refuses the point: nothing else happens.
  survey_.acceptAgain = false;
  Run(new Commands::SurveyAgain());
  // Three runs have been made by now but two stops are counted: the refused one leaves the survey
  // alone.
  EXPECT_EQ(survey_.stops, 2);
}

TEST_F(PointCommands, MapControllerActionAsksFirst) {
  controller_.drawingStarted = true;
  SmartPtr::SharedPtr<Commands::MapControllerAction> cancel(
      new Commands::MapControllerAction(3, "Do you want to Cancel Draw?"));
  Run(new Commands::CommandWithHandler([cancel] { cancel->Do(); }));
  ASSERT_EQ(services_.questions.size(), 1u);
  EXPECT_EQ(services_.questions[0].text, "Do you want to Cancel Draw?");
  // Answering no must leave the drawing and the screen alone. The recorded question keeps both
  // commands, so the same one can be answered yes afterwards.
  services_.questions[0].no->Do();
  kit_.Idle();
  EXPECT_TRUE(controller_.calls.empty());
  EXPECT_TRUE(services_.switches.empty());

  services_.questions[0].yes->Do();
  kit_.Idle();
  EXPECT_EQ(controller_.calls, std::vector<std::string>{"cancel"});
  ASSERT_EQ(services_.switches.size(), 1u);
  EXPECT_EQ(services_.switches[0].screenId, Commands::kMapScreenId);

  // OnConfirmed is called directly, skipping the question, so the question count stays at one for
  // the last check. Action 3 gave "cancel" above; 1 gives "end0" and 2 gives "end1".
  for (int action : {1, 2}) {
    SmartPtr::SharedPtr<Commands::MapControllerAction> end(new Commands::MapControllerAction(action, "?"));
    end->OnConfirmed();
  }
  EXPECT_EQ(controller_.calls, (std::vector<std::string>{"cancel", "end0", "end1"}));

  // Without a started figure the button does nothing.
  controller_.drawingStarted = false;
  Run(new Commands::MapControllerAction(1, "?"));
  EXPECT_EQ(services_.questions.size(), 1u);
}

TEST_F(PointCommands, RelativePointCopiesTheModelIntoTheDrawingsBlock) {
  controller_.drawingStarted = true;
  controller_.record->proposed = L"P12";
  // Opening the screen fills the relative point model from the drawing: the proposed name P12 is
  // taken over and the last point becomes the origin.
  Run(new Commands::SwitchToAddRelativePointScreen());
  EXPECT_EQ(models_.relative.pointName, L"P12");
  EXPECT_TRUE(models_.relative.originIsLastPoint);
  EXPECT_FALSE(models_.relative.originIsSelectedObject);
  EXPECT_EQ(services_.switches.back().screenId, Commands::kAddRelativePointScreenId);

  Commands::SetSettingText("Stng/Common/Survey/PointSurvey/CodeName", L"Fence");
  models_.relative.pointName = L"R1";
  models_.relative.comment = L"gate";
  // The block names the setting that holds the code, not the code itself, which is why GetCodeName
  // returns "Fence", the text stored under that id.
  models_.relative.block.codeSetting = "Stng/Common/Survey/PointSurvey/CodeName";
  models_.relative.block.attributeNames = {L"height"};
  models_.relative.block.attributeValues = {L"2"};
  CoordPoint point;
  point.SetX(10).SetY(20).SetZ(30);
  Run(new Commands::AddRelativePointCommand(point));
  EXPECT_EQ(controller_.record->pointName, L"R1");
  // The record holds its setting through the survey interface, so the cast proves which class the
  // command works on. The getters below need the null check first.
  auto* setting = dynamic_cast<Commands::DrawPolyPointValues*>(controller_.record->setting.get());
  ASSERT_NE(setting, nullptr);
  EXPECT_EQ(setting->GetPointName(), L"R1");
  EXPECT_EQ(setting->GetComment(), L"gate");
  EXPECT_EQ(setting->GetCodeName(), L"Fence");
  EXPECT_EQ(setting->GetSymbol(), L'1');  // no symbol setting: "1"
  EXPECT_EQ(setting->GetAttributeValues(), std::vector<std::wstring>{L"2"});
  ASSERT_EQ(controller_.added.size(), 1u);
  EXPECT_EQ(controller_.added[0].GetY(), 20);
}

TEST_F(PointCommands, ABlockOfAnotherSurveyIsReportedAndNoPointIsAdded) {
  // Implements the whole survey interface but is not the class the command works with, so the type
  // alone must cause the rejection.
  struct Foreign : SURVEY::ISurveySetting {
    std::wstring GetPointName() override { return L""; }
    GUID GetLayerId() override { return GUID{}; }
    GUID GetCoordinateSystemId() override { return GUID{}; }
    std::wstring GetComment() override { return L""; }
    std::wstring GetCodeName() override { return L""; }
    int GetCodeNumber() override { return 0; }
    std::wstring GetCodeCategory() override { return L""; }
    std::wstring GetCodeDescription() override { return L""; }
    wchar_t GetSymbol() override { return L'1'; }
    std::vector<std::wstring> GetAttributeNames() override { return {}; }
    std::vector<std::wstring> GetAttributeValues() override { return {}; }
    std::wstring GetParcelName() override { return L""; }
    GUID GetShapeLayerId() override { return GUID{}; }
    int GetAverageTime() override { return 0; }
    double GetDeltaDistance() override { return 0; }
    void GetAntennaInfo(std::wstring&, double&, int&) override {}
  };
  controller_.record->setting = std::make_shared<Foreign>();
  Run(new Commands::AddRelativePointCommand(CoordPoint()));
  EXPECT_TRUE(controller_.added.empty());
  // The command base reports it on the message screen.
  ASSERT_FALSE(services_.switches.empty());
  EXPECT_EQ(services_.switches.back().screenId, Commands::kMessageScreenId);
  auto* message = dynamic_cast<Commands::MessageParameters*>(services_.switches.back().args.get());
  ASSERT_NE(message, nullptr);
  EXPECT_NE(message->message.ToUtf8().find("Unknown SurveySetting class"), std::string::npos);
}

TEST_F(PointCommands, AddPointTakesItsSourceAndRestoresTheActionType) {
  Commands::SetSettingText("Stng/Survey/Actions/ActionType", L"StakeOut");
  Commands::SetSettingText("Stng/Maps/Point/GetPoint", L"FromList");
  Run(new Commands::AddPointCommand());  // no selected object
  ASSERT_EQ(controller_.added.size(), 1u);
  EXPECT_EQ(controller_.added[0].GetX(), CoordPoint().GetX());
  EXPECT_EQ(Commands::GetSettingText("Stng/Survey/Actions/ActionType"), L"StakeOut");

  models_.cursor.SetX(5).SetY(6).SetZ(7);
  models_.typedIn.SetX(8).SetY(9).SetZ(10);
  lookups_.pointFound = true;
  lookups_.listed.SetX(1).SetY(2).SetZ(3);
  // The X values differ between the sources (1 from the list, 8 typed in, 5 from the cursor), so X
  // alone tells which one the command used.
  const std::pair<const wchar_t*, double> sources[] = {{L"FromList", 1}, {L"TypeIN", 8}, {L"FromCurMap", 5}};
  for (const auto& source : sources) {
    Commands::SetSettingText("Stng/Maps/Point/GetPoint", source.first);
    Run(new Commands::AddPointCommand());
    EXPECT_EQ(controller_.added.back().GetX(), source.second);
  }
}

// A handed-in source replaces the chosen one for that command only; one that has no position adds
// nothing. Either way the action type comes back.
TEST_F(PointCommands, AddPointFromAHandedInSourceLeavesTheChosenSourceAlone) {
  Commands::SetSettingText("Stng/Survey/Actions/ActionType", L"StakeOut");
  Commands::SetSettingText("Stng/Maps/Point/GetPoint", L"FromCurMap");
  models_.cursor.SetX(5).SetY(6).SetZ(7);
  // Filled from inside the source, where the temporary action type can be seen: it is PointDraw
  // there and StakeOut again once the command has ended.
  std::wstring typeDuringSource;
  Run(new Commands::AddPointCommand([&typeDuringSource](CoordPoint& position) {
    typeDuringSource = Commands::GetSettingText("Stng/Survey/Actions/ActionType");
    position.SetX(47.5).SetY(19.25).SetZ(110);
    return true;
  }));
  ASSERT_EQ(controller_.added.size(), 1u);
  EXPECT_EQ(controller_.added[0].GetX(), 47.5);
  EXPECT_EQ(controller_.added[0].GetZ(), 110);
  EXPECT_EQ(typeDuringSource, L"PointDraw");
  EXPECT_EQ(Commands::GetSettingText("Stng/Maps/Point/GetPoint"), L"FromCurMap");
  EXPECT_EQ(Commands::GetSettingText("Stng/Survey/Actions/ActionType"), L"StakeOut");

  Run(new Commands::AddPointCommand([](CoordPoint&) { return false; }));
  EXPECT_EQ(controller_.added.size(), 1u) << "a source without a position adds nothing";
  EXPECT_EQ(Commands::GetSettingText("Stng/Survey/Actions/ActionType"), L"StakeOut");
}

TEST_F(PointCommands, PlayAndDeleteAResourceOfAPoint) {
  const GUID point = MapWithPoint();
  ResourceObject resource;
  const std::wstring path = Path("data/Maps/Site/$Media/note.wav");
  resource.Path.Set(path);
  resource.ObjID.Set(ToUuid(point));
  resource.OType.Set(_DB_Specs_::e_Media);
  // The command is kept after it has run because its events carry the id of the new resource.
  auto add = MapAccess::GetMapCommandFactory()->GetResourceCommands()->AddResource_CurMap(resource);
  ASSERT_TRUE(MapAccess::ExecuteMapCommand(add));
  ASSERT_FALSE(add->GetEvents().empty());
  const GUID id = ToGuid(add->GetEvents().at(0)->GetObjectID());

  auto* play = new Commands::PlaySoundResource(10);
  play->resourceId = id;
  Run(play);
  EXPECT_EQ(playback_.played, std::vector<std::wstring>{path});

  SmartPtr::SharedPtr<Commands::DeleteResource> remove(new Commands::DeleteResource(10, "Do you really want to delete?"));
  remove->resourceId = id;
  remove->OnConfirmed();
  ResourceObject gone;
  EXPECT_FALSE(Commands::ReadResource(id, gone));

  // A resource that cannot be read plays nothing.
  play = new Commands::PlaySoundResource(10);
  play->resourceId = id;
  Run(play);
  EXPECT_EQ(playback_.played.size(), 1u);
}

}  // namespace
}  // namespace MapCommandsTest

#include "Commands/MapCommands/MapLookupsAdapter.h"
#include "Core/Maps/MapCommandQueries.h"
#include "Survey/SurveyManager.h"

namespace MapCommandsTest {
namespace {

// Runs the real lookups on a stored map. The point's map is found by the point's id while "Other"
// is current, and an unknown id gives an empty name.
TEST_F(PointCommands, TheRealLookupsFindThePointsMapAndCoordinates) {
  const GUID point = MapWithPoint();
  ASSERT_TRUE(Commands::AddStoredMap(L"Other", L"O"));
  Commands::MapLookupsAdapter lookups;
  Core::MapCommandQueries queries;
  // The queries are a local object passed by address, so they are taken out again with null before
  // the test ends; otherwise the pointer would dangle.
  Core::SetMapQueries(&queries);
  EXPECT_EQ(lookups.GetMapNameOfObject(point), L"Site");
  EXPECT_EQ(lookups.GetMapNameOfObject(GUID{7, 7, 7, {7}}), L"");
  // The program's map queries read the current map's points.
  ASSERT_TRUE(Commands::ChooseCurrentMapByName(L"Site"));
  CoordPoint coordinates;
  ASSERT_TRUE(lookups.LoadPointCoordinates(point, coordinates));
  EXPECT_DOUBLE_EQ(coordinates.GetX(), 47.0);
  Core::SetMapQueries(nullptr);

  ShapeObject shape;
  boost::shared_ptr<std::vector<LayerObject>> layers;
  ASSERT_TRUE(MapAccess::ExecuteMapCommand(
      MapAccess::GetMapCommandFactory()->GetLayerCommands()->ReadLayerSet_CurMap(&layers)));
  // The fourth layer is used next, so at least four must exist. Its zero-based index, 3, is what
  // the survey's layer property must end up holding.
  ASSERT_GE(layers->size(), 4u);
  shape.Layer.Set((*layers)[3].ID.Value);
  SURVEY::SurveyManager survey;  // the survey's layer the point's layer goes to
  Settings::TModelProperty<int>& surveyLayer = survey.GetCurrentLayerIndexProperty();
  shape.CodeDescription.Set(std::wstring(L"oak"));
  shape.InfoNames.Set(std::vector<std::wstring>{L"height"});
  shape.InfoValues.Set(std::vector<std::wstring>{L"12"});
  SURVEY::SurveySettingKeys keys;
  SURVEY::FillSettingKeys(keys, "Stng/Common/Survey/PointSurvey/");
  lookups.WritePointProperties(keys, shape);
  EXPECT_EQ(Commands::GetSettingText(keys.codeDescription), L"oak");
  ASSERT_FALSE(keys.attributeValues.empty());
  EXPECT_EQ(Commands::GetSettingText(keys.attributeValues[0]), L"12");
  EXPECT_EQ(surveyLayer.GetValue(), 3) << "the point's own layer";
  // A layer the map does not have leaves the survey's layer alone.
  shape.Layer.Set(boost::uuids::uuid{{9, 9, 9}});
  lookups.WritePointProperties(keys, shape);
  EXPECT_EQ(surveyLayer.GetValue(), 3);
}

}  // namespace
}  // namespace MapCommandsTest
