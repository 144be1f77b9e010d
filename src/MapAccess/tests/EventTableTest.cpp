// Every command of the event table, of both implementations, runs over a real map and records
// exactly the events of its rows, in order, with the identifiers the rows name.

#include <functional>
#include <map>

#include <boost/uuid/random_generator.hpp>
#include <gtest/gtest.h>

#include "CurrentMapFixture.h"
#include "MapAccess/DatabaseEventTable.h"

namespace {

using namespace MapAccessTest;

// What one run recorded and what the table's sources stand for in it.
struct Outcome {
  // Starts false, so a command name that no branch of RunScenario handles fails in Expect at once
  // instead of passing with nothing run.
  bool result = false;
  DatabaseEvents events;
  // Filled by the scenario, one entry for each source its rows name. Expect reads it with at(), so
  // a source left out throws instead of comparing with a nil identifier.
  std::map<EventSource, uuid> ids;
  // Stands in for kShapesOwnType, which a row uses when the event's type depends on the shape the
  // scenario worked on.
  int shapeType = 0;
  int eachParentType = 0;
};

struct TableCommand {
  std::string command;
  CommandSide side;
};

class EventTableTest : public CurrentMapTest, public ::testing::WithParamInterface<TableCommand> {
 protected:
  bool OnDomainSide() const override { return GetParam().side == CommandSide::Domain; }
  Outcome RunScenario(const std::string& command);

