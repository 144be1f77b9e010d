// Shapes with their coordinates, members, resources and attributes, all-or-nothing.
#include <atomic>
#include <fstream>
#include <future>
#include <mutex>
#include <new>

#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "StoreFixture.h"
#include "Utils/Text/TextConversion.h"

namespace MapsDbTest {
namespace {

using namespace MapsDb;
namespace fs = std::filesystem;

class ShapesStore : public OpenMap {
 protected:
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
  MapsDbResourceRecord Photo(const std::string& file) {
    const fs::path path = temp.Path() / "Field" / "Pictures" / file;
    std::ofstream(path) << "jpeg";
    MapsDbResourceRecord r;
    r.SetType(ObjectType::Picture);
    r.SetStorePlace(StorePlace::FileSystem);
    r.path = Util::Utf8ToWide(path.string());
    return r;
  }
  long long Rows(const std::string& table) { return Count("SELECT COUNT(*) FROM " + table); }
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
  EXPECT_GT(shape.CTime(), 50000.0);
  for (const auto& c : shape.coordinates) EXPECT_EQ(shape.ID(), c.geomObjId);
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
  EXPECT_EQ(-1, back.codeId);
  EXPECT_TRUE(Consistent());
}

// With its own transaction a shape either goes in with all its rows or not at all. Inside a
// caller's transaction it has none of its own: the rows written before the failing part stay for
// the caller to keep or take back. The index hears nothing of a failed shape either way.
TEST_F(ShapesStore, AFailingPartRollsTheWholeShapeBack) {
  struct Case {
    const char* what;
    void (*spoil)(MapsDbShapeRecord&);
    int shapeRowsBeforeTheFailure;
  };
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
      listener.events.clear();
      if (!own) {
        ASSERT_EQ(Result::Ok, map.BeginTransaction());
      }
      EXPECT_NE(Result::Ok, map.AddShape(shape, own));
      if (!own) {
        ASSERT_EQ(Result::Ok, map.CommitTransaction());
      }
      EXPECT_EQ(2 + (own ? 0 : c.shapeRowsBeforeTheFailure), Rows("GeometryObjects"));
      EXPECT_EQ(0, Rows("Coords") + Rows("Resources") + Rows("ObjectSets") + Rows("GeomObjectInfo"));
      EXPECT_TRUE(listener.events.empty());
      ASSERT_EQ(Result::Ok, map.ExecuteSql("DELETE FROM GeometryObjects WHERE ID=" + BlobLiteral(shape.ID())));
    }
  }
  MapsDbShapeRecord none = Point(L"None");
  none.SetType(0);
  EXPECT_EQ(Result::BadArgument, map.AddShape(none, true));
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
    EXPECT_EQ("added " + shape.ID().ToString(), listener.events.back());
    ASSERT_EQ(Result::Ok, map.DeleteShape(shape.ID(), false, true));
  }
}

// A closed store: a shape's record is filled in first; then the BEGIN ("not open") or, without a
// transaction, the first statement (an SQLite failure) refuses the write.
TEST_F(ShapesStore, WritesToAClosedStoreAnswerByTheirTransactionFlag) {
  map.Close();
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
  listener.events.clear();
  ASSERT_EQ(Result::Ok, map.DeleteShape(shapeA, false, true));
  EXPECT_EQ(std::vector<std::string>{"deleted " + shapeA.ToString()}, listener.events);
  EXPECT_EQ(0, Rows("SpectrumTests"));
}

TEST_F(ShapesStore, ReadingFlagsAndMissingRows) {
  ASSERT_EQ(Result::Ok,
            map.ExecuteSql("UPDATE GeometryObjects SET PicturesCount=3 WHERE ID=" + BlobLiteral(shapeA)));
  MapsDbShapeRecord shape;
  ASSERT_EQ(Result::Ok, map.GetShape(shape, shapeA, false, false, false, false));
  EXPECT_EQ(ResourceFlag::Pictures, shape.resourceFlags);
  shape.SetName(L"kept");
  EXPECT_EQ(Result::NotFound, map.GetShape(shape, Guid::New(), true, true, true, true));
  EXPECT_EQ(L"kept", shape.Name());
  MapsDbShapeRecord ghost = Point(L"ghost");
  ghost.SetID(Guid::New());
  EXPECT_EQ(Result::NotFound, map.UpdateShape(ghost, true, true, true, true, true));
  EXPECT_EQ(2, Rows("GeometryObjects"));
}

