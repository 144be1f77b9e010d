// Shapes with their coordinates, members, resources and attributes, all-or-nothing.
#include <fstream>

#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "StoreFixture.h"
#include "Utils/Text/TextConversion.h"

namespace MapsDbTest {
namespace {

using namespace MapsDb;
namespace fs = std::filesystem;

// Fixture for tests of shapes in an open map. Point and Photo build records in memory, and Photo
// also puts a real file on disk. Rows and SecondLayer go to the map itself. The inherited map
// already holds two shapes, shapeA and shapeB, without coordinates, so counts of GeometryObjects
// start at 2 and counts of Coords at 0.
class ShapesStore : public OpenMap {
 protected:
  // Builds a record but stores nothing; the caller passes it to the map. Coordinate i lies at 47.0
  // + i in its first component, so two coordinates start with 47.0 and 48.0. Zero coordinates suit
  // a line that gets its points through set links.
  MapsDbShapeRecord Point(const std::wstring& name, int coords = 1) {
    MapsDbShapeRecord shape;
    // Resources added to the record take its ID as their owner.
    shape.NewID();
    shape.SetType(1);
    shape.SetName(name);
    shape.layer = layerId;
    for (int i = 0; i < coords; ++i) {
      MapsDbCoordRecord c;
      c.r = {47.0 + i, 8.0, 500.0};
      c.coordSysId = Wgs84GeodeticId();
      shape.AddCoordinate(c);
    }
    return shape;
  }
  // The file is really written into the map's Pictures folder, because a later test checks that
  // deleting the shape removes it from disk. Only its existence matters, not its content.
  MapsDbResourceRecord Photo(const std::string& file) {
    const fs::path path = temp.Path() / "Field" / "Pictures" / file;
    std::ofstream(path) << "jpeg";
    MapsDbResourceRecord r;
    r.SetType(ObjectType::Picture);
    r.SetStorePlace(StorePlace::FileSystem);
    r.path = Util::Utf8ToWide(path.string());
    return r;
  }
  // The table name goes into the statement as it stands, so pass a plain table name.
  long long Rows(const std::string& table) { return Count("SELECT COUNT(*) FROM " + table); }
  // EXPECT is used instead of ASSERT because a fatal GoogleTest assertion can only stand in a
  // function that returns void. If adding fails, the test goes on with whatever identifier the
  // record has.
  Guid SecondLayer() {
    MapsDbLayerRecord layer;
    layer.coordSysId = Wgs84GeodeticId();
    layer.layerNum = 2;
    EXPECT_EQ(Result::Ok, map.AddLayer(layer, true));
    return layer.ID();
  }
};

TEST_F(ShapesStore, AddStoresEverythingAndFillsTheRecordIn) {
  MapsDbShapeRecord shape = Point(L"P1", 2);
  ASSERT_EQ(Result::Ok, shape.AddInfo(L"Owner", L"Kanton"));
  // A resource takes its owner from the record when it is added to it.
  shape.NewID();
  shape.AddResource(Photo("p1.jpg"));
  ASSERT_EQ(Result::Ok, map.AddShape(shape, true));
  EXPECT_FALSE(shape.ID().IsNil());
  // Point sets no time, so a value this large shows that the record was given one on its way into
  // the store.
  EXPECT_GT(shape.CTime(), 50000.0);
  for (const auto& c : shape.coordinates) EXPECT_EQ(shape.ID(), c.geomObjId);
  // The listener hears of the resource before the shape that owns it, and of nothing else. The
  // whole vector is compared, so an extra event or another order fails the test.
  EXPECT_EQ(std::vector<std::string>(
                {"added " + shape.resources[0].ID().ToString(), "added " + shape.ID().ToString()}),
            listener.events);

  MapsDbShapeRecord back;
  ASSERT_EQ(Result::Ok, map.GetShape(back, shape.ID(), true, true, true, true));
  EXPECT_EQ(L"P1", back.Name());
  EXPECT_EQ(2u, back.coordinates.size());
  ASSERT_EQ(1u, back.info.size());
  EXPECT_EQ(L"Kanton", back.info[0].value);
  ASSERT_EQ(1u, back.resources.size());
  EXPECT_EQ(ResourceFlag::Pictures, back.resourceFlags);
  // The shape was stored without a code, and this reads back as -1, not 0.
  EXPECT_EQ(-1, back.codeId);
  EXPECT_TRUE(Consistent());
}

// With its own transaction a shape either goes in with all its rows or not at all. Inside a
// caller's transaction it has none of its own: the rows written before the failing part stay for
// the caller to keep or take back. The index hears nothing of a failed shape either way.
TEST_F(ShapesStore, AFailingPartRollsTheWholeShapeBack) {
  // One way to spoil a good record. The spoil member is a plain function pointer, so the lambdas
  // in the table must not capture anything. The last member counts the GeometryObjects rows that
  // stay behind when the caller owns the transaction.
  struct Case {
    const char* what;
    void (*spoil)(MapsDbShapeRecord&);
    int shapeRowsBeforeTheFailure;
  };
  // A shape without a layer fails before its own row is written, hence 0. A bad coordinate fails
  // after that row is written, hence 1. The third case repeats the second without a resource, so
  // that the outcome is shown not to depend on one.
  const Case cases[] = {
      {"no layer", [](MapsDbShapeRecord& s) { s.layer = Guid{}; }, 0},
      {"coordinate with NaN position", [](MapsDbShapeRecord& s) { s.coordinates[0].r[0] = std::nan(""); }, 1},
      {"coordinate with NaN position, no resource",
       [](MapsDbShapeRecord& s) {
         s.resources.clear();
         s.coordinates[0].r[0] = std::nan("");
       },
       1},
  };
  for (const Case& c : cases) {
    for (bool own : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (own ? " (own transaction)" : " (caller's transaction)"));
      MapsDbShapeRecord shape = Point(L"Bad");
      shape.NewID();
      shape.AddResource(Photo("bad.jpg"));
      c.spoil(shape);
      // Cleared on each pass, so the check for an empty list below speaks of this shape alone.
      listener.events.clear();
      if (!own) {
        ASSERT_EQ(Result::Ok, map.BeginTransaction());
      }
      EXPECT_NE(Result::Ok, map.AddShape(shape, own));
      if (!own) {
        // Committing, not rolling back, makes the rows that the failed call left behind permanent,
        // so that they can be counted below.
        ASSERT_EQ(Result::Ok, map.CommitTransaction());
      }
      // The 2 are the fixture's shapes. With its own transaction the count stays 2 in each case.
      // In the caller's transaction the missing layer also gives 2 + 0 = 2, but a NaN position
      // gives 2 + 1 = 3.
      EXPECT_EQ(2 + (own ? 0 : c.shapeRowsBeforeTheFailure), Rows("GeometryObjects"));
      // Row counts cannot be negative, so a sum of 0 means that each of the four tables is empty.
      EXPECT_EQ(0, Rows("Coords") + Rows("Resources") + Rows("ObjectSets") + Rows("GeomObjectInfo"));
      EXPECT_TRUE(listener.events.empty());
      // Takes away the row that a pass in the caller's transaction may have left, so the next pass
      // starts from 2 again. When the shape was rolled back this matches no row and still
      // succeeds.
      ASSERT_EQ(Result::Ok, map.ExecuteSql("DELETE FROM GeometryObjects WHERE ID=" + BlobLiteral(shape.ID())));
    }
  }
  MapsDbShapeRecord none = Point(L"None");
  none.SetType(0);
  EXPECT_EQ(Result::BadArgument, map.AddShape(none, true));
  // The refused type must not leave a transaction open, or the next write with its own transaction
  // would start inside it.
  EXPECT_FALSE(map.InTransaction());
  EXPECT_TRUE(Consistent());
}

// A set link or a resource that cannot be stored does not fail the shape.
TEST_F(ShapesStore, AFailingSetLinkOrResourceLeavesTheShapeStored) {
  for (bool own : {true, false}) {
    SCOPED_TRACE(own ? "own transaction" : "caller's transaction");
    MapsDbShapeRecord shape = Point(L"Kept");
    shape.NewID();
    shape.AddResource(Photo("kept.jpg"));
    MapsDbResourceRecord noCounter;
    noCounter.SetType(ObjectType::Resource);
    shape.AddResource(noCounter);
    ObjectSetLink missing;
    // The new identifier belongs to no stored shape, so the link has no member to point to.
    missing.objId = Guid::New();
    shape.setLinks.push_back(missing);
    listener.events.clear();
    if (!own) {
      ASSERT_EQ(Result::Ok, map.BeginTransaction());
    }
    EXPECT_EQ(Result::Ok, map.AddShape(shape, own));
    if (!own) {
      ASSERT_EQ(Result::Ok, map.CommitTransaction());
    }
    EXPECT_EQ(1, Count("SELECT COUNT(*) FROM GeometryObjects WHERE ID=" + BlobLiteral(shape.ID())));
    // The row of the resource without a counter stays as far as it was written: its counter failed.
    EXPECT_EQ(2, Count("SELECT COUNT(*) FROM Resources WHERE ObjID=" + BlobLiteral(shape.ID())));
    EXPECT_EQ(0, Rows("ObjectSets"));
    // Only the last event is compared, since events of the resources may come before it.
    EXPECT_EQ("added " + shape.ID().ToString(), listener.events.back());
    // Removes the shape again, so that the second pass meets the same file as the first.
    ASSERT_EQ(Result::Ok, map.DeleteShape(shape.ID(), false, true));
  }
}

// A closed store: a shape's record is filled in first; then the BEGIN ("not open") or, without a
// transaction, the first statement (an SQLite failure) refuses the write.
TEST_F(ShapesStore, WritesToAClosedStoreAnswerByTheirTransactionFlag) {
  map.Close();
  // The flag decides which step meets the closed store first: true gives NotOpen, false gives
  // SqliteFailed. The three writes below must agree on this.
  for (const auto& [own, expected] : {std::pair{true, Result::NotOpen}, std::pair{false, Result::SqliteFailed}}) {
    MapsDbShapeRecord shape = Point(L"Late");
    EXPECT_EQ(expected, map.AddShape(shape, own)) << own;
    EXPECT_FALSE(shape.ID().IsNil()) << own;
    EXPECT_EQ(shape.ID(), shape.coordinates[0].geomObjId) << own;
    EXPECT_GT(shape.CTime(), 0.0) << own;
    EXPECT_EQ(expected, map.MoveShapeToLayer(shapeA, layerId, own)) << own;
    EXPECT_EQ(expected, map.AddCoordinates(shape.coordinates, shapeA, own)) << own;
  }
}

// A shape's spectrum tests go with it by the schema's cascade; the listener hears of the shape.
TEST_F(ShapesStore, DeletingAShapeTakesItsSpectrumTestsAlong) {
  MapsDbSpectrumTestRecord test;
  test.objId = shapeA;
  ASSERT_EQ(Result::Ok, map.AddSpectrumTest(test, true));
  // Drops whatever adding the test reported, so the comparison below sees only the events of the
  // deletion.
  listener.events.clear();
  ASSERT_EQ(Result::Ok, map.DeleteShape(shapeA, false, true));
  EXPECT_EQ(std::vector<std::string>{"deleted " + shapeA.ToString()}, listener.events);
  EXPECT_EQ(0, Rows("SpectrumTests"));
}

TEST_F(ShapesStore, ReadingFlagsAndMissingRows) {
  // The counter is set directly, with no resource row behind it. The read below asks for no parts,
  // yet the flag must appear: it comes from the counter in the shape's row, where 3 pictures give
  // the Pictures flag.
  ASSERT_EQ(Result::Ok,
            map.ExecuteSql("UPDATE GeometryObjects SET PicturesCount=3 WHERE ID=" + BlobLiteral(shapeA)));
  MapsDbShapeRecord shape;
  ASSERT_EQ(Result::Ok, map.GetShape(shape, shapeA, false, false, false, false));
  EXPECT_EQ(ResourceFlag::Pictures, shape.resourceFlags);
  shape.SetName(L"kept");
  // A failed read must leave the caller's record as it was, which the name set just before shows.
  EXPECT_EQ(Result::NotFound, map.GetShape(shape, Guid::New(), true, true, true, true));
  EXPECT_EQ(L"kept", shape.Name());
  MapsDbShapeRecord ghost = Point(L"ghost");
  ghost.SetID(Guid::New());
  // An update of a shape that is not stored must not turn into an insert; the count stays at the
  // fixture's 2.
  EXPECT_EQ(Result::NotFound, map.UpdateShape(ghost, true, true, true, true, true));
  EXPECT_EQ(2, Rows("GeometryObjects"));
}

TEST_F(ShapesStore, UpdateKeepsCountersAndWritesTheCoordinatesAnew) {
  MapsDbShapeRecord shape = Point(L"P", 2);
  shape.AddResource(Photo("u.jpg"));
  ASSERT_EQ(Result::Ok, map.AddShape(shape, true));
  const std::string coordId = BlobLiteral(shape.coordinates[0].ID());
  // Puts extra data into the row behind the map's back, so that the check further down can tell a
  // rewritten row from one left alone.
  ASSERT_EQ(Result::Ok, map.ExecuteSql("UPDATE Coords SET ExData=X'0102' WHERE ID=" + coordId));
  MapsDbShapeRecord edit;
  ASSERT_EQ(Result::Ok, map.GetShape(edit, shape.ID(), true, true, false, true));
  edit.SetName(L"Renamed");
  // Two coordinates were stored. Dropping the last one from the record must drop its row too when
  // the update replaces the coordinates.
  edit.coordinates.pop_back();
  edit.coordinates[0].exData.reset();
  edit.resources.clear();
  // Resources are not replaced: the record's empty list and flags do not touch the counters.
  ASSERT_EQ(Result::Ok, map.UpdateShape(edit, true, false, false, false, true));
  EXPECT_EQ(1, Count("SELECT PicturesCount FROM GeometryObjects WHERE ID=" + BlobLiteral(shape.ID())));
  // The coordinates are written again from the record: the row that stays holds no extra data.
  EXPECT_EQ(1, Rows("Coords"));
  EXPECT_EQ(1, Count("SELECT ExData IS NULL FROM Coords WHERE ID=" + coordId));
  // FileLook is built from the path and not from the map, so the new name has to be in the file
  // while the map is still open.
  EXPECT_EQ("Renamed", FileLook(temp.Path() / "Field" / "data.db")
                           .Text("SELECT Name FROM GeometryObjects WHERE ID=" + BlobLiteral(shape.ID())));
}

TEST_F(ShapesStore, DeleteWithAndWithoutMembers) {
  MapsDbShapeRecord line = Point(L"L", 0);
  line.SetType(5);
  for (const Guid& member : {shapeA, shapeB}) {
    ObjectSetLink link;
    link.objId = member;
    line.setLinks.push_back(link);
  }
  line.AddResource(Photo("line.jpg"));
  ASSERT_EQ(Result::Ok, map.AddShape(line, true));
  MapsDbShapeRecord second = line;
  // With a nil identifier the store gives the copy one of its own. The copied resources are
  // dropped because they still name the first line's picture.
  second.SetID(Guid{});
  second.resources.clear();
  ASSERT_EQ(Result::Ok, map.AddShape(second, true));

  // A member of two sets leaves both.
  ASSERT_EQ(Result::Ok, map.DeleteShape(shapeA, false, true));
  // Two lines with two members each made four links. Deleting shapeA takes one from each line and
  // leaves two.
  EXPECT_EQ(2, Rows("ObjectSets"));
  std::vector<ObjectSetLink> members;
  ASSERT_EQ(Result::Ok, map.GetSetMembers(members, line.ID()));
  ASSERT_EQ(1u, members.size());
  // shapeB was linked second, yet it now stands at position 0.
  EXPECT_EQ(0, members[0].objNum);

  // With the first flag false the members stay: of second, line and shapeB only second goes, which
  // leaves 2 shapes. With true, as in the deletion of the first line below, shapeB goes along and
  // the table is empty.
  ASSERT_EQ(Result::Ok, map.DeleteShape(second.ID(), false, true));
  EXPECT_EQ(2, Rows("GeometryObjects"));
  ASSERT_EQ(Result::Ok, map.DeleteShape(line.ID(), true, true));
  EXPECT_EQ(0, Rows("GeometryObjects"));
  EXPECT_EQ(0, Rows("Resources"));
  EXPECT_FALSE(fs::exists(temp.Path() / "Field" / "Pictures" / "line.jpg"));
  EXPECT_TRUE(Consistent());
}

TEST_F(ShapesStore, LayerChangesTakeTheLinkedShapesAlong) {
  const Guid other = SecondLayer();
  MapsDbShapeRecord line = Point(L"L", 0);
  line.SetType(5);
  ObjectSetLink link;
  link.objId = shapeA;
  line.setLinks.push_back(link);
  ASSERT_EQ(Result::Ok, map.AddShape(line, true));
  // A point added into the line moves onto the line's layer.
  MapsDbShapeRecord point = Point(L"P");
  point.layer = other;
  // The 5 is the type of the set, the line, and -1 appends the point after the last member.
  ASSERT_EQ(Result::Ok, map.AddShape(point, line.ID(), 5, -1, true));
  Guid layer;
  ASSERT_EQ(Result::Ok, map.GetShapeLayer(layer, point.ID()));
  EXPECT_EQ(layerId, layer);

  MapsDbShapeRecord member;
  ASSERT_EQ(Result::Ok, map.GetShape(member, shapeA, false, false, false, false));
  member.layer = other;
  // No part of the shape is replaced here, only its own row. The change of layer spreads from the
  // member to the line and from there to the line's other point.
  ASSERT_EQ(Result::Ok, map.UpdateShape(member, false, false, false, false, true));
  for (const Guid& id : {line.ID(), point.ID(), shapeA}) {
    ASSERT_EQ(Result::Ok, map.GetShapeLayer(layer, id));
    EXPECT_EQ(other, layer);
  }
  int count = 0;
  // A nil layer counts over all layers: shapeA, shapeB and the new point make 3. On the other
  // layer shapeB is missing, which leaves 2. The line has type 5 and is not counted.
  ASSERT_EQ(Result::Ok, map.CountShapes(1, Guid{}, count));
  EXPECT_EQ(3, count);
  ASSERT_EQ(Result::Ok, map.CountShapes(1, other, count));
  EXPECT_EQ(2, count);
}

// Compares with exact equality, floating-point values included, because both records are read from
// the same stored row. Non-fatal checks let one run report each field that differs.
void ExpectSameCoordinate(const MapsDbCoordRecord& a, const MapsDbCoordRecord& b) {
  EXPECT_EQ(a.ID(), b.ID());
  EXPECT_EQ(a.Name(), b.Name());
  EXPECT_EQ(a.CTime(), b.CTime());
  EXPECT_EQ(a.geomObjId, b.geomObjId);
  EXPECT_EQ(a.coordsNum, b.coordsNum);
  EXPECT_EQ(a.baseCoordsId, b.baseCoordsId);
  EXPECT_EQ(a.baseObjectId, b.baseObjectId);
  EXPECT_EQ(a.antId, b.antId);
  EXPECT_EQ(a.antHeight, b.antHeight);
  EXPECT_EQ(a.AntHeightMode(), b.AntHeightMode());
  EXPECT_EQ(a.CoordsType(), b.CoordsType());
  EXPECT_EQ(a.coordSysId, b.coordSysId);
  EXPECT_EQ(a.DataType(), b.DataType());
  EXPECT_EQ(a.r, b.r);
  EXPECT_EQ(a.ErrorType(), b.ErrorType());
  EXPECT_EQ(a.c, b.c);
  EXPECT_EQ(a.dop, b.dop);
  EXPECT_EQ(a.hrms, b.hrms);
  EXPECT_EQ(a.vrms, b.vrms);
  EXPECT_EQ(a.gpsSats, b.gpsSats);
  EXPECT_EQ(a.gloSats, b.gloSats);
  EXPECT_EQ(a.epochs, b.epochs);
  EXPECT_EQ(a.exData, b.exData);
}

// A shape read with its coordinates in one statement, which takes the shape's identifier and the
// coordinates' shape from the key instead of the row, reads what the shape's row and its
// coordinates read apart give, over rows of every kind a file may hold.
TEST_F(ShapesStore, ShapeWithItsCoordinatesReadsAsItsRowsReadApart) {
  const Guid full = Guid::New();
  const Guid bare = Guid::New();
  // Written by SQL so that each column can be chosen freely. The name holds UTF-8 bytes; the hex
  // escape ends before the h, which is not a hex digit, so the literal needs no split.
  ASSERT_EQ(Result::Ok,
            map.ExecuteSql("INSERT INTO GeometryObjects VALUES (" + BlobLiteral(full) +
                           ",'H\xC3\xB6he 7',60001.25,1," + BlobLiteral(layerId) +
                           ",NULL,3,12,0.5,1,0,2,42,'Tree','Oak','Flora','')"));
  ASSERT_EQ(Result::Ok, map.ExecuteSql("INSERT INTO GeometryObjects VALUES (" + BlobLiteral(bare) + ",'',0,2," +
                                       BlobLiteral(layerId) + ",NULL,0,0,0,0,0,0,-1,NULL,NULL,NULL,NULL)"));
  // Out of time order, with and without a name, base, antenna, extra data; whole numbers in REAL
  // columns.
  const std::string values[] = {
      "X'C2',NULL,60001.5,?,2,NULL,NULL,'',0,0,0," + BlobLiteral(Wgs84GeodeticId()) +
          ",1,47.5,8.25,501,0,1,2,3,4,5,6,7,8,9,10,1.5,2.5,3.5,0.01,0.02,9,8,30,X'0102'",
      "X'C1','first',60001.25,?," + std::string("1,X'C2',") + BlobLiteral(shapeA) +
          ",'Ant \xE2\x80\x93 1',1.8,1,2,NULL,6,47,8,500,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,NULL",
      "X'C3','third',60002,?,3,NULL,NULL,'ant',0,0,0,NULL,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,X''",
  };
  for (const std::string& v : values) {
    std::string row = v;
    // Each row text has a single question mark, in the place of the owning shape, and it is
    // replaced here before SQLite sees the text. A row without one would make replace throw.
    row.replace(row.find('?'), 1, BlobLiteral(full));
    ASSERT_EQ(Result::Ok, map.ExecuteSql("INSERT INTO Coords VALUES (" + row + ")"));
  }
  // Covers a shape with three coordinates, one of another type with none, and one of the fixture's
  // own. A shape without coordinates must still be found when both are read in one statement.
  for (const Guid& id : {full, bare, shapeA}) {
    MapsDbShapeRecord together;
    MapsDbShapeRecord apart;
    ASSERT_EQ(Result::Ok, map.GetShape(together, id, true, false, false, false));
    ASSERT_EQ(Result::Ok, map.GetShape(apart, id, false, false, false, false));
    ASSERT_EQ(Result::Ok, map.GetCoordinatesOfShape(apart.coordinates, id));
    EXPECT_EQ(apart.ID(), together.ID());
    EXPECT_EQ(apart.Name(), together.Name());
    EXPECT_EQ(apart.CTime(), together.CTime());
    EXPECT_EQ(apart.Type(), together.Type());
    EXPECT_EQ(apart.layer, together.layer);
    EXPECT_EQ(apart.geodeticType, together.geodeticType);
    EXPECT_EQ(apart.sign, together.sign);
    EXPECT_EQ(apart.length, together.length);
    EXPECT_EQ(apart.area, together.area);
    EXPECT_EQ(apart.resourceFlags, together.resourceFlags);
    EXPECT_EQ(apart.codeId, together.codeId);
    EXPECT_EQ(apart.codeName, together.codeName);
    EXPECT_EQ(apart.codeDescription, together.codeDescription);
    EXPECT_EQ(apart.codeCategory, together.codeCategory);
    EXPECT_EQ(apart.codeComment, together.codeComment);
    ASSERT_EQ(apart.coordinates.size(), together.coordinates.size());
    for (std::size_t i = 0; i < apart.coordinates.size(); ++i)
      ExpectSameCoordinate(apart.coordinates[i], together.coordinates[i]);
  }
  MapsDbShapeRecord read;
  ASSERT_EQ(Result::Ok, map.GetShape(read, full, true, false, false, false));
  EXPECT_EQ(L"H\u00F6he 7", read.Name());
  // The row holds the counters 1, 0 and 2; the two that are not zero each give a flag.
  EXPECT_EQ(ResourceFlag::Raw | ResourceFlag::Pictures, read.resourceFlags);
  ASSERT_EQ(3u, read.coordinates.size());
  // The rows went in with the times 60001.5, 60001.25 and 60002, so reading by time puts the
  // second one first.
  EXPECT_EQ(L"first", read.coordinates[0].Name());
  EXPECT_EQ(L"Ant \u2013 1", read.coordinates[0].antId);
  // The extra data stays in the file and is not read.
  EXPECT_FALSE(read.coordinates[1].exData.has_value());
  // The last row has NULL as its coordinate system, which reads as a nil identifier.
  EXPECT_EQ(Guid{}, read.coordinates[2].coordSysId);
  for (const MapsDbCoordRecord& c : read.coordinates) EXPECT_EQ(full, c.geomObjId);
  // No shape row means NotFound, unlike the bare shape above, which exists and merely has no
  // coordinates.
  EXPECT_EQ(Result::NotFound, map.GetShape(read, Guid{}, true, false, false, false));
  EXPECT_EQ(Result::NotFound, map.GetShape(read, Guid::New(), true, false, false, false));
}

// Works on the record alone, without a map. The flags follow the list of resources: raw data and
// media set two flags, and removing the raw data by its identifier leaves only Media.
TEST(ShapeRecord, ResourcesInfoAndCoordinates) {
  MapsDbShapeRecord shape;
  EXPECT_EQ(18, shape.Type());
  MapsDbResourceRecord raw;
  raw.SetType(ObjectType::RawData);
  raw.SetID(Guid::New());
  MapsDbResourceRecord media;
  media.SetType(ObjectType::Media);
  shape.AddResource(raw);
  shape.AddResource(media);
  EXPECT_EQ(ResourceFlag::Raw | ResourceFlag::Media, shape.resourceFlags);
  EXPECT_EQ(Result::NotFound, shape.RemoveResource(Guid::New()));
  EXPECT_EQ(Result::Ok, shape.RemoveResource(raw.ID()));
  EXPECT_EQ(ResourceFlag::Media, shape.resourceFlags);
  EXPECT_EQ(Result::BadArgument, shape.AddInfo(L"", L"v"));
  // The limit for a name is 31 characters: 32 are refused and 31 pass, even with an empty value.
  // An empty name is refused as a bad argument instead.
  EXPECT_EQ(Result::TooLong, shape.AddInfo(std::wstring(32, L'n'), L"v"));
  EXPECT_EQ(Result::Ok, shape.AddInfo(std::wstring(31, L'n'), L""));
  shape.AddCoordinate(MapsDbCoordRecord());
  const Guid id = Guid::New();
  // Changing the identifier must also reach coordinates added earlier, or they would still name
  // the old owner.
  shape.SetID(id);
  EXPECT_EQ(id, shape.GetCoordinate(0)->geomObjId);
  // With one coordinate only index 0 is valid; an index past the end or below zero gives a null
  // pointer.
  EXPECT_EQ(nullptr, shape.GetCoordinate(1));
  EXPECT_EQ(nullptr, shape.GetCoordinate(-1));
}

}  // namespace
}  // namespace MapsDbTest
