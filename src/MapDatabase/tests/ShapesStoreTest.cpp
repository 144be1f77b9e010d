// Shapes with their coordinates, members, resources and attributes, all-or-nothing.
#include <fstream>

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

// A shape either goes in with all its rows or not at all, and the index hears nothing of it.
TEST_F(ShapesStore, AFailingPartRollsTheWholeShapeBack) {
  struct Case {
    const char* what;
    void (*spoil)(MapsDbShapeRecord&);
  };
  const Case cases[] = {
      {"no layer", [](MapsDbShapeRecord& s) { s.layer = Guid{}; }},
      {"resource of a kind without counter",
       [](MapsDbShapeRecord& s) {
         MapsDbResourceRecord r;
         r.SetType(ObjectType::Resource);
         s.resources.push_back(r);
       }},
      {"member that does not exist",
       [](MapsDbShapeRecord& s) {
         ObjectSetLink link;
         link.objId = Guid::New();
         s.setLinks.push_back(link);
       }},
      {"coordinate with NaN position", [](MapsDbShapeRecord& s) { s.coordinates[0].r[0] = std::nan(""); }},
  };
  for (const Case& c : cases) {
    for (bool own : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (own ? " (own transaction)" : " (caller's transaction)"));
      MapsDbShapeRecord shape = Point(L"Bad");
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
      EXPECT_EQ(2, Rows("GeometryObjects"));
      EXPECT_EQ(0, Rows("Coords") + Rows("Resources") + Rows("ObjectSets") + Rows("GeomObjectInfo"));
      EXPECT_TRUE(listener.events.empty());
    }
  }
  MapsDbShapeRecord none = Point(L"None");
  none.SetType(0);
  EXPECT_EQ(Result::BadArgument, map.AddShape(none, true));
  EXPECT_FALSE(map.InTransaction());
  EXPECT_TRUE(Consistent());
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

TEST_F(ShapesStore, UpdateKeepsCountersAndCoordinateExtras) {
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
  EXPECT_EQ(1, Rows("Coords"));
  EXPECT_EQ(2, Count("SELECT length(ExData) FROM Coords WHERE ID=" + coordId));
  EXPECT_EQ("Renamed", FileLook(temp.Path() / "Field" / "data.db3")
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

}  // namespace
}  // namespace MapsDbTest