TEST_F(ShapesStore, UpdateKeepsCountersAndWritesTheCoordinatesAnew) {
  MapsDbShapeRecord shape = Point(L"P", 2);
  shape.AddResource(Photo("u.jpg"));
  ASSERT_EQ(Result::Ok, map.AddShape(shape, true));
  const std::string coordId = BlobLiteral(shape.coordinates[0].ID());
  ASSERT_EQ(Result::Ok, map.ExecuteSql("UPDATE Coords SET ExData=X'0102' WHERE ID=" + coordId));
  MapsDbShapeRecord edit;
  ASSERT_EQ(Result::Ok, map.GetShape(edit, shape.ID(), true, true, false, true));
  edit.SetName(L"Renamed");
  edit.coordinates.pop_back();
  edit.coordinates[0].exData.reset();
  edit.resources.clear();
  // Resources are not replaced: the record's empty list and flags do not touch the counters.
  ASSERT_EQ(Result::Ok, map.UpdateShape(edit, true, false, false, false, true));
  EXPECT_EQ(1, Count("SELECT PicturesCount FROM GeometryObjects WHERE ID=" + BlobLiteral(shape.ID())));
  // The coordinates are written again from the record: the row that stays holds no extra data.
  EXPECT_EQ(1, Rows("Coords"));
  EXPECT_EQ(1, Count("SELECT ExData IS NULL FROM Coords WHERE ID=" + coordId));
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
  second.SetID(Guid{});
  second.resources.clear();
  ASSERT_EQ(Result::Ok, map.AddShape(second, true));

  // A member of two sets leaves both.
  ASSERT_EQ(Result::Ok, map.DeleteShape(shapeA, false, true));
  EXPECT_EQ(2, Rows("ObjectSets"));
  std::vector<ObjectSetLink> members;
  ASSERT_EQ(Result::Ok, map.GetSetMembers(members, line.ID()));
  ASSERT_EQ(1u, members.size());
  EXPECT_EQ(0, members[0].objNum);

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
  ASSERT_EQ(Result::Ok, map.AddShape(point, line.ID(), 5, -1, true));
  Guid layer;
  ASSERT_EQ(Result::Ok, map.GetShapeLayer(layer, point.ID()));
  EXPECT_EQ(layerId, layer);

  MapsDbShapeRecord member;
  ASSERT_EQ(Result::Ok, map.GetShape(member, shapeA, false, false, false, false));
  member.layer = other;
  ASSERT_EQ(Result::Ok, map.UpdateShape(member, false, false, false, false, true));
  for (const Guid& id : {line.ID(), point.ID(), shapeA}) {
    ASSERT_EQ(Result::Ok, map.GetShapeLayer(layer, id));
    EXPECT_EQ(other, layer);
  }
  int count = 0;
  ASSERT_EQ(Result::Ok, map.CountShapes(1, Guid{}, count));
  EXPECT_EQ(3, count);
  ASSERT_EQ(Result::Ok, map.CountShapes(1, other, count));
  EXPECT_EQ(2, count);
}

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
    row.replace(row.find('?'), 1, BlobLiteral(full));
    ASSERT_EQ(Result::Ok, map.ExecuteSql("INSERT INTO Coords VALUES (" + row + ")"));
  }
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
  EXPECT_EQ(ResourceFlag::Raw | ResourceFlag::Pictures, read.resourceFlags);
  ASSERT_EQ(3u, read.coordinates.size());
  EXPECT_EQ(L"first", read.coordinates[0].Name());
  EXPECT_EQ(L"Ant \u2013 1", read.coordinates[0].antId);
  // The extra data stays in the file and is not read.
  EXPECT_FALSE(read.coordinates[1].exData.has_value());
  EXPECT_EQ(Guid{}, read.coordinates[2].coordSysId);
  for (const MapsDbCoordRecord& c : read.coordinates) EXPECT_EQ(full, c.geomObjId);
  EXPECT_EQ(Result::NotFound, map.GetShape(read, Guid{}, true, false, false, false));
  EXPECT_EQ(Result::NotFound, map.GetShape(read, Guid::New(), true, false, false, false));
}