  // Walks the table rows and the recorded events in step, so an extra, absent or reordered event
  // fails.
  void Expect(const std::string& command, CommandSide side) {
    SCOPED_TRACE(command);
    const Outcome outcome = RunScenario(command);
    EXPECT_TRUE(outcome.result);
    const auto rows = EventRowsOf(command, side);
    ASSERT_FALSE(rows.empty());
    // Must be an ASSERT: the loop indexes the events by row number and would run past the end if
    // fewer were recorded.
    ASSERT_EQ(rows.size(), outcome.events.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const DatabaseEventRow& row = rows[i];
      const IDatabaseEvent& event = *outcome.events[i];
      EXPECT_EQ(row.eventType, event.GetEventType());
      EXPECT_EQ(row.objectType == kShapesOwnType ? outcome.shapeType : row.objectType, event.GetObjectType());
      // A row for each parent can't fix the parent's type in advance, so it comes from the
      // scenario: e_Polyline where the point was linked to one.
      const int parentType = row.parentId == EventSource::EachParent ? outcome.eachParentType : row.parentType;
      EXPECT_EQ(parentType, event.GetParentType());
      const uuid parent = row.parentId == EventSource::None ? uuid{} : outcome.ids.at(row.parentId);
      EXPECT_EQ(parent, event.GetParentID());
      // A row without an object source demands an empty list, not a list holding a nil identifier.
      if (row.objectIds == EventSource::None) {
        EXPECT_TRUE(event.GetObjectIDs().empty());
      } else {
        ASSERT_EQ(1u, event.GetObjectIDs().size());
        const uuid expected = outcome.ids.at(row.objectIds);
        EXPECT_EQ(expected, event.GetObjectID());
        // Without this, an identifier the command never filled in would match an event that
        // carries a nil one.
        EXPECT_FALSE(expected.is_nil());
      }
    }
  }
};

// Preparation goes through Run, the fixture's helpers or EventsOf directly, and its events stay
// out of the outcome. Only the command under test goes through the lower-case run.
Outcome EventTableTest::RunScenario(const std::string& command) {
  Outcome o;
  // Taken before the scenario's own commands and not refreshed, so it names the map that was
  // current at the start even if a command adds, chooses or deletes one.
  o.ids[EventSource::CurrentMap] = CurrentMapId();
  auto* shapes = factory->GetShapeCommands();
  // Each call replaces both the events and the result, so a scenario calls it once.
  auto run = [&o, this](const MapCommandPtr& c) { o.events = EventsOf(c, &o.result); };
  const uuid point = AddShape(_DB_Specs_::e_Point, L"P", 1);
  const uuid polyline = AddShape(_DB_Specs_::e_Polyline, L"L");
  o.shapeType = _DB_Specs_::e_Point;
  // Default for commands that act on the point; branches working on another object overwrite it.
  o.ids[EventSource::TheObject] = point;

  if (command == "AddMapCommand") {
    run(factory->GetMapCommands()->AddMap(L"Second", L"2"));
  } else if (command == "AddMapStyleCommand_CurMap") {
    auto style = boost::make_shared<MapStyleObject>();
    style->Name.Set(L"Bold");
    run(factory->GetMapStyleCommands()->AddMapStyle_CurMap(style));
  } else if (command == "AddShapeCommand_CurMap") {
    auto shape = NewShape(_DB_Specs_::e_Parcel, L"Area");
    uuid id{};
    run(shapes->AddShape_CurMap(shape, &id));
    o.shapeType = _DB_Specs_::e_Parcel;
    // Copied only after run, because the identifier is still nil when the command is built.
    o.ids[EventSource::TheObject] = id;
  } else if (command == "AddCoordCommand_CurMap") {
    // As the survey's store does, the caller gives the coordinate its identifier.
    CoordObject c;
    c.ID.Set(boost::uuids::random_generator()());
    c.GeomObjID.Set(point);
    c.R1.Set(1.0);
    run(factory->GetCoordCommands()->AddCoord_CurMap(&c));
    // Checks that the caller's identifier was kept. The empty() test avoids indexing an empty list
    // when the command records nothing; the nil value then fails the comparison.
    EXPECT_EQ(c.ID.Value, o.events.empty() ? uuid{} : o.events[0]->GetObjectID());
    o.ids[EventSource::CoordinateShape] = point;
    o.ids[EventSource::FromStore] = o.events.empty() ? uuid{} : o.events[0]->GetObjectID();
    o.ids[EventSource::TheObject] = o.ids[EventSource::FromStore];
    EXPECT_EQ(2, MapsDbTest::FileLook(SiteFile()).Int("SELECT COUNT(*) FROM Coords"));  // the point's and this one
  } else if (command == "AddCoordSysCommand_CurMap") {
    auto system = boost::make_shared<CoordSysObject>();
    system->Name.Set(L"Test grid");
    system->Sys.Set(L"CSG_TEST");
    system->CoordSysType.Set(_DB_Specs_::GRID);
    system->Transform.Set(L"<script/>");
    uuid id{};
    run(factory->GetCoordSysCommands()->AddCoordSys_CurMap(system, &id));
    o.ids[EventSource::FromStore] = id;
    o.ids[EventSource::TheObject] = id;
  } else if (command == "AddResourceCommand_CurMap") {
    ResourceObject resource;
    resource.Path.Set((temp.Path() / "photo.jpg").wstring());
    resource.ObjID.Set(point);
    resource.OType.Set(_DB_Specs_::e_Picture);
    run(factory->GetResourceCommands()->AddResource_CurMap(resource));
    o.ids[EventSource::ResourceOwner] = point;
    // The scenario sets no identifier on the resource, so it is learnt from the first event.
    o.ids[EventSource::FromStore] = o.events.empty() ? uuid{} : o.events[0]->GetObjectID();
  } else if (command == "LinkPointToTheEndOfPolyShapeCommand_CurMap") {
    run(shapes->LinkPointToTheEndOfPolyShape_CurMap(point, polyline));
    o.ids[EventSource::PolyShape] = polyline;
  } else if (command == "UpdateShapeCommand" || command == "DeleteShapeCommand") {
    // The link gives the point a parent; without it there would be no polyline to report for the
    // EachParent rows.
    Link(point, polyline);
    auto change = boost::make_shared<ShapeObject>();
    // Load marks the field as already stored and Set marks it as a change, so the name is what
    // this record alters.
    change->ID.Load(point);
    change->OType.Load(_DB_Specs_::e_Point);  // the event takes the type the record carries
    change->Name.Set(L"Renamed");
    run(command == "UpdateShapeCommand" ? shapes->UpdateShape(change, true, true, true) : shapes->DeleteShape(point));
    o.ids[EventSource::EachParent] = polyline;
    o.eachParentType = _DB_Specs_::e_Polyline;
  } else if (command == "UpdateShapeExCommand_CurMap") {
    auto change = boost::make_shared<ShapeObject>();
    change->ID.Load(point);
    change->OType.Load(_DB_Specs_::e_Point);
    change->CodeName.Set(L"Tree");
    run(shapes->UpdateShape_CurMap(change, true, false, false));
  } else if (command == "UpdateLayerCommand_CurMap") {
    LayerObject layer;
    layer.ID.Load(layer0);
    layer.State.Set(false);
    run(factory->GetLayerCommands()->UpdateLayer_CurMap(layer));
    o.ids[EventSource::TheObject] = layer0;
  } else if (command == "UpdateMapStyleCommand_CurMap") {
    boost::shared_ptr<std::vector<LayerObject>> layers;
    Run(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers));
    auto style = boost::make_shared<MapStyleObject>();
    // The style is taken from the first layer, so that same layer is the one expected as
    // LayerOfStyle.
    style->ID.Load(layers->front().StyleID.Value);
    style->LineWidth.Set(4);
    run(factory->GetMapStyleCommands()->UpdateMapStyle_CurMap(style));
    o.ids[EventSource::TheObject] = style->ID.Value;
    o.ids[EventSource::LayerOfStyle] = layers->front().ID.Value;
  } else if (command == "UpdateCoordCommand_CurMap") {
    boost::shared_ptr<std::vector<CoordObject>> coords;
    Run(factory->GetCoordCommands()->ReadCoordList_CurMap(&coords, ToGuid(point)));
    CoordObject c;
    c.ID.Load(coords->front().ID.Value);
    c.R3.Set(555.0);
    run(factory->GetCoordCommands()->UpdateCoord_CurMap(&c));
    o.ids[EventSource::TheObject] = c.ID.Value;
    o.ids[EventSource::CoordinateShape] = point;
  } else if (command == "RenameMapCommand") {
    Run(factory->GetMapCommands()->AddMap(L"Second", L"2"));
    run(factory->GetMapCommands()->RenameMap(L"Site", L"Site B", L"SB"));
  } else if (command == "ChooseCurMapByPointCommand") {
    Run(factory->GetMapCommands()->AddMap(L"Second", L"2"));
    run(factory->GetCurMapCommands()->ChooseCurMapByPoint(ToGuid(point)));
    // The point was created before the second map, so choosing by it must lead back to the first.
    EXPECT_EQ(L"Site", CurrentMap()->Name.Value);
  } else if (command == "ChooseCurMapByNameCommand") {
    Run(factory->GetMapCommands()->AddMap(L"Second", L"2"));
    run(factory->GetCurMapCommands()->ChooseCurMapByName(L"Site"));
  } else if (command == "SetMapCoordSysCommand_CurMap") {
    boost::shared_ptr<std::vector<CoordSysObject>> systems;
    Run(factory->GetCoordSysCommands()->GetGlobalCoordSysList(&systems));
    run(factory->GetCoordSysCommands()->SetMapCoordSys_CurMap(ToGuid(systems->front().ID.Value)));
  } else if (command == "AttachPendingResourcesCommand") {
    Run(factory->GetResourceCommands()->AddPendingResource((temp.Path() / "a.jpg").wstring(), 9, 0));
    run(factory->GetResourceCommands()->AttachPendingResources(ToGuid(point), true));
  } else if (command == "DeleteResourceCommand_CurMap") {
    ResourceObject resource;
    resource.Path.Set((temp.Path() / "v.wav").wstring());
    resource.ObjID.Set(point);
    resource.OType.Set(_DB_Specs_::e_Media);
    // The adding events go to a local list, leaving the outcome with those of the deletion alone.
    // at(0) throws if none was recorded.
    const auto added = EventsOf(factory->GetResourceCommands()->AddResource_CurMap(resource));
    const uuid id = added.at(0)->GetObjectID();
    run(factory->GetResourceCommands()->DeleteResource(ToGuid(id)));
    o.ids[EventSource::TheObject] = id;
  } else if (command == "DeleteMapCommand") {
    Run(factory->GetMapCommands()->AddMap(L"Second", L"2"));
    run(factory->GetMapCommands()->DeleteMap(L"Site"));
  } else if (command == "DeleteContentsOfLayersCommand_CurMap") {
    run(factory->GetLayerCommands()->DeleteContentsOfLayers_CurMap({ToGuid(layer0)}));
  } else if (command == "DeleteCoordSysCommand") {
    // No step here adds a system of this name, yet Expect still requires a true result and the
    // events of the rows.
    run(factory->GetCoordSysCommands()->DeleteCoordSys(L"CSG_NOTHING", L"", L"", L""));
  }
  return o;
}

