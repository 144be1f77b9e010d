// The map following database writes without a reload, and the cases where it must reload.

#include "MapLoadingFixture.h"

#include <cmath>

#include "MapAccess/DatabaseEvent.h"
#include "MapControl/Loading/ShapeBuilders.h"

namespace {

using MapControlTest::MapLoadingTest;
using namespace _MapAnticorruptionLayer_;

// Starts each test with the layers made and no shapes on the map. Tests write to the store in two
// ways: after Apply the map is expected to have followed the write already, while after Run the
// test builds the event itself and passes it to Handle. The reload counter then tells whether the
// map followed the event or asked for a full load.
class DatabaseEventHandlersTest : public MapLoadingTest {
 protected:
  // Only the layers are filled here, so a test can still write its shapes to the store before
  // LoadAll reads them.
  void SetUp() override {
    MapLoadingTest::SetUp();
    adapter.LoadAndFillLayers();
  }
  // The shapes are read on the loader thread but created on the calling one. A failed ASSERT here
  // leaves only this helper, not the test that called it.
  void LoadAll() {
    LoadOnLoaderThread();
    ASSERT_EQ(MapControl::MapLoadOutcome::Kind::ShapesWereLoaded, LastOutcome().kind) << LastOutcome().errorText;
    adapter.FillMapControlByShapes();
  }
  void Handle(const DatabaseEvent& event) { MapControl::HandleDatabaseEvent(event, gate, Target()); }
  static DatabaseEvent Event(int kind, int type, const uuid& id) {
    DatabaseEvent event(kind);
    event.SetObjectType(type);
    // A nil identifier gives an event that names no object at all, not one that names a nil
    // object.
    if (!id.is_nil()) event.AddObjectID(id);
    return event;
  }
};

// Each row gives an event's kind, object type and parent type, and whether a handler is expected.
// The parent decides in the rows of kind 1 and type 4: under a trajectory (15) the event is
// handled, under a polyline (5) it is not. No identifiers are added, so the choice has to work
// without them.
TEST_F(DatabaseEventHandlersTest, SelectionFollowsKindObjectAndParentType) {
  struct Case {
    int kind, type, parent;
    bool handled;
  };
  const Case cases[] = {
      {1, 1, 0, true},  {1, 5, 0, true},  {1, 6, 0, true},  {1, 15, 0, true}, {2, 2, 0, true},
      {1, 4, 15, true}, {1, 4, 5, false}, {2, 5, 0, true},  {2, 6, 0, true},  {2, 15, 0, true},
      {2, 18, 0, true}, {3, 9, 0, true},  {4, 0, 0, true},  {2, 1, 0, false}, {1, 2, 0, false},
      {5, 1, 0, false},
  };
  for (const Case& c : cases) {
    DatabaseEvent event(c.kind);
    event.SetObjectType(c.type).SetParent(c.parent, uuid{});
    EXPECT_EQ(c.handled, static_cast<bool>(MapControl::SelectDatabaseEventHandler(event)))
        << c.kind << "/" << c.type << "/" << c.parent;
  }
}

TEST_F(DatabaseEventHandlersTest, AnAddedPointAppearsOnceInItsLayer) {
  LoadAll();
  uuid id{};
  Apply(factory->GetShapeCommands()->AddShape_CurMap(PointAt(L"New", 47.5), &id));
  // A zero counter shows that the point came from the event itself and not from a reload.
  EXPECT_EQ(0, reload.load());
  ASSERT_NE(nullptr, Find(id));
  EXPECT_EQ(VectorLayers().GetLayer(0), Find(id)->GetLayer());
}

TEST_F(DatabaseEventHandlersTest, AnAddedPointThatCannotBePlacedRaisesInvalidCoordinateWithoutAReload) {
  LoadAll();
  auto unplaceable = PointAt(L"N", 47.5);
  auto unplaceableCoords = unplaceable->Coords.GetValue();
  // A base-station coordinate is neither survey nor target, so the point has nothing to be placed
  // by, although its numbers are good.
  unplaceableCoords[0].CoordsType.Set(_DB_Specs_::e_BaseStation);
  unplaceable->Coords.Set(unplaceableCoords);
  uuid id{};
  try {
    Apply(factory->GetShapeCommands()->AddShape_CurMap(unplaceable, &id));
    // Reached only when nothing was thrown; without it the test would pass in silence.
    ADD_FAILURE() << "an added point without a usable coordinate is an error";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ("Invalid coordinate", error.what());
  }
  EXPECT_EQ(0, reload.load()) << "a reload would leave it out just the same";
  EXPECT_EQ(nullptr, Find(id));
}

TEST_F(DatabaseEventHandlersTest, AShapeChangeMovesThePointInPlace) {
  const uuid id = AddPointAt(L"A", 47.0);
  LoadAll();
  const Cartavel::PointD before = PositionOf(id);
  boost::shared_ptr<ShapeObject> point;
  // The record is read back whole and only its coordinate is changed, from latitude 47.0 to 47.25,
  // so the update writes a complete point.
  ASSERT_TRUE(Run(factory->GetShapeCommands()->ReadShape(id, &point, true, true, true)));
  auto pointCoords = point->Coords.GetValue();
  pointCoords[0].R1.Set(47.25);
  point->Coords.Set(pointCoords);
  ASSERT_TRUE(Run(factory->GetShapeCommands()->UpdateShape_CurMap(point, true, false, false)));
  // The pointer is taken before the event, so that the comparison below can tell an updated shape
  // from one removed and created again.
  Cartavel::IAbstractShape* shape = Find(id);
  Handle(Event(2, _DB_Specs_::e_GeometryObject, id));
  EXPECT_EQ(0, reload.load());
  EXPECT_EQ(shape, Find(id)) << "updated, not replaced";
  EXPECT_NE(before.x + before.y, PositionOf(id).x + PositionOf(id).y);

  // The same change announced with the point type finds no handler, and an event without a handler
  // asks for a reload.
  Handle(Event(2, _DB_Specs_::e_Point, id));
  EXPECT_EQ(1, reload.load()) << "a point's own change event has no handler";
}

// Unlike the added point above, this one is already on the map with a good position when its
// coordinate becomes unusable. The error still has to reach the caller, and no reload may be asked
// for.
TEST_F(DatabaseEventHandlersTest, APointChangedToNoUsableCoordinateRaisesInvalidCoordinateWithoutAReload) {
  const uuid id = AddPointAt(L"A", 47.0);
  LoadAll();
  boost::shared_ptr<ShapeObject> point;
  ASSERT_TRUE(Run(factory->GetShapeCommands()->ReadShape(id, &point, true, true, true)));
  auto pointCoords = point->Coords.GetValue();
  pointCoords[0].CoordsType.Set(_DB_Specs_::e_BaseStation);
  point->Coords.Set(pointCoords);
  ASSERT_TRUE(Run(factory->GetShapeCommands()->UpdateShape_CurMap(point, true, false, false)));
  try {
    Handle(Event(2, _DB_Specs_::e_GeometryObject, id));
    ADD_FAILURE() << "a changed point without a usable coordinate is an error";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ("Invalid coordinate", error.what());
  }
  EXPECT_EQ(0, reload.load());
}

TEST_F(DatabaseEventHandlersTest, RemovalOfAShapeAndOfOneThatIsNotOnTheMap) {
  const uuid id = AddPointAt(L"A", 47.0);
  LoadAll();
  Apply(factory->GetShapeCommands()->DeleteShape(id));
  EXPECT_EQ(nullptr, Find(id));
  EXPECT_EQ(0, reload.load());

  // The shape is already gone, so a second removal finds nothing to remove. The map no longer
  // matches what the event says, and a reload is asked for.
  Handle(Event(3, _DB_Specs_::e_Point, id));
  EXPECT_EQ(1, reload.load());
}

TEST_F(DatabaseEventHandlersTest, LinkingStopsAtTheFirstMissingPoint) {
  const uuid a = AddPointAt(L"A", 47.0);
  const uuid line = AddShape(_DB_Specs_::e_Polyline, L"L");
  LoadAll();
  DatabaseEvent event(4);
  // An identifier that no shape in this test has, placed after a good one so that the handler has
  // already linked a point when it fails.
  uuid missing{};
  missing.data[0] = 7;
  event.AddObjectID(a).AddObjectID(missing).SetParent(_DB_Specs_::e_Polyline, line);
  Handle(event);
  // The link made before the missing point stays: the line has one vertex while the reload is
  // awaited.
  EXPECT_EQ(1u, VertexCount(line));
  EXPECT_EQ(1, reload.load());
}

TEST_F(DatabaseEventHandlersTest, ALinkWrittenThroughTheStoreExtendsTheLine) {
  const uuid a = AddPointAt(L"A", 47.0);
  const uuid b = AddPointAt(L"B", 47.1);
  const uuid line = AddShape(_DB_Specs_::e_Polyline, L"L");
  LoadAll();
  // Each link is a write of its own with its own event, so the line grows by one vertex at a time,
  // without a reload.
  Apply(factory->GetShapeCommands()->LinkPointToTheEndOfPolyShape_CurMap(a, line));
  Apply(factory->GetShapeCommands()->LinkPointToTheEndOfPolyShape_CurMap(b, line));
  EXPECT_EQ(0, reload.load());
  EXPECT_EQ(2u, VertexCount(line));
}

// The stored record keeps its identifier and changes only its type and name, but the renderer has
// separate shapes for polylines and polygons. The handler therefore has to put a new shape under
// the old identifier and link its vertices again.
TEST_F(DatabaseEventHandlersTest, ClosingAPolylineReplacesItByAPolygon) {
  const uuid a = AddPointAt(L"A", 47.0);
  const uuid b = AddPointAt(L"B", 47.1);
  const uuid c = AddPointAt(L"C", 47.2);
  const uuid line = AddShape(_DB_Specs_::e_Polyline, L"L");
  for (const uuid& p : {a, b, c}) Link(p, line);
  LoadAll();
  ASSERT_NE(nullptr, Find(line));
  // Makes sure the line starts as a polyline, or finding a polygon at the end would prove nothing.
  ASSERT_EQ(nullptr, Find(line)->AsPolygonShape());

  boost::shared_ptr<ShapeObject> record;
  ASSERT_TRUE(Run(factory->GetShapeCommands()->ReadShape(line, &record, true, true, true)));
  record->OType.Set(_DB_Specs_::e_Parcel);
  record->Name.Set(std::wstring(L"Closed"));
  ASSERT_TRUE(Run(factory->GetShapeCommands()->UpdateShape_CurMap(record, false, false, false)));
  Handle(Event(2, _DB_Specs_::e_Parcel, line));

  EXPECT_EQ(0, reload.load());
  // The shape is looked up again, because a pointer taken before the event would refer to the
  // replaced polyline.
  ASSERT_NE(nullptr, Find(line));
  Cartavel::IPolygonShape* polygon = Find(line)->AsPolygonShape();
  ASSERT_NE(nullptr, polygon);
  EXPECT_NE(nullptr, polygon->GetAreaText());
  EXPECT_EQ(4u, VertexCount(line)) << "three vertices and the closing one";
}

// A line the store has no length for is labelled as any unknown distance is.
TEST_F(DatabaseEventHandlersTest, ALineWithoutALengthIsLabelledWithTwoHyphens) {
  const uuid line = AddShape(_DB_Specs_::e_Polyline, L"L");
  LoadAll();
  boost::shared_ptr<ShapeObject> record;
  ASSERT_TRUE(Run(factory->GetShapeCommands()->ReadShape(line, &record, true, true, true)));
  // Changing one byte gives the record an identifier of its own, so it is added beside the line
  // that LoadAll already put on the map.
  record->ID.Value.data[0] ^= 0x5a;
  // NaN stands for a length that is not known; zero would be a real distance.
  record->Length.Set(std::nan(""));
  Cartavel::ILineStripShape* added = MapControl::AddShapeToMap(Manager(), *record);
  ASSERT_NE(nullptr, added);
  ASSERT_NE(nullptr, added->AsPolylineShape());
  EXPECT_STREQ(L"P = --", added->AsPolylineShape()->GetPerimeterText());
}

TEST_F(DatabaseEventHandlersTest, CoordinatesAddedToATrajectoryBecomeItsVerticesInOrder) {
  const uuid track = AddShape(_DB_Specs_::e_Trajectory, L"T");
  LoadAll();
  // Three separate writes at latitudes 47.0, 47.1 and 47.2, each with its own event. GeomObjID
  // ties the coordinate to the trajectory.
  for (int i = 0; i < 3; ++i) {
    CoordObject c;
    c.R1.Set(47.0 + 0.1 * i);
    c.R2.Set(19.0);
    c.R3.Set(100.0);
    c.CoordsType.Set(_DB_Specs_::e_Survey);
    c.GeomObjID.Set(track);
    Apply(factory->GetCoordCommands()->AddCoord_CurMap(&c));
  }
  EXPECT_EQ(0, reload.load());
  EXPECT_EQ(3u, VertexCount(track));
  // The concrete class is needed to reach the single vertices and their positions.
  auto* line = dynamic_cast<Cartavel::LineStripShape*>(Find(track));
  ASSERT_NE(nullptr, line);
  // Vertices 47.0, 47.1, 47.2 in that order: the first is nearer the second than the third.
  const auto distance = [line](std::size_t i, std::size_t j) {
    const Cartavel::PointD p = line->GetPoint(i)->GetPosition(), q = line->GetPoint(j)->GetPosition();
    return std::hypot(p.x - q.x, p.y - q.y);
  };
  // Rules out vertices that all fell on one spot. The next check compares steps of about 0.1 and
  // 0.2 degrees; with the last two vertices swapped it would be 0.2 against 0.1 and fail.
  EXPECT_GT(distance(0, 1), 0.0);
  EXPECT_LT(distance(0, 1), distance(0, 2));
}

TEST_F(DatabaseEventHandlersTest, GateDropsOrReloads) {
  const uuid id = AddPointAt(L"A", 47.0);
  LoadAll();
  // While tracking is disabled every event asks for a reload.
  gate.trackingDisabled = true;
  Handle(Event(3, _DB_Specs_::e_Point, id));
  EXPECT_EQ(1, reload.load());
  EXPECT_NE(nullptr, Find(id));

  // Inactive GUI, or a reload already pending: the event is dropped.
  gate.trackingDisabled = false;
  // The counter is still 1 from the event above, so that reload is pending. The removal is
  // dropped, and the point stays on the map.
  Handle(Event(3, _DB_Specs_::e_Point, id));
  EXPECT_NE(nullptr, Find(id));
  // Clears the pending reload, so that the inactive GUI is the only reason left for dropping the
  // next event.
  reload = 0;
  gate.guiActive = false;
  Handle(Event(3, _DB_Specs_::e_Point, id));
  EXPECT_NE(nullptr, Find(id));
  EXPECT_EQ(0, reload.load());
}

TEST_F(DatabaseEventHandlersTest, AHandlerThatThrowsReachesTheCallerWithoutAReload) {
  LoadAll();
  // The identifier must not be nil, because Event would leave a nil one out and the handlers would
  // have no object to read.
  uuid unknown{};
  unknown.data[3] = 9;
  struct Case {
    int kind, type;
    const char* text;
  };
  // Each row names an object that the store does not have. The texts differ by handler, so they
  // also show which one ran: a changed polyline reports a line strip, a changed geometry object a
  // plain shape.
  const Case cases[] = {
      {1, _DB_Specs_::e_Point, "Can't read shape"},
      {1, _DB_Specs_::e_Polyline, "Can't read shape"},
      {2, _DB_Specs_::e_Layer, "Can't read layer"},
      {2, _DB_Specs_::e_Polyline, "Can't read line strip shape from database"},
      {2, _DB_Specs_::e_GeometryObject, "Can't read shape"},
  };
  for (const Case& c : cases) {
    try {
      Handle(Event(c.kind, c.type, unknown));
      ADD_FAILURE() << c.kind << "/" << c.type << ": the failure reaches the caller";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(c.text, error.what()) << c.kind << "/" << c.type;
    }
    // The counter is not reset between rows, so a reload asked for by any earlier row would show
    // here too.
    EXPECT_EQ(0, reload.load()) << c.kind << "/" << c.type << ": the event is lost, no reload is asked";
  }
}

}  // namespace