void ExpectSameShapeWithCoordinates(const MapsDbShapeRecord& a, const MapsDbShapeRecord& b) {
  EXPECT_EQ(a.ID(), b.ID());
  EXPECT_EQ(a.Name(), b.Name());
  EXPECT_EQ(a.CTime(), b.CTime());
  EXPECT_EQ(a.Type(), b.Type());
  EXPECT_EQ(a.layer, b.layer);
  EXPECT_EQ(a.geodeticType, b.geodeticType);
  EXPECT_EQ(a.sign, b.sign);
  EXPECT_EQ(a.length, b.length);
  EXPECT_EQ(a.area, b.area);
  EXPECT_EQ(a.resourceFlags, b.resourceFlags);
  EXPECT_EQ(a.codeId, b.codeId);
  EXPECT_EQ(a.codeName, b.codeName);
  EXPECT_EQ(a.codeDescription, b.codeDescription);
  EXPECT_EQ(a.codeCategory, b.codeCategory);
  EXPECT_EQ(a.codeComment, b.codeComment);
  EXPECT_TRUE(b.setLinks.empty());
  ASSERT_EQ(a.coordinates.size(), b.coordinates.size());
  for (std::size_t i = 0; i < a.coordinates.size(); ++i) ExpectSameCoordinate(a.coordinates[i], b.coordinates[i]);
}

// The drawn columns of a record read in full (`StreamedColumns::Drawn`), the others at their
// defaults.
void ExpectSameDrawnShape(const MapsDbShapeRecord& full, const MapsDbShapeRecord& drawn) {
  const MapsDbShapeRecord fresh;
  EXPECT_EQ(full.ID(), drawn.ID());
  EXPECT_EQ(full.Name(), drawn.Name());
  EXPECT_EQ(full.Type(), drawn.Type());
  EXPECT_EQ(full.layer, drawn.layer);
  EXPECT_EQ(full.sign, drawn.sign);
  EXPECT_EQ(full.length, drawn.length);
  EXPECT_EQ(full.area, drawn.area);
  EXPECT_EQ(full.resourceFlags, drawn.resourceFlags);
  EXPECT_EQ(fresh.CTime(), drawn.CTime());
  EXPECT_EQ(fresh.codeName, drawn.codeName);
  ASSERT_EQ(full.coordinates.size(), drawn.coordinates.size());
  for (std::size_t i = 0; i < full.coordinates.size(); ++i) {
    const MapsDbCoordRecord& a = full.coordinates[i];
    const MapsDbCoordRecord& b = drawn.coordinates[i];
    EXPECT_EQ(a.ID(), b.ID()) << "coordinate " << i;
    EXPECT_EQ(a.geomObjId, b.geomObjId);
    EXPECT_EQ(a.CoordsType(), b.CoordsType());
    EXPECT_EQ(a.coordSysId, b.coordSysId);
    EXPECT_EQ(a.r, b.r);
    EXPECT_EQ(MapsDbCoordRecord{}.antId, b.antId);
  }
}