// Drops repeats by looking only at the last name kept, so a command's rows must be adjacent within
// their side. Rows A, A, B give A, B, but A, B, A would give A twice and so two tests of one name.
std::vector<TableCommand> CommandsOf(CommandSide side) {
  std::vector<TableCommand> commands;
  for (const DatabaseEventRow& row : DatabaseEventTable()) {
    if (row.side == side && (commands.empty() || commands.back().command != row.command)) {
      commands.push_back({row.command, side});
    }
  }
  return commands;
}

using EventTableRowTest = EventTableTest;

TEST_P(EventTableRowTest, RecordsTheEventsOfItsRows) { Expect(GetParam().command, GetParam().side); }

// GoogleTest accepts only letters, digits and underscores here and needs each name to be unique
// within an instantiation. The same command on both sides is told apart by the SqlStore or Domain
// prefix.
std::string NameOf(const ::testing::TestParamInfo<TableCommand>& info) { return info.param.command; }

INSTANTIATE_TEST_SUITE_P(SqlStore, EventTableRowTest, ::testing::ValuesIn(CommandsOf(CommandSide::SqlStore)), NameOf);
INSTANTIATE_TEST_SUITE_P(Domain, EventTableRowTest, ::testing::ValuesIn(CommandsOf(CommandSide::Domain)), NameOf);

// The parameterised tests draw their list from the table, so a command lost from it would simply
// not be tested; the fixed counts catch that. A new command needs its count raised here and a
// branch in RunScenario.
TEST(EventTableDataTest, EveryCommandHasItsRows) {
  EXPECT_EQ(22u, CommandsOf(CommandSide::SqlStore).size());
  EXPECT_EQ(18u, CommandsOf(CommandSide::Domain).size());
}

}  // namespace
