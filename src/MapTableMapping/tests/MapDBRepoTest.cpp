// The per-map repository against the SQL store on the same map folders: what one writes the other
// reads, and every file stays consistent.

#include "MapDatabase/Repositories/MapDBRepo.h"
#include "MapDatabase/Repositories/ShapeSearch.h"
#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/MapDb.h"
#include "MapDatabase/Stores/MapsDbLayerRecord.h"
#include "MapDatabase/Stores/MapsDbResourceRecord.h"
#include "MapDatabase/Stores/MapsDbShapeRecord.h"
#include "MapDatabase/Stores/MapsDbStyleRecord.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "MapDatabase/tests/TestSupport.h"
#include "Orm/Sqlite/ICursor.h"
#include "Shell.h"
#include "Utils/Text/TextConversion.h"

#include <gtest/gtest.h>

#include <boost/uuid/random_generator.hpp>

#include <functional>
#include <set>
#include <thread>

namespace MapTableMappingTest {
namespace {
using MapDomainModel::MapDBRepo;
using namespace MapDomainModel::MapStructure;

// The map's own text parameter, "<none>" when the read answers false.
std::string ParamText(MapDBRepo& repo, const std::string& name) {
  std::string value = "<none>";
  repo.ReadParamValue(name, &value);
  return value;
}

// A shape with its three lists, as the map access reads one.
MapDBRepo::ShapePtr ReadWithLists(MapDBRepo& repo, const boost::uuids::uuid& id) {
  MapDBRepo::ShapePtr shape = repo.ReadShape(id);
  if (shape) {
    shape->Coordinates = repo.GetCoordsOfObject(id);
    shape->Components = repo.GetSetMembers(id);
    shape->CodeAttributes = repo.GetCodeAttributes(id);
  }
  return shape;
}

boost::uuids::uuid RandomId() {
  static boost::uuids::random_generator generate;
  return generate();
}

// A map folder filled by the SQL store in the repository's file: one layer, two points with a
// coordinate and an attribute, a polyline over both, a picture of the first point.
class SharedMap : public ::testing::Test {
 protected:
  void SetUp() override {
    MapsDb::MapDb store(MapsDb::kRepositoryMapFileName);
    ASSERT_EQ(MapsDb::Result::Ok, store.SetFolder(Folder()));
    ASSERT_EQ(MapsDb::Result::Ok, store.Create());
    MapsDb::MapsDbLayerRecord layer;
    layer.coordSysId = MapsDb::Wgs84GeodeticId();
    layer.layerNum = 1;
    ASSERT_EQ(MapsDb::Result::Ok, store.AddLayer(layer, true));
    layerId = layer.ID();
    for (int i = 0; i < 2; ++i) {
      MapsDb::MapsDbShapeRecord point;
      point.SetType(MapsDb::ObjectType::Point);
      point.SetName(L"P" + std::to_wstring(i));
      point.layer = layerId;
      point.codeId = 10 + i;
      point.codeName = i == 0 ? L"TREE" : L"POLE";
      MapsDb::MapsDbCoordRecord coordinate;
      coordinate.r = {1.0 + i, 2.0, 3.0};
      coordinate.coordSysId = MapsDb::Wgs84GeodeticId();
      point.AddCoordinate(coordinate);
      ASSERT_EQ(0, point.AddInfo(L"Height", i == 0 ? L"12" : L"3"));
      ASSERT_EQ(MapsDb::Result::Ok, store.AddShape(point, true));
      points.push_back(point.ID());
    }
    MapsDb::MapsDbShapeRecord line;
    line.SetType(5);
    line.SetName(L"L");
    line.layer = layerId;
    for (const MapsDb::Guid& id : points) {
      MapsDb::ObjectSetLink link;
      link.objId = id;
      link.objOType = MapsDb::ObjectType::Point;
      line.setLinks.push_back(link);
    }
    ASSERT_EQ(MapsDb::Result::Ok, store.AddShape(line, true));
    lineId = line.ID();
    MapsDb::MapsDbResourceRecord picture;
    picture.SetType(MapsDb::ObjectType::Picture);
    picture.objId = points[0];
    picture.SetStorePlace(MapsDb::StorePlace::FileSystem);
    picture.path = Folder() + L"/Pictures/p.jpg";
    ASSERT_EQ(MapsDb::Result::Ok, store.InsertResource(picture, true));
    pictureId = picture.ID();
    store.Close();
  }

  std::wstring Folder() const { return temp.Wide("Field"); }
  std::filesystem::path File() const { return temp.Path() / "Field" / "data.db3"; }
  MapsDbTest::FileLook Look() { return MapsDbTest::FileLook(File()); }