// Reading every shape of a type in one statement gives the records, in the order, that listing
// the type and reading each shape with its coordinates gives: whatever length the read's runs
// have, over shapes with several coordinates (some of one time, one added later of an earlier
// time), none, NULL and empty texts, a gap in the rows, and lines and sets beside the points. The
// drawn columns alone (the first run by the statement, the rest joined in memory) are the same
// shapes in the same order with the same coordinates.
TEST_F(ShapesStore, EveryShapeOfATypeReadsAsTheListAndEachShapeRead) {
  // Identifiers out of row order, so that an order by identifier would show.
  const Guid low = Guid::Parse("00000000-0000-0000-0000-000000000001");
  ASSERT_EQ(Result::Ok, map.ExecuteSql("INSERT INTO GeometryObjects VALUES (" + BlobLiteral(low) +
                                       ",'',60000,1," + BlobLiteral(layerId) +
                                       ",NULL,7,1.5,2.5,1,1,1,42,'','Oak',NULL,'x')"));
  Guid lastPoint;
  for (int i = 0; i < 3; ++i) {
    MapsDbShapeRecord point = Point(L"P", i == 1 ? 0 : 3);
    ASSERT_EQ(Result::Ok, map.AddShape(point, true));
    lastPoint = point.ID();
  }
  MapsDbShapeRecord line = Point(L"L", 2);
  line.SetType(15);
  ASSERT_EQ(Result::Ok, map.AddShape(line, true));
  MapsDbShapeRecord set = Point(L"S", 0);
  set.SetType(5);
  ObjectSetLink member;
  member.objId = shapeB;
  member.objOType = 1;
  set.setLinks.push_back(member);
  ASSERT_EQ(Result::Ok, map.AddShape(set, true));
  // Coordinates of one time, and one of the low point, with NULL texts and blob.
  ASSERT_EQ(Result::Ok, map.ExecuteSql("UPDATE Coords SET CTime=60005"));
  ASSERT_EQ(Result::Ok, map.ExecuteSql("INSERT INTO Coords VALUES (X'C9',NULL,60001," + BlobLiteral(low) +
                                       ",0,NULL,NULL,'',0,0,0,NULL,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
                                       "NULL)"));
  ASSERT_EQ(Result::Ok,
            map.ExecuteSql("INSERT INTO Coords VALUES (X'CA','late',60002," + BlobLiteral(lastPoint) +
                           ",0,NULL,NULL,'',0,0,4,NULL,0,47.5,8.5,400,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
                           "0,NULL)"));
  ASSERT_EQ(Result::Ok, map.DeleteShape(shapeA, false, true));

  for (int type : {1, 5, 15}) {
    std::vector<MapsDbRecord> rows;
    ASSERT_EQ(Result::Ok, map.GetObjectList(type, rows, nullptr, {}, SortOrder{}));
    std::vector<MapsDbShapeRecord> expected;
    for (const MapsDbRecord& row : rows) {
      ASSERT_EQ(Result::Ok, map.GetShape(expected.emplace_back(), row.ID(), true, false, false, false));
    }
    for (std::size_t run : {1, 2, 3, 512}) {
      SCOPED_TRACE("type " + std::to_string(type) + ", runs of " + std::to_string(run));
      std::vector<MapsDbShapeRecord> streamed;
      ASSERT_EQ(Result::Ok, map.ForEachShapeWithCoordinates(
                                type, [&](MapsDbShapeRecord& shape) { return streamed.push_back(shape), true; }, run));
      ASSERT_EQ(expected.size(), streamed.size());
      for (std::size_t i = 0; i < expected.size(); ++i) ExpectSameShapeWithCoordinates(expected[i], streamed[i]);
      std::vector<MapsDbShapeRecord> drawn;
      ASSERT_EQ(Result::Ok, map.ForEachShapeWithCoordinates(
                                type, [&](MapsDbShapeRecord& shape) { return drawn.push_back(shape), true; },
                                run, MapDb::StreamedColumns::Drawn));
      ASSERT_EQ(expected.size(), drawn.size());
      for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("drawn shape " + std::to_string(i));
        ExpectSameDrawnShape(expected[i], drawn[i]);
      }
    }
  }
  EXPECT_FALSE(map.InTransaction());
}

TEST_F(ShapesStore, EveryShapeOfATypeStopsWhenAskedAndRefusesWhatIsNoShape) {
  std::vector<Guid> seen;
  const auto firstOnly = [&](MapsDbShapeRecord& shape) { return seen.push_back(shape.ID()), false; };
  EXPECT_EQ(Result::Some, map.ForEachShapeWithCoordinates(1, firstOnly, 1));
  EXPECT_EQ(std::vector<Guid>({shapeA}), seen);
  EXPECT_EQ(Result::Ok, map.ForEachShapeWithCoordinates(5, firstOnly));
  EXPECT_EQ(std::vector<Guid>({shapeA}), seen) << "no polyline to hand over";
  // Stopped after the first run, in the part joined in memory.
  int drawn = 0;
  EXPECT_EQ(Result::Some,
            map.ForEachShapeWithCoordinates(
                1, [&](MapsDbShapeRecord&) { return ++drawn < 2; }, 1, MapDb::StreamedColumns::Drawn));
  EXPECT_EQ(2, drawn);
  EXPECT_FALSE(map.InTransaction());
  // Stopped while the rest is scanned, before it hands a shape over.
  for (int i = 0; i < 600; ++i) {
    MapsDbShapeRecord point = Point(L"Q", 1);
    ASSERT_EQ(Result::Ok, map.AddShape(point, true));
  }
  drawn = 0;
  EXPECT_EQ(Result::Some, map.ForEachShapeWithCoordinates(
                              1, [&](MapsDbShapeRecord&) { return ++drawn, true; }, 1,
                              MapDb::StreamedColumns::Drawn, [] { return true; }));
  EXPECT_EQ(1, drawn) << "the first run alone";
  EXPECT_FALSE(map.InTransaction());
  EXPECT_EQ(Result::BadArgument, map.ForEachShapeWithCoordinates(ObjectType::Picture, firstOnly));
  map.Close();
  EXPECT_EQ(Result::NotOpen, map.ForEachShapeWithCoordinates(1, firstOnly));
}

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
  EXPECT_EQ(Result::TooLong, shape.AddInfo(std::wstring(32, L'n'), L"v"));
  EXPECT_EQ(Result::Ok, shape.AddInfo(std::wstring(31, L'n'), L""));
  shape.AddCoordinate(MapsDbCoordRecord());
  const Guid id = Guid::New();
  shape.SetID(id);
  EXPECT_EQ(id, shape.GetCoordinate(0)->geomObjId);
  EXPECT_EQ(nullptr, shape.GetCoordinate(1));
  EXPECT_EQ(nullptr, shape.GetCoordinate(-1));
}

// The drawn read with its scans split between the store's connection and read-only ones of its
// own, on a map small enough for a test: every split gives the records the list and the shapes
// read one by one give.
class DrawnReadSplitStore : public ShapesStore {
 protected:
  // Points of none to three coordinates with lines among them, and a gap in the rows.
  void MakeSurvey(int points) {
    ASSERT_EQ(Result::Ok, map.BeginTransaction());
    for (int i = 0; i < points; ++i) {
      MapsDbShapeRecord point = Point(L"P" + std::to_wstring(i), i % 4);
      ASSERT_EQ(Result::Ok, map.AddShape(point, false));
      if (i % 50 == 7) {
        MapsDbShapeRecord line = Point(L"L", 2);
        line.SetType(15);
        ASSERT_EQ(Result::Ok, map.AddShape(line, false));
      }
      if (i == points / 2) gap = point.ID();
    }
    ASSERT_EQ(Result::Ok, map.CommitTransaction());
    ASSERT_EQ(Result::Ok, map.DeleteShape(gap, false, true));
  }
  std::vector<MapsDbShapeRecord> Listed(int type) {
    std::vector<MapsDbRecord> rows;
    EXPECT_EQ(Result::Ok, map.GetObjectList(type, rows, nullptr, {}, SortOrder{}));
    std::vector<MapsDbShapeRecord> shapes;
    for (const MapsDbRecord& row : rows)
      EXPECT_EQ(Result::Ok, map.GetShape(shapes.emplace_back(), row.ID(), true, false, false, false));
    return shapes;
  }
  // Threads `threads`, ranges of a few rows, from any size on.
  static DrawnReadSplit Split(unsigned threads) {
    DrawnReadSplit split;
    split.fromRows = 0;
    split.threads = threads;
    split.minRangeRows = 16;
    split.batchShapes = 25;
    return split;
  }
  int Drawn(int type, std::size_t run, std::vector<MapsDbShapeRecord>& out,
            const std::function<bool()>& stopped = {}) {
    out.clear();
    return map.ForEachShapeWithCoordinates(
        type, [&](MapsDbShapeRecord& shape) { return out.push_back(shape), true; }, run,
        MapDb::StreamedColumns::Drawn, stopped);
  }
  void ExpectSame(const std::vector<MapsDbShapeRecord>& expected, const std::vector<MapsDbShapeRecord>& drawn) {
    ASSERT_EQ(expected.size(), drawn.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      SCOPED_TRACE("drawn shape " + std::to_string(i));
      ExpectSameDrawnShape(expected[i], drawn[i]);
    }
  }
  // A connection of another program to the same file.
  sqlite3* OtherConnection() {
    sqlite3* db = nullptr;
    EXPECT_EQ(SQLITE_OK, sqlite3_open_v2(Util::WideToUtf8(map.FilePath()).c_str(), &db, SQLITE_OPEN_READWRITE,
                                         nullptr));
    return db;
  }
  Guid gap;
};