  MapsDbTest::TempFolder temp;
  MapsDb::Guid layerId, lineId, pictureId;
  std::vector<MapsDb::Guid> points;
};

TEST_F(SharedMap, ReadsEveryShapeListLayerAndResourceAsTheStoreWroteThem) {
  MapDBRepo repo(MapDomainModel::MapDataFile(Folder()));
  auto row = repo.ReadShape(lineId.ToUuid());
  ASSERT_TRUE(row);
  EXPECT_EQ("L", row->GetName());
  EXPECT_TRUE(row->Coordinates.empty() && row->Components.empty() && row->CodeAttributes.empty());
  auto line = ReadWithLists(repo, lineId.ToUuid());
  ASSERT_TRUE(line);
  EXPECT_EQ("L", line->GetName());
  ASSERT_EQ(2u, line->Components.size());
  EXPECT_EQ(points[0].ToUuid(), line->Components[0]->GetObjID());
  EXPECT_EQ(points[1].ToUuid(), line->Components[1]->GetObjID());
  EXPECT_EQ(1, repo.ReadHighestMemberNumber(lineId.ToUuid()));

  auto point = ReadWithLists(repo, points[0].ToUuid());
  ASSERT_TRUE(point);
  EXPECT_EQ(1, point->GetPicturesCount());
  ASSERT_EQ(1u, point->Coordinates.size());
  EXPECT_EQ(1.0, point->Coordinates[0]->GetR1());
  ASSERT_EQ(1u, point->CodeAttributes.size());
  EXPECT_EQ("12", point->CodeAttributes[0]->GetValue());
  std::vector<boost::uuids::uuid> parents{RandomId(), RandomId()};
  ASSERT_TRUE(repo.GetParentSetIds(points[0].ToUuid(), parents));
  EXPECT_EQ(std::vector<boost::uuids::uuid>{lineId.ToUuid()}, parents);
  // An object in no set leaves the list as it was.
  EXPECT_FALSE(repo.GetParentSetIds(lineId.ToUuid(), parents));
  EXPECT_EQ(std::vector<boost::uuids::uuid>{lineId.ToUuid()}, parents);
  boost::shared_ptr<Map> map;
  EXPECT_FALSE(repo.GetMapOfShape(RandomId(), map));
  EXPECT_FALSE(map);
  ASSERT_TRUE(repo.GetMapOfShape(points[0].ToUuid(), map));
  ASSERT_TRUE(map);
  EXPECT_EQ(repo.ReadFirstMap()->GetID(), map->GetID());
  boost::uuids::uuid layer{};
  ASSERT_TRUE(repo.ReadShapeLayerId(points[0].ToUuid(), &layer));
  EXPECT_EQ(layerId.ToUuid(), layer);
  const boost::uuids::uuid kept = RandomId();
  layer = kept;
  EXPECT_FALSE(repo.ReadShapeLayerId(RandomId(), &layer));
  EXPECT_EQ(kept, layer);
  EXPECT_FALSE(repo.IsShapeNameFree("P0"));
  EXPECT_TRUE(repo.IsShapeNameFree("P9"));

  EXPECT_EQ(2u, repo.ReadLayerShapes({layerId.ToUuid()}, MapsDb::ObjectType::Point, 1).size());
  auto layers = repo.GetAllLayers();
  ASSERT_EQ(1u, layers.size());
  EXPECT_EQ("FNT_16", layers[0]->Style.GetFont());
  EXPECT_TRUE(repo.ReadLayer(layerId.ToUuid()));
  // A layer is found only within the map it is asked for.
  const boost::shared_ptr<Map> own = repo.ReadFirstMap();
  ASSERT_TRUE(own);
  auto found = repo.GetLayer(*own, layerId.ToUuid());
  ASSERT_TRUE(found);
  EXPECT_EQ("FNT_16", found->Style.GetFont());
  Map other;
  other.SetID(RandomId());
  EXPECT_FALSE(repo.GetLayer(other, layerId.ToUuid()));
  EXPECT_FALSE(repo.GetLayer(*own, RandomId()));
  std::vector<boost::shared_ptr<Resource>> resources;
  ASSERT_TRUE(repo.ReadResourcesOfObject(points[0].ToUuid(), resources));
  ASSERT_EQ(1u, resources.size());
  EXPECT_EQ(MapsDb::kMapSchemaVersion, ParamText(repo, "DBVersion"));
  EXPECT_EQ("Field", repo.ReadFirstMap()->GetName());
  EXPECT_TRUE(Look().Consistent());
}

// The list reads append to the caller's vector: nothing it held is dropped.
TEST_F(SharedMap, ListReadsAppendToTheCallersVector) {
  MapDBRepo repo(MapDomainModel::MapDataFile(Folder()));
  MapDBRepo::Shapes shapes;
  ASSERT_TRUE(repo.ReadShapesOfLayer(layerId.ToUuid(), shapes));
  ASSERT_TRUE(repo.ReadShapesOfLayer(layerId.ToUuid(), shapes));
  EXPECT_EQ(6u, shapes.size());
  ASSERT_TRUE(repo.ReadShapesOfLayer(RandomId(), shapes));
  EXPECT_EQ(6u, shapes.size());

  std::vector<boost::shared_ptr<Resource>> resources;
  ASSERT_TRUE(repo.ReadAllResources(resources));
  ASSERT_TRUE(repo.ReadResourcesOfObject(points[0].ToUuid(), resources));
  ASSERT_TRUE(repo.ReadResourcesOfObject(lineId.ToUuid(), resources));
  ASSERT_EQ(2u, resources.size());
  EXPECT_EQ(pictureId.ToUuid(), resources[0]->GetID());
  EXPECT_EQ(pictureId.ToUuid(), resources[1]->GetID());

  // With no table to read the read of all still answers true and adds nothing; the read of one
  // object says it could not run.
  repo.Close();
  Look().Exec("DROP TABLE Resources");
  EXPECT_TRUE(repo.ReadAllResources(resources));
  EXPECT_FALSE(repo.ReadResourcesOfObject(points[0].ToUuid(), resources));
  EXPECT_EQ(2u, resources.size());
}

TEST_F(SharedMap, PointsItAddsAreReadByTheStoreWithTheSameNumbersAndCounters) {
  MapsDb::Guid added;
  {
    MapDBRepo repo(MapDomainModel::MapDataFile(Folder()));
    Shape point;
    point.SetID(RandomId());
    point.SetCTime(61000.5);
    point.SetName("P2");
    point.SetOType(MapsDb::ObjectType::Point);
    point.SetLayer(layerId.ToUuid());
    point.SetCodeID(-1);
    auto coordinate = boost::make_shared<Coordinate>();
    coordinate->SetID(RandomId());
    coordinate->SetGeomObjID(point.GetID());
    coordinate->SetR1(7.5);
    coordinate->SetAntID("A");
    point.Coordinates.push_back(coordinate);
    auto attribute = boost::make_shared<CodeAttribute>();
    attribute->SetObjID(point.GetID());
    attribute->SetName(u8"H\u00f6he");
    attribute->SetValue(u8"\u00d8 12 \u00b5m \u6728");
    point.CodeAttributes.push_back(attribute);
    ASSERT_TRUE(repo.AddShape(point));
    ASSERT_TRUE(repo.AddCoordinate(*coordinate));
    ASSERT_TRUE(repo.AddCodeAttribute(*attribute));
    EXPECT_EQ(61000.5, point.GetCTime());
    // Stored as UTF-8, read back unchanged.
    const std::string owner = "FROM GeomObjectInfo WHERE ObjID = " + MapsDbTest::BlobLiteral(MapsDb::Guid::FromUuid(point.GetID()));
    EXPECT_EQ("48c3b6686500", Look().Text("SELECT lower(hex(Name)) || '00' " + owner));
    auto reread = ReadWithLists(repo, point.GetID());
    ASSERT_TRUE(reread);
    ASSERT_EQ(1u, reread->CodeAttributes.size());
    EXPECT_EQ(attribute->GetName(), reread->CodeAttributes[0]->GetName());
    EXPECT_EQ(attribute->GetValue(), reread->CodeAttributes[0]->GetValue());
    ASSERT_TRUE(repo.LinkToSet(point.GetID(), lineId.ToUuid()));
    EXPECT_EQ(2, repo.ReadHighestMemberNumber(lineId.ToUuid()));
    added = MapsDb::Guid::FromUuid(point.GetID());
    // The link row keeps a new row's defaults: no object types, link time 0.
    const std::string link = "FROM ObjectSets WHERE ObjID = " + MapsDbTest::BlobLiteral(added);
    EXPECT_EQ(1, Look().Int("SELECT count(*) " + link + " AND SetOType IS NULL AND ObjOType IS NULL AND LinkTime = 0"));
    // No reference is checked: an end that is no row of the map is linked all the same.
    const boost::uuids::uuid stranger = RandomId();
    EXPECT_TRUE(repo.LinkToSet(stranger, lineId.ToUuid()));
    EXPECT_TRUE(repo.LinkToSet(point.GetID(), RandomId()));
    EXPECT_EQ(1, Look().Int("SELECT count(*) FROM ObjectSets WHERE ObjID = " +
                            MapsDbTest::BlobLiteral(MapsDb::Guid::FromUuid(stranger))));
    EXPECT_EQ(2, Look().Int("SELECT count(*) " + link));
    Look().Exec("DELETE FROM ObjectSets WHERE ObjNum = 3 OR SetID != " + MapsDbTest::BlobLiteral(lineId));
    ASSERT_TRUE(repo.DeleteResource(pictureId.ToUuid()));
  }
  MapsDb::MapDb store(MapsDb::kRepositoryMapFileName);
  ASSERT_EQ(MapsDb::Result::Ok, store.SetFolder(Folder()));
  ASSERT_EQ(MapsDb::Result::Ok, store.Open());
  MapsDb::MapsDbShapeRecord read;
  ASSERT_EQ(MapsDb::Result::Ok, store.GetShape(read, added, true, false, false, false));
  EXPECT_EQ(L"P2", read.Name());
  EXPECT_EQ(61000.5, read.CTime());
  ASSERT_EQ(1u, read.coordinates.size());
  EXPECT_EQ(7.5, read.coordinates[0].r[0]);
  // The store appends after the repository's member: one numbering rule for both.
  MapsDb::MapsDbShapeRecord next;
  next.SetType(MapsDb::ObjectType::Point);
  next.SetName(L"P3");
  next.layer = layerId;
  ASSERT_EQ(MapsDb::Result::Ok, store.AddShape(next, lineId, 5, -1, true));
  MapsDb::MapsDbShapeRecord line;
  ASSERT_EQ(MapsDb::Result::Ok, store.GetShape(line, lineId, false, true, false, false));
  ASSERT_EQ(4u, line.setLinks.size());
  EXPECT_EQ(added, line.setLinks[2].objId);
  EXPECT_EQ(2, line.setLinks[2].objNum);
  EXPECT_EQ(3, line.setLinks[3].objNum);
  MapsDb::MapsDbShapeRecord first;
  ASSERT_EQ(MapsDb::Result::Ok, store.GetShape(first, points[0], false, false, true, false));
  EXPECT_TRUE(first.resources.empty());
  store.Close();
  // The row alone goes: the shape's counter is its caller's to keep.
  EXPECT_EQ(1, Look().Int("SELECT PicturesCount FROM GeometryObjects WHERE Name = 'P0'"));
  EXPECT_TRUE(Look().Consistent());
}

TEST_F(SharedMap, MemberNumbersFollowTheFileAfterOtherWritersAndRollbacks) {
  MapDBRepo repo(MapDomainModel::MapDataFile(Folder()));
  Shape extra;
  extra.SetName("X");
  extra.SetOType(MapsDb::ObjectType::Point);
  extra.SetLayer(layerId.ToUuid());
  ASSERT_TRUE(repo.AddShape(extra));
  {
    uorm::common::TransactionScope scope(repo);
    ASSERT_TRUE(repo.LinkToSet(extra.GetID(), lineId.ToUuid()));
    EXPECT_EQ(2, repo.ReadHighestMemberNumber(lineId.ToUuid()));
  }  // rolled back
  EXPECT_EQ(1, repo.ReadHighestMemberNumber(lineId.ToUuid()));
  ASSERT_TRUE(repo.LinkToSet(extra.GetID(), lineId.ToUuid()));
  // Another connection appends: the repository numbers after it.
  Look().Exec("INSERT INTO ObjectSets VALUES (" + MapsDbTest::BlobLiteral(lineId) + ",5," +
              MapsDbTest::BlobLiteral(points[0]) + ",1,7,0)");
  ASSERT_TRUE(repo.LinkToSet(extra.GetID(), lineId.ToUuid()));
  EXPECT_EQ(8, repo.ReadHighestMemberNumber(lineId.ToUuid()));
  EXPECT_EQ(8, Look().Int("SELECT max(ObjNum) FROM ObjectSets"));
  // A row written on the repository's own connection, by no operation of it, counts as well.
  ASSERT_TRUE(repo.GetConnection()->ExecuteSql("INSERT INTO ObjectSets VALUES (" + MapsDbTest::BlobLiteral(lineId) +
                                               ",5," + MapsDbTest::BlobLiteral(points[1]) + ",1,20,0)"));
  ASSERT_TRUE(repo.LinkToSet(extra.GetID(), lineId.ToUuid()));
  EXPECT_EQ(21, Look().Int("SELECT max(ObjNum) FROM ObjectSets"));
}

// Outside a caller's transaction each statement stands alone: a refused part leaves the parts
// written before it.
TEST_F(SharedMap, AFailingPartLeavesThePartsWrittenBeforeIt) {
  MapDBRepo repo(MapDomainModel::MapDataFile(Folder()));
  const long long shapes = Look().Int("SELECT count(*) FROM GeometryObjects");
  Shape point;
  point.SetName("Twice");
  point.SetLayer(layerId.ToUuid());
  ASSERT_TRUE(repo.AddShape(point));
  Coordinate coordinate;
  coordinate.SetID(RandomId());
  coordinate.SetGeomObjID(point.GetID());
  ASSERT_TRUE(repo.AddCoordinate(coordinate));
  EXPECT_FALSE(repo.AddCoordinate(coordinate));  // the same ID twice
  EXPECT_EQ(shapes + 1, Look().Int("SELECT count(*) FROM GeometryObjects"));
  EXPECT_EQ(1, Look().Int("SELECT count(*) FROM Coords WHERE GeomObjID = (SELECT ID FROM GeometryObjects WHERE Name='Twice')"));
  // Replacing its lists: the row is written, then the coordinate list fails on the same ID twice,
  // and what went before it stays.
  point.SetName("Changed");
  point.Coordinates = {boost::make_shared<Coordinate>(coordinate), boost::make_shared<Coordinate>(coordinate)};
  EXPECT_FALSE(repo.ChangeShape(point, true, false, false));
  EXPECT_FALSE(repo.IsShapeNameFree("Changed"));
  EXPECT_EQ(1, Look().Int("SELECT count(*) FROM Coords WHERE ID = " + MapsDbTest::BlobLiteral(MapsDb::Guid::FromUuid(coordinate.GetID()))));

  Layer layer;
  layer.SetName("dup");
  layer.SetLayerNum(1);  // the number is taken: the layer fails after its style was written
  layer.SetMapID(repo.ReadFirstMap()->GetID());
  layer.SetCoordSysID(MapsDb::Wgs84GeodeticId().ToUuid());
  const long long styles = Look().Int("SELECT count(*) FROM Styles");
  EXPECT_FALSE(repo.AddLayer(layer));
  // The layer's own insert is refused; its style, a statement of its own, stays.
  EXPECT_EQ(styles + 1, Look().Int("SELECT count(*) FROM Styles"));

  {
    uorm::common::TransactionScope scope(repo);
    Shape kept;
    kept.SetName("Uncommitted");
    kept.SetLayer(layerId.ToUuid());
    ASSERT_TRUE(repo.AddShape(kept));
  }
  EXPECT_TRUE(repo.IsShapeNameFree("Uncommitted"));

  EXPECT_FALSE(repo.RemoveShape(RandomId()));
  ASSERT_TRUE(repo.RemoveShape(points[0].ToUuid()));
  EXPECT_EQ(0, Look().Int("SELECT count(*) FROM GeometryObjects WHERE ID = " + MapsDbTest::BlobLiteral(points[0])));
  EXPECT_EQ(0, Look().Int("SELECT count(*) FROM Resources"));
  EXPECT_EQ("ok", Look().Text("PRAGMA integrity_check"));
}

// The connection leaves the file's foreign keys off: a removed shape takes nothing with it, and a
// coordinate system the map and its layer name is deleted all the same.
TEST_F(SharedMap, NothingCascadesAndNoReferenceIsChecked) {
  MapDBRepo repo(MapDomainModel::MapDataFile(Folder()));
  const std::string point = MapsDbTest::BlobLiteral(points[0]);
  ASSERT_TRUE(repo.RemoveShape(points[0].ToUuid()));
  EXPECT_EQ(0, Look().Int("SELECT count(*) FROM GeometryObjects WHERE ID = " + point));
  EXPECT_EQ(1, Look().Int("SELECT count(*) FROM Coords WHERE GeomObjID = " + point));
  EXPECT_EQ(1, Look().Int("SELECT count(*) FROM ObjectSets WHERE ObjID = " + point));
  EXPECT_EQ(1, Look().Int("SELECT count(*) FROM GeomObjectInfo WHERE ObjID = " + point));
  EXPECT_EQ(0, Look().Int("SELECT count(*) FROM Resources"));

  const std::string key = "FROM CoordSystems WHERE Sys = 'CSG_WGS_84' AND Zone = '' AND VSys = '' AND VZone = ''";
  ASSERT_EQ(1, Look().Int("SELECT count(*) " + key));
  repo.DeleteCoordinateSystems("CSG_WGS_84", "", "", "");
  EXPECT_EQ(0, Look().Int("SELECT count(*) " + key));
  EXPECT_EQ(1, Look().Int("SELECT count(*) FROM Maps"));
  EXPECT_EQ(1, Look().Int("SELECT count(*) FROM Layers WHERE ID = " + MapsDbTest::BlobLiteral(layerId)));
}

// A row another writer left with a NULL where the mapping takes none cannot be read: a shape's
// lists keep its place as an empty element, and the deletes by those lists pass it over.
TEST_F(SharedMap, AListRowThatCannotBeReadIsAnEmptyElementTheDeletesPassOver) {
  const std::string point = MapsDbTest::BlobLiteral(points[0]);
  const std::string line = MapsDbTest::BlobLiteral(lineId);
  struct Case {
    std::string table, owner, broken;
    std::function<std::size_t(MapDBRepo&, std::size_t*)> read;  // size, and the first empty place
    std::function<bool(MapDBRepo&)> remove;
    std::size_t size, empty;
    long long left;
  };
  auto firstEmpty = [](const auto& rows, std::size_t* at) {
    *at = rows.size();
    for (std::size_t i = rows.size(); i-- > 0;) {
      if (!rows[i]) *at = i;
    }
    return rows.size();
  };
  const std::vector<Case> cases = {
      {"Coords", "GeomObjID = " + point,
       "INSERT INTO Coords SELECT * FROM Coords WHERE GeomObjID = " + point +
           "; UPDATE Coords SET ID = randomblob(16), CoordsNum = 1, AntID = NULL WHERE rowid = last_insert_rowid()",
       [&](MapDBRepo& r, std::size_t* at) { return firstEmpty(r.GetCoordsOfObject(points[0].ToUuid()), at); },
       [&](MapDBRepo& r) { return r.DeleteCoordsOfObject(points[0].ToUuid()); }, 2, 1, 1},
      {"GeomObjectInfo", "ObjID = " + point, "INSERT INTO GeomObjectInfo VALUES (" + point + ", 'Broken', NULL)",
       [&](MapDBRepo& r, std::size_t* at) { return firstEmpty(r.GetCodeAttributes(points[0].ToUuid()), at); },
       [&](MapDBRepo& r) { return r.DeleteCodeAttributes(points[0].ToUuid()); }, 2, 1, 0},
      {"ObjectSets", "SetID = " + line, "INSERT INTO ObjectSets VALUES (" + line + ", NULL, " + point + ", NULL, 2, NULL)",
       [&](MapDBRepo& r, std::size_t* at) { return firstEmpty(r.GetSetMembers(lineId.ToUuid()), at); },
       [&](MapDBRepo& r) { return r.DeleteSetMembers(lineId.ToUuid()); }, 3, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    // A copy of the table without its constraints lets the NULL in.
    Look().Exec("CREATE TABLE Relaxed AS SELECT * FROM " + c.table + "; DROP TABLE " + c.table +
                "; ALTER TABLE Relaxed RENAME TO " + c.table + "; " + c.broken);
    MapDBRepo repo(MapDomainModel::MapDataFile(Folder()));
    std::size_t empty = 0;
    EXPECT_EQ(c.size, c.read(repo, &empty));
    EXPECT_EQ(c.empty, empty);
    EXPECT_TRUE(c.remove(repo));
    EXPECT_EQ(c.left, Look().Int("SELECT count(*) FROM " + c.table + " WHERE " + c.owner));
  }
}

// The cursor puts each row it reads into the caller's holder; the layer flags select layers by
// their place in the map's layer list.
TEST_F(SharedMap, AShapeCursorReadsTheFiltersShapesOneByOneIntoTheHolder) {
  MapDBRepo repo(MapDomainModel::MapDataFile(Folder()));
  auto names = [&](const MapDomainModel::ShapesFilterFlags& filter) {
    boost::shared_ptr<uorm::ICursor> cursor;
    MapDBRepo::ShapePtr shape;
    std::vector<std::string> read;
    for (bool row = repo.OpenShapeCursor(filter, cursor, shape); row; row = cursor->Next()) read.push_back(shape->GetName());
    return read;
  };
  MapDomainModel::ShapesFilterFlags filter;
  filter.objectType = MapsDb::ObjectType::Point;
  filter.sortMode = 1;
  EXPECT_EQ((std::vector<std::string>{"P0", "P1"}), names(filter));
  filter.sortMode = 0;
  filter.layers.assign(10, false);  // no layer selected: every layer
  EXPECT_EQ(2u, names(filter).size());
  filter.objectType = 5;
  EXPECT_EQ(std::vector<std::string>{"L"}, names(filter));

  // A type without shapes: false, and still a cursor over the empty result.
  filter.objectType = 99;
  boost::shared_ptr<uorm::ICursor> cursor;
  MapDBRepo::ShapePtr shape;
  EXPECT_FALSE(repo.OpenShapeCursor(filter, cursor, shape));
  EXPECT_TRUE(cursor);
  EXPECT_FALSE(shape);
  filter.layers.clear();
  EXPECT_THROW(repo.OpenShapeCursor(filter, cursor, shape), std::out_of_range);
}

TEST_F(SharedMap, ChangingAShapeReplacesTheListsAskedFor) {
  MapDBRepo repo(MapDomainModel::MapDataFile(Folder()));
  auto line = ReadWithLists(repo, lineId.ToUuid());
  ASSERT_TRUE(line);
  std::reverse(line->Components.begin(), line->Components.end());
  for (std::size_t i = 0; i < line->Components.size(); ++i) line->Components[i]->SetObjNum(static_cast<std::int64_t>(i));
  line->SetName("L2");
  ASSERT_TRUE(repo.ChangeShape(*line, false, true, false));
  auto again = ReadWithLists(repo, lineId.ToUuid());
  EXPECT_EQ("L2", again->GetName());
  ASSERT_EQ(2u, again->Components.size());
  EXPECT_EQ(points[1].ToUuid(), again->Components[0]->GetObjID());
  EXPECT_TRUE(Look().Consistent());
}

// A system is added to the map only when its row goes in; a refused one leaves the map as it was.
TEST_F(SharedMap, ACoordinateSystemIsAddedToTheMapOnlyWhenItsRowIsStored) {
  MapDBRepo repo(MapDomainModel::MapDataFile(Folder()), [] { return 61000.5; });
  auto map = repo.ReadFirstMap();
  ASSERT_TRUE(map);
  const boost::uuids::uuid before = map->GetCoordSysID();
  CoordinateSystem repeated;
  ASSERT_TRUE(repo.ReadCoordinateSystemInto(MapsDb::Wgs84GeodeticId().ToUuid(), &repeated));
  repeated.SetID(RandomId());
  EXPECT_FALSE(repo.AddCoordinateSystemToMap(*map, repeated));
  EXPECT_EQ(before, map->GetCoordSysID());
  EXPECT_EQ(before, repo.ReadFirstMap()->GetCoordSysID());

  CoordinateSystem fresh;
  fresh.SetID(RandomId());
  fresh.SetName("Local");
  fresh.SetDefinition("CSL_LOCAL", "", "", "", "", 1);
  ASSERT_TRUE(repo.AddCoordinateSystemToMap(*map, fresh));
  EXPECT_EQ(fresh.GetID(), map->GetCoordSysID());
  EXPECT_EQ(fresh.GetID(), repo.ReadFirstMap()->GetCoordSysID());

  // A map row that cannot take the new system: the system's row, written first, stays stored and
  // the map's row keeps the system it had.
  Look().Exec("CREATE TRIGGER refuse_map_update BEFORE UPDATE ON Maps BEGIN SELECT RAISE(ABORT, 'no'); END");
  CoordinateSystem refused;
  refused.SetID(RandomId());
  refused.SetDefinition("CSL_REFUSED", "", "", "", "", 1);
  EXPECT_FALSE(repo.AddCoordinateSystemToMap(*map, refused));
  EXPECT_EQ(1, Look().Int("SELECT count(*) FROM CoordSystems WHERE Sys = 'CSL_REFUSED'"));
  EXPECT_EQ(fresh.GetID(), repo.ReadFirstMap()->GetCoordSysID());
  Look().Exec("DROP TRIGGER refuse_map_update");
  EXPECT_TRUE(Look().Consistent());
}

TEST_F(SharedMap, ParametersAreMatchedByOwnerAndName) {
  MapDBRepo repo(MapDomainModel::MapDataFile(Folder()));
  Parameter other;
  other.SetObjID(RandomId());
  other.SetName("Operator");
  other.SetStringValue("someone else");
  ASSERT_TRUE(repo.SaveParameter(other));
  ASSERT_TRUE(repo.SetParam("Operator", "Ann"));
  ASSERT_TRUE(repo.SetParam("Operator", "Bea"));
  EXPECT_EQ("Bea", ParamText(repo, "Operator"));
  EXPECT_EQ("someone else", *repo.ReadParameter(other.GetObjID(), "Operator")->GetStringValue());
  EXPECT_EQ(2, Look().Int("SELECT count(*) FROM Params WHERE Name = 'Operator'"));
  std::string value = "kept";
  EXPECT_FALSE(repo.ReadParamValue("Operator", nullptr));
  EXPECT_FALSE(repo.ReadParamValue("NoSuchName", &value));
  EXPECT_EQ("kept", value);
  Parameter number;
  number.SetName("Count");
  number.SetIntValue(3);
  ASSERT_TRUE(repo.SaveParameter(number));
  EXPECT_THROW(repo.ReadParamValue("Count", &value), std::logic_error);
  EXPECT_EQ("kept", value);
  // The write by name changes the row the read by name answers with, whatever its owner, and a
  // name no row has gets a row under a new owner of its own; the map's own setter writes the
  // nil-owner row beside it.
  ASSERT_TRUE(repo.SetParamByName("Operator", "Cy"));
  EXPECT_EQ("Cy", ParamText(repo, "Operator"));
  EXPECT_EQ(2, Look().Int("SELECT count(*) FROM Params WHERE Name = 'Operator'"));
  ASSERT_TRUE(repo.SetParamByName("Division", "D"));
  EXPECT_EQ("D", ParamText(repo, "Division"));
  EXPECT_EQ(1, Look().Int("SELECT count(*) FROM Params WHERE Name = 'Division' AND ObjID <> zeroblob(16) "
                          "AND length(ObjID) = 16 AND substr(hex(ObjID), 13, 1) = '4'"));
  ASSERT_TRUE(repo.SetDivision("E"));
  EXPECT_EQ(2, Look().Int("SELECT count(*) FROM Params WHERE Name = 'Division'"));
  ASSERT_TRUE(repo.SetParamByName("Division", "F"));
  EXPECT_EQ("F", ParamText(repo, "Division"));
  EXPECT_EQ(2, Look().Int("SELECT count(*) FROM Params WHERE Name = 'Division'"));
  // The read goes by name alone: another owner's row read after the map's own answers.
  Look().Exec("INSERT INTO Params VALUES (randomblob(16), 'Division', 2, 3, CAST('Odd' AS BLOB))");
  EXPECT_EQ("Odd", ParamText(repo, "Division"));
  EXPECT_TRUE(repo.RenameMap("Field", "F"));
}

TEST_F(SharedMap, ResourceRowsAreReadIntoAHolderAndDeletedWithoutTheirFiles) {
  MapDBRepo repo(MapDomainModel::MapDataFile(Folder()));
  boost::shared_ptr<Resource> holder;
  EXPECT_FALSE(repo.ReadResource(RandomId(), holder));
  EXPECT_FALSE(holder);
  ASSERT_TRUE(repo.ReadResource(pictureId.ToUuid(), holder));
  ASSERT_TRUE(holder);
  EXPECT_EQ(pictureId.ToUuid(), holder->GetID());
  // A miss leaves the holder as it was: it still holds the picture.
  EXPECT_TRUE(repo.ReadResource(RandomId(), holder));
  ASSERT_TRUE(holder);
  EXPECT_EQ(pictureId.ToUuid(), holder->GetID());

  EXPECT_TRUE(repo.DeleteResourcesOfObject(lineId.ToUuid()));
  EXPECT_EQ(1, Look().Int("SELECT count(*) FROM Resources"));
  EXPECT_TRUE(repo.DeleteResourcesOfObject(points[0].ToUuid()));
  EXPECT_EQ(0, Look().Int("SELECT count(*) FROM Resources"));
  EXPECT_TRUE(repo.DeleteAllResources());

  MapsDb::MapsDbResourceRecord media;
  media.SetType(MapsDb::ObjectType::Media);
  media.objId = points[1];
  media.SetStorePlace(MapsDb::StorePlace::FileSystem);
  media.path = Folder() + L"/Media/m.wav";
  repo.Close();
  {
    MapsDb::MapDb store(MapsDb::kRepositoryMapFileName);
    ASSERT_EQ(MapsDb::Result::Ok, store.SetFolder(Folder()));
    ASSERT_EQ(MapsDb::Result::Ok, store.Open());
    ASSERT_EQ(MapsDb::Result::Ok, store.InsertResource(media, true));
  }
  EXPECT_TRUE(repo.DeleteAllResources());
  EXPECT_EQ(0, Look().Int("SELECT count(*) FROM Resources"));
  EXPECT_TRUE(Look().Consistent());
}

// The read of all rows answers true whatever its select did, so deleting them all does too: a
// file without the table has no row to delete. The read of one object's rows tells its failure.
TEST_F(SharedMap, DeletingAllResourcesGoesByWhatTheReadOfAllAnswers) {
  Look().Exec("DROP TABLE Resources");
  MapDBRepo repo(MapDomainModel::MapDataFile(Folder()));
  EXPECT_TRUE(repo.DeleteAllResources());
  EXPECT_FALSE(repo.DeleteResourcesOfObject(points[1].ToUuid()));
}

TEST_F(SharedMap, AStraySecondMapRowLeavesTheFirstRowTheMapsOwn) {
  MapDBRepo repo(MapDomainModel::MapDataFile(Folder()));
  const boost::uuids::uuid own = repo.ReadFirstMap()->GetID();
  Map second;
  second.SetName("Other");
  // A row of another map type: the SQL store looks for its own row among those of map type 1.
  second.SetMapType(0);
  second.SetCoordSysID(MapsDb::Wgs84GeodeticId().ToUuid());
  ASSERT_TRUE(repo.AddMap(second));
  EXPECT_FALSE(second.GetID().is_nil());
  // The SQL store opens such a file on its first row; the repository takes the same row, but it
  // renames only a file of one map row, so neither row changes.
  boost::shared_ptr<Map> map = repo.ReadFirstMap();
  ASSERT_TRUE(map);
  EXPECT_EQ(own, map->GetID());
  const std::string before = Look().Text("SELECT group_concat(Name || '/' || ifnull(BriefName, '-'), ',') FROM Maps");
  EXPECT_FALSE(repo.RenameMap("Renamed", "R"));
  EXPECT_EQ(before, Look().Text("SELECT group_concat(Name || '/' || ifnull(BriefName, '-'), ',') FROM Maps"));
  // The stray row gone, the one map row is renamed, an empty brief name stored as a text.
  Look().Exec("DELETE FROM Maps WHERE Name = 'Other'");
  EXPECT_TRUE(repo.RenameMap("Renamed", ""));
  EXPECT_EQ("Renamed/", Look().Text("SELECT Name || '/' || ifnull(BriefName, '-') FROM Maps"));
  repo.Close();
  MapsDb::MapDb store(MapsDb::kRepositoryMapFileName);
  ASSERT_EQ(MapsDb::Result::Ok, store.SetFolder(Folder()));
  ASSERT_EQ(MapsDb::Result::Ok, store.Open());
  EXPECT_EQ(L"Renamed", store.Name());
}

// With several map rows the repository takes the first the file delivers and the SQL store the
// first of map type 1 by name.
TEST_F(SharedMap, WithSeveralMapRowsTheRepositoryTakesTheFirstRow) {
  MapDBRepo repo(MapDomainModel::MapDataFile(Folder()));
  Map earlier("Alpha", "A");
  earlier.SetCoordSysID(MapsDb::Wgs84GeodeticId().ToUuid());
  ASSERT_TRUE(repo.AddMap(earlier));
  boost::shared_ptr<Map> map = repo.ReadFirstMap();
  ASSERT_TRUE(map);
  EXPECT_EQ("Field", map->GetName());
  repo.Close();
  MapsDb::MapDb store(MapsDb::kRepositoryMapFileName);
  ASSERT_EQ(MapsDb::Result::Ok, store.SetFolder(Folder()));
  ASSERT_EQ(MapsDb::Result::Ok, store.Open());
  EXPECT_EQ(earlier.GetID(), store.MapId().ToUuid());
  EXPECT_EQ(L"Alpha", store.Name());
}

// The version is the SQL store's to judge: the repository opens a file of any version as it
// stands, upgrades none and reads and writes its rows.
TEST_F(SharedMap, AFileOfAnyVersionIsOpenedAsItStands) {
  for (const char* version : {"991231", "110118"}) {
    Look().Exec(std::string("UPDATE Params SET Value = '") + version + "' WHERE Name = 'DBVersion'");
    MapDBRepo repo(MapDomainModel::MapDataFile(Folder()));
    ASSERT_TRUE(repo.GetConnection()) << version;
    EXPECT_EQ(MapsDb::Result::Ok, repo.LastOpenResult());
    MapDBRepo::ShapePtr point = ReadWithLists(repo, points[0].ToUuid());
    ASSERT_TRUE(point) << version;
    EXPECT_EQ(1u, point->Coordinates.size());
    Shape shape;
    shape.SetID(RandomId());
    shape.SetName(std::string("New") + version);
    shape.SetOType(MapsDb::ObjectType::Point);
    shape.SetLayer(layerId.ToUuid());
    EXPECT_TRUE(repo.AddShape(shape)) << version;
    repo.Close();
    EXPECT_EQ(version, Look().Text("SELECT Value FROM Params WHERE Name = 'DBVersion'"));
  }
  EXPECT_TRUE(Look().Consistent());
}

TEST(NewMap, HasTenLayersTheStoreReads) {
  MapsDbTest::TempFolder temp;
  MapDBRepo repo(MapDomainModel::MapDataFile(temp.Wide("Fresh")));
  ASSERT_TRUE(repo.CreateNewMap("Fresh", "FR"));
  auto layers = repo.ReadLayers();
  ASSERT_EQ(10u, layers.size());
  // The store reads the file as it stands: its version is older than the tables it holds.
  MapsDb::MapDb store(MapsDb::kRepositoryMapFileName);
  store.upgradeOnOpen = false;
  ASSERT_EQ(MapsDb::Result::Ok, store.SetFolder(temp.Wide("Fresh")));
  ASSERT_EQ(MapsDb::Result::VersionOlder, store.Open());
  std::vector<MapsDb::MapsDbLayerRecord> read;
  ASSERT_EQ(MapsDb::Result::Ok, store.GetLayers(read, false));
  EXPECT_EQ(10u, read.size());
  // Each layer has a style of its own, opaque red.
  std::set<std::string> styles;
  for (const MapsDb::MapsDbLayerRecord& layer : read) {
    MapsDb::MapsDbStyleRecord style;
    ASSERT_EQ(MapsDb::Result::Ok, store.GetStyle(style, layer.StyleID())) << Util::WideToUtf8(layer.Name());
    EXPECT_EQ(0xFFFF0000u, style.color.value) << Util::WideToUtf8(layer.Name());
    styles.insert(style.ID().ToString());
  }
  EXPECT_EQ(10u, styles.size());
  EXPECT_EQ(L"Fresh", store.Name());
  EXPECT_EQ(L"FR", store.BriefName());
  store.Close();
  MapsDbTest::FileLook look(temp.Path() / "Fresh" / "data.db3");
  EXPECT_TRUE(look.Consistent());
  // The colour goes through the layer as its caller's record gives it: zero-extended.
  EXPECT_EQ(10, look.Int("SELECT count(*) FROM Styles WHERE Color = 4294901760"));
  EXPECT_EQ("ind_GeometryObjects_OType,ind_GeometryObjects_Name",
            look.Text("SELECT group_concat(name) FROM (SELECT name FROM sqlite_master WHERE name LIKE "
                      "'ind_GeometryObjects%' ORDER BY rowid)"));
  // What the initialisation writes: the parameters of the map itself (nil owner), the default
  // system under its own name and the time it was stored, and no geodetic types.
  const std::string nil(32, '0');
  EXPECT_EQ(nil + "/2/110118", look.Text("SELECT hex(ObjID) || '/' || Type || '/' || CAST(Value AS TEXT) FROM Params "
                                         "WHERE Name = 'DBVersion'"));
  EXPECT_EQ(nil + "/1/01020304/4",
            look.Text("SELECT hex(ObjID) || '/' || Type || '/' || hex(Value) || '/' || Size FROM Params "
                      "WHERE Name = 'Int0x04030201'"));
  EXPECT_EQ("WSG84/CSG_WGS_84/1", look.Text("SELECT Name || '/' || Sys || '/' || CoordSysType FROM CoordSystems"));
  EXPECT_EQ(1, look.Int("SELECT count(*) FROM CoordSystems WHERE CTime > 0"));
  EXPECT_EQ(0, look.Int("SELECT count(*) FROM GeodeticTypes"));
  EXPECT_EQ(1, look.Int("SELECT count(*) FROM Maps WHERE MapType = 1 AND Current = 1 AND BriefName = 'FR'"));

  // Run again on the made file: the first creation statement fails and nothing is written; the
  // second form goes on and stores the rows by key again.
  look.Exec("UPDATE Params SET Value = X'00' WHERE Name = 'Int0x04030201'");
  std::vector<std::string> statements;
  for (const char* statement : MapsDb::MapCreationStatements()) statements.emplace_back(statement);
  MapDBRepo again(MapDomainModel::MapDataFile(temp.Wide("Fresh")));
  EXPECT_FALSE(again.InitializeDatabase(statements));
  EXPECT_EQ("00", look.Text("SELECT hex(Value) FROM Params WHERE Name = 'Int0x04030201'"));
  EXPECT_FALSE(again.InitializeNewDatabase());
  EXPECT_EQ("01020304", look.Text("SELECT hex(Value) FROM Params WHERE Name = 'Int0x04030201'"));
  EXPECT_EQ(1, look.Int("SELECT count(*) FROM CoordSystems"));
  EXPECT_EQ(2, look.Int("SELECT count(*) FROM Params WHERE Name IN ('DBVersion', 'Int0x04030201')"));
}

TEST(PolyShapeComponentRow, ANewComponentHoldsNilIdsNullTypesAndZeros) {
  PolyShapeComponent component;
  EXPECT_TRUE(component.GetSetID().is_nil());
  EXPECT_TRUE(component.GetObjID().is_nil());
  EXPECT_FALSE(component.GetSetOType());
  EXPECT_FALSE(component.GetObjOType());
  EXPECT_EQ(0, component.GetObjNum());
  EXPECT_EQ(0.0, component.GetLinkTime());
  component.SetSetOType(0);
  ASSERT_TRUE(component.GetSetOType());
  EXPECT_EQ(0, *component.GetSetOType());
  component.ClearSetOType();
  EXPECT_FALSE(component.GetSetOType());
}

// The code filter: one table of cases over a shape with code TREE (id 123), description NULL and
// one attribute Height = 12.
TEST(ShapeFilter, CodeAndAttributeComparisons) {
  namespace C = MapDomainModel::Comparison;
  Shape shape;
  shape.SetCodeName("TREE");
  shape.SetCodeID(123);
  auto height = boost::make_shared<CodeAttribute>();
  height->SetName("Height");
  height->SetValue("12");
  shape.CodeAttributes.push_back(height);
  struct Case {
    const char* what;
    MapDomainModel::CodeCondition condition;
    bool matches;
  };
  auto condition = [](int nameKind, std::string name, int idKind, std::int32_t id, int descriptionKind,
                      std::vector<MapDomainModel::CodeAttributeCondition> attributes) {
    MapDomainModel::CodeCondition c;
    c.enabled = true;
    c.codeNameComparison = nameKind;
    c.codeName = std::move(name);
    c.codeIdComparison = idKind;
    c.codeId = id;
    c.codeDescriptionComparison = descriptionKind;
    c.attributes = std::move(attributes);
    return c;
  };
  const std::vector<Case> cases = {
      {"all any", condition(C::Any, "", C::Any, 0, C::Any, {}), true},
      {"name equal", condition(C::Equal, "TREE", C::Any, 0, C::Any, {}), true},
      {"name equal other", condition(C::Equal, "TRE", C::Any, 0, C::Any, {}), false},
      {"name not equal", condition(C::NotEqual, "TRE", C::Any, 0, C::Any, {}), true},
      {"name contains", condition(C::Contains, "RE", C::Any, 0, C::Any, {}), true},
      {"contains empty", condition(C::Contains, "", C::Any, 0, C::Any, {}), true},
      {"id as decimal text", condition(C::Any, "", C::Contains, 2, C::Any, {}), true},
      {"unknown kind", condition(7, "TREE", C::Any, 0, C::Any, {}), false},
      {"NULL description is empty text", condition(C::Equal, "TREE", C::Any, 0, C::Equal, {}), true},
      {"attribute equal", condition(C::Any, "", C::Any, 0, C::Any, {{"Height", C::Equal, "12"}}), true},
      {"attribute other value", condition(C::Any, "", C::Any, 0, C::Any, {{"Height", C::Equal, "13"}}), false},
      {"attribute missing", condition(C::Any, "", C::Any, 0, C::Any, {{"Width", C::Contains, ""}}), false},
  };
  for (const Case& c : cases) {
    MapDomainModel::ShapesFilterCriteria criteria;
    criteria.conditions = {c.condition};
    EXPECT_EQ(c.matches, MapDomainModel::MatchesShapesFilter(shape, criteria)) << c.what;
  }
  MapDomainModel::ShapesFilterCriteria none;
  EXPECT_TRUE(MapDomainModel::MatchesShapesFilter(shape, none));
  MapDomainModel::ShapesFilterCriteria either;
  either.conditions = {cases[2].condition, cases[1].condition};
  EXPECT_TRUE(MapDomainModel::MatchesShapesFilter(shape, either));
}

// Flag i selects the i-th layer of the list as the file delivers it, not the i-th by number; every
// listed layer needs its flag, and flags that select no listed layer put no layer condition.
TEST_F(SharedMap, SearchTakesTheFlagsInTheOrderOfTheLayerList) {
  MapDBRepo repo(MapDomainModel::MapDataFile(Folder()));
  for (int number = 12; number >= 2; --number) {
    Layer layer;
    layer.SetName("L" + std::to_string(number));
    layer.SetLayerNum(number);
    layer.SetMapID(repo.ReadFirstMap()->GetID());
    layer.SetCoordSysID(MapsDb::Wgs84GeodeticId().ToUuid());
    ASSERT_TRUE(repo.AddLayer(layer));
    Shape point;
    point.SetID(RandomId());
    point.SetName("On" + std::to_string(number));
    point.SetOType(MapsDb::ObjectType::Point);
    point.SetLayer(layer.GetID());
    ASSERT_TRUE(repo.AddShape(point));
  }
  const auto layers = repo.ReadLayers();
  ASSERT_EQ(12u, layers.size());
  ASSERT_EQ(12, layers[1]->GetLayerNum());  // the list is not in number order
  struct Case {
    const char* what;
    std::vector<bool> flags;
    std::vector<std::string> found;  // empty: every point
  };
  std::vector<bool> second(12, false);
  second[1] = true;
  std::vector<bool> firstAndLast(12, false);
  firstAndLast[0] = firstAndLast[11] = true;
  std::vector<bool> onlyMissing(13, false);
  onlyMissing[12] = true;
  const Case cases[] = {
      {"the second of the list", second, {"On12"}},
      {"the first and the last of the list", firstAndLast, {"P0", "P1", "On2"}},
      {"no flag set", std::vector<bool>(12, false), {}},
      {"only a flag past the list", onlyMissing, {}},
  };
  for (const Case& c : cases) {
    MapDomainModel::ShapesFilterCriteria criteria;
    criteria.objectType = MapsDb::ObjectType::Point;
    criteria.layers = c.flags;
    MapDBRepo::Shapes found;
    EXPECT_TRUE(MapDomainModel::SearchMapShapes(repo, criteria, nullptr, false, false, false, found)) << c.what;
    std::set<std::string> names;
    for (const auto& shape : found) names.insert(shape->GetName());
    if (c.found.empty()) {
      EXPECT_EQ(13u, names.size()) << c.what;
    } else {
      EXPECT_EQ(std::set<std::string>(c.found.begin(), c.found.end()), names) << c.what;
    }
  }
  // A search is the first use of a repository: its layer read opens the file.
  {
    MapDBRepo fresh(MapDomainModel::MapDataFile(Folder()));
    MapDomainModel::ShapesFilterCriteria criteria;
    criteria.objectType = MapsDb::ObjectType::Point;
    criteria.layers = second;
    MapDBRepo::Shapes found;
    EXPECT_TRUE(MapDomainModel::SearchMapShapes(fresh, criteria, nullptr, false, false, false, found));
    ASSERT_EQ(1u, found.size());
    EXPECT_EQ("On12", found[0]->GetName());
  }
  // A folder without a place for the file: nothing opens, nothing is found, no failure.
  {
    MapDBRepo missing(MapDomainModel::MapDataFile(temp.Wide("NoSuchFolder")));
    MapDomainModel::ShapesFilterCriteria criteria;
    criteria.objectType = MapsDb::ObjectType::Point;
    MapDBRepo::Shapes found;
    EXPECT_TRUE(MapDomainModel::SearchMapShapes(missing, criteria, nullptr, false, false, false, found));
    EXPECT_TRUE(found.empty());
    EXPECT_FALSE(missing.IsOpen());
  }
  MapDomainModel::ShapesFilterCriteria tenFlags;
  tenFlags.objectType = MapsDb::ObjectType::Point;
  MapDBRepo::Shapes found;
  EXPECT_THROW(MapDomainModel::SearchMapShapes(repo, tenFlags, nullptr, false, false, false, found), std::out_of_range);
}

TEST_F(SharedMap, SearchStopsWhenAnotherThreadSaysSo) {
  MapDBRepo repo(MapDomainModel::MapDataFile(Folder()));
  {
    uorm::common::TransactionScope scope(repo);
    for (int i = 0; i < 400; ++i) {
      Shape point;
      point.SetID(RandomId());
      point.SetName("S" + std::to_string(i));
      point.SetOType(MapsDb::ObjectType::Point);
      point.SetLayer(layerId.ToUuid());
      ASSERT_TRUE(repo.AddShape(point));
    }
    ASSERT_TRUE(scope.Commit());
  }
  MapDomainModel::ShapesFilterCriteria criteria;
  criteria.objectType = MapsDb::ObjectType::Point;
  criteria.sortMode = 1;
  MapDBRepo::Shapes all;
  ASSERT_TRUE(MapDomainModel::SearchMapShapes(repo, criteria, nullptr, false, false, false, all));
  ASSERT_EQ(402u, all.size());
  EXPECT_EQ("P0", all[0]->GetName());

  MapDomainModel::ShapeSearchProgress progress;
  std::thread stopper([&progress] {
    while (progress.found.load() < 5) std::this_thread::yield();
    progress.stop = 1;
  });
  MapDBRepo::Shapes some;
  const bool finished = MapDomainModel::SearchMapShapes(repo, criteria, &progress, true, true, true, some);
  stopper.join();
  EXPECT_FALSE(finished);
  EXPECT_GE(some.size(), 5u);
  EXPECT_LT(some.size(), all.size());
  EXPECT_EQ(static_cast<std::int32_t>(some.size()), progress.found.load());
}

}  // namespace
}  // namespace MapTableMappingTest