TEST_F(DrawnReadSplitStore, EverySplitReadsAsTheList) {
  MakeSurvey(400);
  for (const bool inOrder : {true, false}) {
    if (!inOrder) {
      // A coordinate of an early point written last, of an earlier time than its others: the rows
      // are no longer in list order and are sorted.
      MapsDbShapeRecord early;
      ASSERT_EQ(Result::Ok, map.GetShape(early, Listed(1)[3].ID(), true, false, false, false));
      std::vector<MapsDbCoordRecord> late(1);
      late[0].r = {46.0, 7.0, 100.0};
      ASSERT_EQ(Result::Ok, map.AddCoordinates(late, early.ID(), true));
      ASSERT_EQ(Result::Ok, map.ExecuteSql("UPDATE Coords SET CTime=1 WHERE ID=" + BlobLiteral(late[0].ID())));
    }
    for (int type : {1, 15}) {
      const std::vector<MapsDbShapeRecord> expected = Listed(type);
      for (unsigned threads : {1u, 2u, 3u, 5u}) {
        for (std::size_t run : {1, 37}) {
          SCOPED_TRACE(std::string(inOrder ? "in order" : "sorted") + ", type " + std::to_string(type) + ", " +
                       std::to_string(threads) + " threads, runs of " + std::to_string(run));
          map.SetDrawnReadSplit(Split(threads));
          std::vector<MapsDbShapeRecord> drawn;
          ASSERT_EQ(Result::Ok, Drawn(type, run, drawn));
          ExpectSame(expected, drawn);
          EXPECT_EQ(threads - 1, map.LastDrawnReadExtraConnections());
        }
      }
    }
  }
  // A map of this size reads on one connection as the program sets it.
  map.SetDrawnReadSplit({});
  std::vector<MapsDbShapeRecord> drawn;
  ASSERT_EQ(Result::Ok, Drawn(1, 1, drawn));
  ExpectSame(Listed(1), drawn);
  EXPECT_EQ(0u, map.LastDrawnReadExtraConnections());
  // Inside a caller's write transaction other connections would not see its rows: one connection.
  map.SetDrawnReadSplit(Split(3));
  ASSERT_EQ(Result::Ok, map.BeginTransaction());
  MapsDbShapeRecord uncommitted = Point(L"U", 2);
  ASSERT_EQ(Result::Ok, map.AddShape(uncommitted, false));
  const std::vector<MapsDbShapeRecord> withUncommitted = Listed(1);
  ASSERT_EQ(Result::Ok, Drawn(1, 1, drawn));
  ExpectSame(withUncommitted, drawn);
  EXPECT_EQ(0u, map.LastDrawnReadExtraConnections());
  ASSERT_EQ(Result::Ok, map.RollbackTransaction());
}

// The reader is told once how many shapes come after the first run, and before the first of them
// is handed over, however the scans are split; a read that ends within its first run tells
// nothing.
TEST_F(DrawnReadSplitStore, TheShapesToComeAreToldBeforeTheyCome) {
  MakeSurvey(300);
  const std::size_t listed = Listed(1).size();
  for (unsigned threads : {1u, 3u}) {
    for (std::size_t run : {1, 37}) {
      SCOPED_TRACE(std::to_string(threads) + " threads, runs of " + std::to_string(run));
      map.SetDrawnReadSplit(Split(threads));
      std::vector<std::size_t> told;
      std::size_t handedWhenTold = 0;
      std::size_t handed = 0;
      const int rc = map.ForEachShapeWithCoordinates(
          1, [&](MapsDbShapeRecord&) { return ++handed, true; }, run, MapDb::StreamedColumns::Drawn, {},
          [&](std::size_t count) {
            told.push_back(count);
            handedWhenTold = handed;
          });
      ASSERT_EQ(Result::Ok, rc);
      ASSERT_EQ(1u, told.size());
      EXPECT_EQ(listed - run, told[0]);
      EXPECT_EQ(run, handedWhenTold);
    }
  }
  std::size_t calls = 0;
  ASSERT_EQ(Result::Ok, map.ForEachShapeWithCoordinates(
                            1, [](MapsDbShapeRecord&) { return true; }, listed + 1, MapDb::StreamedColumns::Drawn, {},
                            [&](std::size_t) { ++calls; }));
  EXPECT_EQ(0u, calls);
}

// Another connection's write is never half seen: while the read's connections hold their read
// locks it cannot commit, and a writer already waiting to commit keeps the extra connections
// from starting a read, so the store's connection reads alone.
TEST_F(DrawnReadSplitStore, AnotherConnectionsWriteIsSeenWholeOrNotAtAll) {
  MakeSurvey(300);
  const std::vector<MapsDbShapeRecord> before = Listed(1);
  const char* change = "BEGIN IMMEDIATE; UPDATE Coords SET R1=R1+1; UPDATE GeometryObjects SET Name='moved'";
  {
    SCOPED_TRACE("a write during the scans");
    sqlite3* other = OtherConnection();
    std::once_flag once;
    int during = SQLITE_OK;
    DrawnReadSplit split = Split(3);
    // At an extra connection's first range, or else (the store's connection may read every range
    // before the threads ask for one) at the first batch of the shapes' columns read ahead.
    split.rangeStarts = [&] {
      std::call_once(once, [&] {
        sqlite3_exec(other, change, nullptr, nullptr, nullptr);
        during = sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
      });
      return true;
    };
    split.batchStarts = split.rangeStarts;
    map.SetDrawnReadSplit(split);
    std::vector<MapsDbShapeRecord> drawn;
    ASSERT_EQ(Result::Ok, Drawn(1, 1, drawn));
    EXPECT_EQ(2u, map.LastDrawnReadExtraConnections());
    EXPECT_EQ(SQLITE_BUSY, during) << "no commit while the read holds the file";
    ExpectSame(before, drawn);
    // Once the read ended the write commits, and the next read sees all of it.
    EXPECT_EQ(SQLITE_OK, sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr));
    sqlite3_close(other);
    const std::vector<MapsDbShapeRecord> after = Listed(1);
    ASSERT_EQ(before.size(), after.size());
    EXPECT_EQ(L"moved", after.back().Name());
    EXPECT_EQ(before.back().coordinates.back().r[0] + 1, after.back().coordinates.back().r[0]);
    map.SetDrawnReadSplit(Split(3));
    ASSERT_EQ(Result::Ok, Drawn(1, 1, drawn));
    ExpectSame(after, drawn);
  }
  {
    SCOPED_TRACE("a writer waiting to commit when the rest is read");
    const std::vector<MapsDbShapeRecord> current = Listed(1);
    sqlite3* other = OtherConnection();
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(other, change, nullptr, nullptr, nullptr));
    int waiting = SQLITE_OK;
    std::vector<MapsDbShapeRecord> drawn;
    // In the first run, which holds the read lock: the writer's commit waits for it.
    ASSERT_EQ(Result::Ok, map.ForEachShapeWithCoordinates(
                              1,
                              [&](MapsDbShapeRecord& shape) {
                                if (drawn.empty()) waiting = sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
                                return drawn.push_back(shape), true;
                              },
                              1, MapDb::StreamedColumns::Drawn));
    EXPECT_EQ(SQLITE_BUSY, waiting);
    EXPECT_EQ(0u, map.LastDrawnReadExtraConnections()) << "no new read beside a waiting writer";
    ExpectSame(current, drawn);
    EXPECT_EQ(SQLITE_OK, sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr));
    sqlite3_close(other);
  }
}

TEST_F(DrawnReadSplitStore, ACancelDuringTheSplitScansStopsEveryThread) {
  MakeSurvey(300);
  // The extra connection waits at its first range until the cancel was asked for, so the store's
  // connection scans and asks meanwhile.
  std::promise<void> asked;
  std::shared_future<void> cancelled = asked.get_future().share();
  std::atomic<int> extraRanges{0};
  DrawnReadSplit split = Split(2);
  split.rangeStarts = [&] {
    if (extraRanges++ == 0) cancelled.wait();
    return true;
  };
  map.SetDrawnReadSplit(split);
  int questions = 0;
  std::vector<MapsDbShapeRecord> drawn;
  EXPECT_EQ(Result::Some, Drawn(1, 1, drawn, [&] {
              if (questions++ == 0) asked.set_value();
              return true;
            }));
  EXPECT_EQ(1u, drawn.size()) << "the first run alone";
  EXPECT_EQ(1, questions);
  EXPECT_EQ(1u, map.LastDrawnReadExtraConnections());
  EXPECT_LE(extraRanges.load(), 1) << "the extra connection takes no range after the cancel";
  EXPECT_FALSE(map.InTransaction());
  // Nothing of the cancelled read is left behind: the next one reads every shape.
  map.SetDrawnReadSplit(Split(2));
  ASSERT_EQ(Result::Ok, Drawn(1, 1, drawn));
  ExpectSame(Listed(1), drawn);
  // The visitor stopping while the shapes' columns are read ahead stops the read there.
  for (std::size_t last : {1, 30, 200}) {
    std::size_t seen = 0;
    EXPECT_EQ(Result::Some, map.ForEachShapeWithCoordinates(
                                1, [&](MapsDbShapeRecord&) { return ++seen < last; }, 1,
                                MapDb::StreamedColumns::Drawn));
    EXPECT_EQ(last, seen);
    EXPECT_FALSE(map.InTransaction());
  }
}

// A range an extra connection fails to read is read by the store's connection: the records are
// the same, the result Ok.
TEST_F(DrawnReadSplitStore, ARangeAnExtraConnectionFailsIsReadAgain) {
  MakeSurvey(300);
  const std::vector<MapsDbShapeRecord> expected = Listed(1);
  struct Case {
    const char* name;
    int failingRange;  // -1: every one
  };
  // The shapes' columns read ahead fail as well: the rest is read on the store's connection
  // after the last shape handed over.
  for (const Case& c : {Case{"every range", -1}, Case{"the first", 0}, Case{"the third", 2},
                        Case{"the first batch ahead", -2}, Case{"the fourth batch ahead", -5}}) {
    SCOPED_TRACE(c.name);
    std::atomic<int> asked{0};
    DrawnReadSplit split = Split(3);
    const bool ranges = c.failingRange >= -1;
    split.rangeStarts = [&] {
      const int at = asked++;
      return !ranges || !(c.failingRange < 0 || at == c.failingRange);
    };
    std::atomic<int> batches{0};
    split.batchStarts = [&] { return ranges || batches++ != -c.failingRange - 2; };
    map.SetDrawnReadSplit(split);
    std::vector<MapsDbShapeRecord> drawn;
    ASSERT_EQ(Result::Ok, Drawn(1, 1, drawn));
    // Whether an extra connection got to a range before the store's read them all is the
    // threads' race; the batches ahead are read whenever an extra connection exists.
    if (!ranges) {
      EXPECT_GT(batches.load(), -c.failingRange - 2);
    }
    ExpectSame(expected, drawn);
  }
}

// What an extra connection's thread throws (an allocation that fails) reaches the read's caller
// on its own thread, as the read on one connection throws it; the store reads on afterwards.
TEST_F(DrawnReadSplitStore, WhatAnExtraConnectionThrowsReachesTheCaller) {
  MakeSurvey(300);
  const std::vector<MapsDbShapeRecord> expected = Listed(1);
  for (const bool ahead : {false, true}) {
    SCOPED_TRACE(ahead ? "the shapes' columns read ahead" : "a range");
    std::promise<void> thrown;
    std::shared_future<void> hasThrown = thrown.get_future().share();
    std::atomic<int> calls{0};
    DrawnReadSplit split = Split(2);
    const auto throwOnce = [&] {
      if (calls++ == 0) {
        thrown.set_value();
        throw std::bad_alloc();
      }
      return true;
    };
    if (ahead) {
      split.batchStarts = throwOnce;
    } else {
      // The store's connection waits at its first question until the extra one threw, so that
      // one surely takes a range.
      split.rangeStarts = throwOnce;
    }
    map.SetDrawnReadSplit(split);
    std::vector<MapsDbShapeRecord> drawn;
    EXPECT_THROW(Drawn(1, 1, drawn,
                       [&] {
                         if (!ahead) hasThrown.wait();
                         return false;
                       }),
                 std::bad_alloc);
    EXPECT_EQ(1, calls.load());
    EXPECT_FALSE(map.InTransaction());
    map.SetDrawnReadSplit(Split(2));
    ASSERT_EQ(Result::Ok, Drawn(1, 1, drawn));
    ExpectSame(expected, drawn);
  }
}

}  // namespace
}  // namespace MapsDbTest
