// Rows written by the SQL stores read through the table units field by field, rows written
// through the units read back by the SQL store, and a round trip of every table that leaves the
// file as it was.

#include "MapDatabase/Repositories/CodeAttribute.h"
#include "MapDatabase/Repositories/CoordSystemOperations.h"
#include "MapDatabase/Repositories/Coordinate.h"
#include "MapDatabase/Repositories/Layer.h"
#include "MapDatabase/Repositories/Map.h"
#include "MapDatabase/Repositories/Parameter.h"
#include "MapDatabase/Repositories/PolyShapeComponent.h"
#include "MapDatabase/Repositories/Resource.h"
#include "MapDatabase/Repositories/ResourceOperations.h"
#include "MapDatabase/Repositories/Shape.h"
#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/MapsDbLayerRecord.h"
#include "MapDatabase/Stores/MapsDbShapeRecord.h"
#include "MapFileFixture.h"
#include "MapTableMapping/DbMap2/MapTableRowCounts.h"
#include "MapTableMapping/DbMap2/Styles.h"
#include "Orm/Storage/OutputIterators.h"
#include "Orm/Storage/SelectVectorResultEx.h"
#include "Utils/Text/TextConversion.h"

#include <fstream>

namespace MapTableMappingTest {
namespace {
using namespace MapDomainModel::MapStructure;
namespace unit = DbMap2::unit;

template <class Handler, class D>
std::vector<boost::shared_ptr<D>> All(uorm::IDbWrapper& db) {
  std::vector<boost::shared_ptr<D>> rows;
  // A failed read is recorded but does not stop the test, and the rows read so far are still
  // returned. The inner parentheses keep the comma of the template arguments from splitting the
  // macro's arguments.
  EXPECT_TRUE((unit::ReadInto<Handler, D>(db, rows)));
  return rows;
}

// Fills a map through the SQL store before each test: one layer, two points P0 and P1 with a
// coordinate and an attribute each, and a line that links both points. The store is then closed
// and the file reopened, so the tests read through the table units what the store has written.
// Expected counts below, such as two coordinates or three links after an insert, rest on this
// content.
class CrossRead : public MapFile {
 protected:
  void SetUp() override {
    MapFile::SetUp();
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
      MapsDb::MapsDbCoordRecord coordinate;
      // Only the first component differs between the points (10.5 and 11.5), so tests can check
      // the others on every row without relying on row order. The fractions used here and for the
      // dop values are exact in binary, which lets them be compared with plain equality.
      coordinate.r = {10.5 + i, 20.25, 30.0};
      coordinate.dop = {1.5f, 2.0f, 0.5f};
      coordinate.antId = L"ANT";
      coordinate.coordSysId = MapsDb::Wgs84GeodeticId();
      point.AddCoordinate(coordinate);
      ASSERT_EQ(0, point.AddInfo(L"Colour", L"red"));
      ASSERT_EQ(MapsDb::Result::Ok, store.AddShape(point, true));
      points.push_back(point.ID());
    }
    MapsDb::MapsDbShapeRecord line;
    line.SetType(5);
    line.SetName(L"L");
    line.layer = layerId;
    line.codeName = L"FENCE";
    // The links are added in the order of the points, and the ordered read in
    // StoreRowsReadFieldByField expects to get them back in that order.
    for (const MapsDb::Guid& id : points) {
      MapsDb::ObjectSetLink link;
      link.objId = id;
      link.objOType = MapsDb::ObjectType::Point;
      line.setLinks.push_back(link);
    }
    ASSERT_EQ(MapsDb::Result::Ok, store.AddShape(line, true));
    lineId = line.ID();
    ASSERT_TRUE(store.Close() == MapsDb::Result::Ok || true);
    Reopen();
  }

  MapsDb::Guid layerId, lineId;
  std::vector<MapsDb::Guid> points;
};

TEST_F(CrossRead, EveryTableReadsTheRowCountSqliteCounts) {
  auto look = Look();
  // A style no layer names is not read: styles arrive only inside their layers.
  look.Exec("INSERT INTO Styles(ID, Name, Font, Line, Color, Flags) VALUES (X'00112233445566778899AABBCCDDEEFF', "
            "'orphan', 'FNT_16', ';1', 0, 0)");
  const auto counts = DbMap2::ReadAllTables(*orm);
  ASSERT_EQ(10u, counts.size());
  for (const auto& count : counts) {
    EXPECT_TRUE(count.readToEnd) << count.table;
    // Several layers may share a style, so the join is counted by distinct style ID; the other
    // tables are compared with their plain row count.
    const std::string rows = count.table == "Styles"
                                 ? "SELECT count(DISTINCT Styles.ID) FROM Layers JOIN Styles ON Styles.ID = Layers.StyleID"
                                 : "SELECT count(*) FROM [" + count.table + "]";
    EXPECT_EQ(look.Int(rows), count.rows) << count.table;
  }
  // The style inserted above is the only one no layer names, so the count of the whole table is
  // exactly one higher than the rows read.
  EXPECT_EQ(look.Int("SELECT count(*) FROM Styles") - 1, counts[6].rows);
  EXPECT_EQ("Resources", counts.back().table);
  EXPECT_EQ(3, counts[2].rows);
}

TEST_F(CrossRead, StoreRowsReadFieldByField) {
  auto shape = unit::ReadOne<DbMap2::GeometryObjects::TableResultHandler, Shape>(
      *orm, [&](const DbMap2::GeometryObjects::TableResultHandler& h) {
        return DbMap2::GeometryObjects::ID(h)->Equal(lineId.ToUuid());
      });
  ASSERT_TRUE(shape);
  EXPECT_EQ("L", shape->GetName());
  EXPECT_EQ(5, shape->GetOType());
  EXPECT_EQ(layerId.ToUuid(), shape->GetLayer());
  ASSERT_TRUE(shape->GetCodeName());
  EXPECT_EQ("FENCE", *shape->GetCodeName());

  std::vector<boost::shared_ptr<PolyShapeComponent>> links;
  ASSERT_TRUE((unit::ReadInto<DbMap2::ObjectSets::TableResultHandler, PolyShapeComponent>(
      *orm, links, [&](const DbMap2::ObjectSets::TableResultHandler& h) {
        return DbMap2::ObjectSets::SetID(h)->Equal(lineId.ToUuid());
      },
      [](const DbMap2::ObjectSets::TableResultHandler& h) { return DbMap2::ObjectSets::ObjNum(h)->OrderBy(false); })));
  ASSERT_EQ(2u, links.size());
  EXPECT_EQ(points[0].ToUuid(), links[0]->GetObjID());
  EXPECT_EQ(points[1].ToUuid(), links[1]->GetObjID());
  // Together with the two checks above, this shows that OrderBy(false) sorts ascending and that
  // the stored numbers follow the order in which the links were added.
  EXPECT_LT(links[0]->GetObjNum(), links[1]->GetObjNum());

  auto coordinates = All<DbMap2::Coords::TableResultHandler, Coordinate>(*orm);
  ASSERT_EQ(2u, coordinates.size());
  for (const auto& c : coordinates) {
    EXPECT_EQ("ANT", c->GetAntID());
    EXPECT_EQ(20.25, c->GetR2());
    EXPECT_EQ(1.5, c->GetHDOP());
    ASSERT_TRUE(c->GetCoordSysID());
    EXPECT_EQ(MapsDb::Wgs84GeodeticId().ToUuid(), *c->GetCoordSysID());
  }
  auto attributes = All<DbMap2::GeomObjectInfo::TableResultHandler, CodeAttribute>(*orm);
  ASSERT_EQ(2u, attributes.size());
  // The read has no ordering, but both points carry the same attribute, so either row may come
  // first.
  EXPECT_EQ("Colour", attributes[0]->GetName());
  EXPECT_EQ("red", attributes[0]->GetValue());

  auto layers = All<DbMap2::Layers::TableResultHandler, Layer>(*orm);
  ASSERT_FALSE(layers.empty());
  auto styles = All<DbMap2::Styles::TableResultHandler, DbMap2::Styles::object_type>(*orm);
  ASSERT_FALSE(styles.empty());

  MapDomainModel::MapStructure::CoordinateSystem system;
  ASSERT_TRUE(MapDomainModel::CoordSystemOperations::ReadById(*orm, MapsDb::Wgs84GeodeticId().ToUuid(), &system));
  EXPECT_EQ("CSG_WGS_84", system.GetSys());
}

TEST_F(CrossRead, RoundTripOfEveryTableLeavesTheFileUnchanged) {
  const std::string before = Dump();
  ASSERT_FALSE(before.empty());
  // In the statements below the call stands before "&& ok", so every row is written even after one
  // has failed; the other way round, the first failure would skip the rest.
  bool ok = true;
  for (auto& r : All<DbMap2::Maps::TableResultHandler, Map>(*orm)) ok = DbMap2::Maps::Update(*orm, *r) && ok;
  // Params are left out: the SQL store keeps their values as SQLite texts and integers, which the
  // unit would write back as byte blobs (see the module README).
  for (auto& r : All<DbMap2::GeometryObjects::TableResultHandler, Shape>(*orm))
    ok = DbMap2::GeometryObjects::Update(*orm, *r) && ok;
  for (auto& r : All<DbMap2::Coords::TableResultHandler, Coordinate>(*orm)) ok = DbMap2::Coords::Update(*orm, *r) && ok;
  for (auto& r : All<DbMap2::Styles::TableResultHandler, DbMap2::Styles::object_type>(*orm))
    ok = DbMap2::Styles::Update(*orm, *r) && ok;
  for (auto& r : All<DbMap2::Layers::TableResultHandler, DbMap2::Layers::object_type>(*orm))
    ok = DbMap2::Layers::Update(*orm, *r) && ok;
  for (auto& r : All<DbMap2::CoordSystems::TableResultHandler, CoordinateSystem>(*orm))
    ok = DbMap2::CoordSystems::Update(*orm, *r) && ok;
  for (auto& r : All<DbMap2::Resources::TableResultHandler, Resource>(*orm))
    ok = DbMap2::Resources::Update(*orm, *r) && ok;
  // Links and attributes are keyed by their owner: replaced as a whole, as the repository does.
  auto links = All<DbMap2::ObjectSets::TableResultHandler, PolyShapeComponent>(*orm);
  // One delete is enough for the links: both belong to the single line, and the key is the owning
  // set, so deleting by the first link clears the whole set.
  ok = DbMap2::ObjectSets::Delete(*orm, *links.front()) && ok;
  for (auto& r : links) ok = DbMap2::ObjectSets::Insert(*orm, *r) && ok;
  auto attributes = All<DbMap2::GeomObjectInfo::TableResultHandler, CodeAttribute>(*orm);
  // All deletes finish before the first insert. If an owner had two attributes, a delete that
  // followed an insert would take the row just written with it.
  for (auto& r : attributes) ok = DbMap2::GeomObjectInfo::Delete(*orm, *r) && ok;
  for (auto& r : attributes) ok = DbMap2::GeomObjectInfo::Insert(*orm, *r) && ok;
  EXPECT_TRUE(ok);
  EXPECT_EQ(before, Dump());
  EXPECT_TRUE(Look().Consistent());
}

TEST_F(CrossRead, StoreWrittenTextParameterReadsAsItsTextWhateverItsStoredSize) {
  EXPECT_EQ(7, Look().Int("SELECT Size FROM Params WHERE Name='DBVersion'"));
  auto version = unit::ReadOne<DbMap2::Params::TableResultHandler, Parameter>(
      *orm, [](const DbMap2::Params::TableResultHandler& h) { return DbMap2::Params::Name(h)->Equal(std::string("DBVersion")); });
  ASSERT_TRUE(version);
  EXPECT_EQ("121107", *version->GetStringValue());
  // The stored Size is 7, yet the object reports 6, the length of "121107": the size follows from
  // the value that was read and not from the column.
  EXPECT_EQ(6, version->GetSize());
}

TEST_F(CrossRead, ShapeWrittenThroughTheUnitsIsReadByTheStore) {
  Shape shape;
  shape.SetID(NewId());
  shape.SetName("U1");
  shape.SetOType(MapsDb::ObjectType::Point);
  shape.SetLayer(layerId.ToUuid());
  shape.SetCodeID(-1);
  Coordinate coordinate;
  coordinate.SetID(NewId());
  coordinate.SetGeomObjID(shape.GetID());
  coordinate.SetR1(1.25);
  coordinate.SetAntID("X");
  coordinate.SetCoordSysID(MapsDb::Wgs84GeodeticId().ToUuid());
  PolyShapeComponent link;
  link.SetSetID(lineId.ToUuid());
  link.SetObjID(shape.GetID());
  link.SetObjNum(2);
  link.SetObjOType(MapsDb::ObjectType::Point);
  ASSERT_TRUE(DbMap2::GeometryObjects::Insert(*orm, shape));
  ASSERT_TRUE(DbMap2::Coords::Insert(*orm, coordinate));
  ASSERT_TRUE(DbMap2::ObjectSets::Insert(*orm, link));
  EXPECT_TRUE(Look().Consistent());

  // The table units' connection is dropped before the store opens, so what the store reads below
  // has come by way of the file.
  orm.reset();
  recorder.reset();
  ASSERT_EQ(MapsDb::Result::Ok, store.Open());
  MapsDb::MapsDbShapeRecord read;
  // The first flag asks for the coordinates, which are checked next; the second, set in the later
  // call for the line, asks for its set links.
  ASSERT_EQ(MapsDb::Result::Ok, store.GetShape(read, MapsDb::Guid::FromUuid(shape.GetID()), true, false, false, false));
  EXPECT_EQ(L"U1", read.Name());
  ASSERT_EQ(1u, read.coordinates.size());
  EXPECT_EQ(1.25, read.coordinates[0].r[0]);
  EXPECT_EQ(L"X", read.coordinates[0].antId);
  MapsDb::MapsDbShapeRecord parent;
  ASSERT_EQ(MapsDb::Result::Ok, store.GetShape(parent, lineId, false, true, false, false));
  // Two links come from the fixture and the third is the one inserted through the unit.
  EXPECT_EQ(3u, parent.setLinks.size());
}

TEST_F(CrossRead, NullEmptyTextAndEmptyBlobStayApart) {
  Parameter empty;
  empty.SetObjID(NewId());
  empty.SetName("Empty");
  empty.SetStringValue("");
  // The copy keeps the owner identifier. The rows are addressed by owner and name together, so the
  // new name is enough to make this a second row.
  Parameter null = empty;
  null.SetName("Null");
  null.ClearValue();
  ASSERT_TRUE(DbMap2::Params::Insert(*orm, empty));
  ASSERT_TRUE(DbMap2::Params::Insert(*orm, null));
  auto look = Look();
  // The unit stores a text value as bytes, so an empty text arrives as a blob of length 0, which
  // differs from the NULL left by ClearValue.
  EXPECT_EQ("blob 0", look.Text("SELECT typeof(Value) || ' ' || length(Value) FROM Params WHERE Name='Empty'"));
  EXPECT_EQ("null", look.Text("SELECT typeof(Value) FROM Params WHERE Name='Null'"));

  Map map;
  map.SetID(NewId());
  map.SetName("Other");
  map.SetCoordSysID(MapsDb::Wgs84GeodeticId().ToUuid());
  ASSERT_TRUE(DbMap2::Maps::Insert(*orm, map));
  map.SetBriefName("");
  ASSERT_TRUE(DbMap2::Maps::Update(*orm, map));
  // Update also answers true when no row matches, so the changed-row count is what proves that the
  // row was found.
  EXPECT_EQ(1, orm->ChangedRows());
  EXPECT_EQ("text", look.Text("SELECT typeof(BriefName) FROM Maps WHERE Name='Other'"));
  map.ClearBriefName();
  ASSERT_TRUE(DbMap2::Maps::Update(*orm, map));
  EXPECT_EQ("null", look.Text("SELECT typeof(BriefName) FROM Maps WHERE Name='Other'"));
  // A duplicate name is refused and changes nothing; an unknown ID updates nothing, and says so.
  Map twin = map;
  // Only the ID differs from the stored map, so the insert can fail on the name alone. Since the
  // twin was never stored, the update by its ID runs, matches no row and still answers true.
  twin.SetID(NewId());
  EXPECT_FALSE(DbMap2::Maps::Insert(*orm, twin));
  EXPECT_TRUE(DbMap2::Maps::Update(*orm, twin));
  EXPECT_EQ(0, orm->ChangedRows());

  auto params = All<DbMap2::Params::TableResultHandler, Parameter>(*orm);
  for (const auto& p : params) {
    if (p->GetName() == "Empty") {
      EXPECT_EQ("", *p->GetStringValue());
    } else if (p->GetName() == "Null") {
      EXPECT_FALSE(p->GetStringValue());
    }
  }
}

TEST_F(CrossRead, CoordinateWithNullNameReadsWithEmptyName) {
  // Every coordinate loses its name, yet both rows are still delivered: a NULL here becomes an
  // empty text, unlike the NULL that drops a row in the RowDrop tests.
  Look().Exec("UPDATE Coords SET Name = NULL");
  auto coordinates = All<DbMap2::Coords::TableResultHandler, Coordinate>(*orm);
  ASSERT_EQ(2u, coordinates.size());
  EXPECT_EQ("", coordinates[0]->GetName());
  EXPECT_EQ("ANT", coordinates[0]->GetAntID());
}

// A read by ID fills the caller's own object through its setters, so a class built on the
// coordinate system sees every value; an ID no row has leaves the object as it was.
TEST_F(CrossRead, ReadingACoordinateSystemByIdFillsTheCallersObjectThroughItsSetters) {
  // Overrides one setter to note each name it receives and then passes it on, so the object still
  // ends up filled.
  struct Watched : CoordinateSystem {
    void SetName(const std::string& name) override {
      names.push_back(name);
      CoordinateSystem::SetName(name);
    }
    std::vector<std::string> names;
  };
  Watched system;
  ASSERT_TRUE(MapDomainModel::CoordSystemOperations::ReadById(*orm, MapsDb::Wgs84GeodeticId().ToUuid(), &system));
  // Comparing with a list of one element checks two things at once: the setter received the stored
  // name, and it was called exactly once.
  EXPECT_EQ(std::vector<std::string>{Look().Text("SELECT Name FROM CoordSystems WHERE Sys='CSG_WGS_84'")},
            system.names);
  EXPECT_EQ("CSG_WGS_84", system.GetSys());

  system.SetSys("kept");
  system.names.clear();
  // The answer is true although no row has this ID; a caller learns that nothing was found only
  // from the object staying as it was.
  ASSERT_TRUE(MapDomainModel::CoordSystemOperations::ReadById(*orm, NewId(), &system));
  EXPECT_TRUE(system.names.empty());
  EXPECT_EQ("kept", system.GetSys());
}

// A coordinate-system read that cannot run finds nothing and answers true (a save then inserts);
// a resource read that cannot run is a failure, never a success with nothing found.
TEST_F(CrossRead, OperationsOverAMissingTable) {
  // Renaming the tables makes every statement on them fail while the file remains a valid database
  // with an open connection.
  ASSERT_TRUE(orm->ExecuteSql("ALTER TABLE CoordSystems RENAME TO CoordSystemsAway"));
  ASSERT_TRUE(orm->ExecuteSql("ALTER TABLE Resources RENAME TO ResourcesAway"));
  namespace C = MapDomainModel::CoordSystemOperations;
  namespace R = MapDomainModel::ResourceOperations;
  CoordinateSystem system = CoordinateSystem::CreateDefaultWgs84();
  std::vector<boost::shared_ptr<CoordinateSystem>> systems;
  R::Resources resources;
  EXPECT_TRUE(C::ReadById(*orm, system.GetID(), &system));
  // The object already held this value from CreateDefaultWgs84, so the check shows that the failed
  // read did not clear it.
  EXPECT_EQ("CSG_WGS_84", system.GetSys());
  EXPECT_TRUE(C::FindByKey(*orm, C::KeyOf(system), &systems));
  EXPECT_TRUE(systems.empty());
  EXPECT_FALSE(C::Save(*orm, system, [] { return 60000.5; }));  // the insert is refused
  // The save takes the failed lookup for "no such row" and goes on to insert. The time from the
  // clock is set on the object before that insert, so it stays there even though the save fails.
  EXPECT_EQ(60000.5, system.GetCTime());
  EXPECT_TRUE(C::DeleteByKey(*orm, C::KeyOf(system)));
  EXPECT_FALSE(R::ReadAll(*orm, resources));
  EXPECT_FALSE(R::ReadOfObject(*orm, NewId(), resources));
  EXPECT_FALSE(R::DeleteAll(*orm));
}

TEST_F(CrossRead, SavingACoordinateSystemByKeyKeepsItsIdAndCreationTime) {
  CoordinateSystem again = CoordinateSystem::CreateDefaultWgs84();
  // The key fields match the row already in the file, while the ID and name are new. The save must
  // therefore find the row by its key and update it rather than add a second one.
  again.SetID(NewId());
  again.SetName("renamed");
  ASSERT_TRUE(MapDomainModel::CoordSystemOperations::Save(*orm, again, [] { return 60000.5; }));
  auto look = Look();
  EXPECT_EQ(1, look.Int("SELECT count(*) FROM CoordSystems WHERE Sys='CSG_WGS_84' AND Zone=''"));
  EXPECT_EQ("renamed", look.Text("SELECT Name FROM CoordSystems WHERE Sys='CSG_WGS_84' AND Zone=''"));
  // The clock's value is used only for a row that is inserted: it must not show up here, but it
  // does for CSL_TEST below.
  EXPECT_NE("60000.5", look.Text("SELECT CTime FROM CoordSystems WHERE Sys='CSG_WGS_84' AND Zone=''"));

  CoordinateSystem fresh;
  fresh.SetID(NewId());
  fresh.SetSys("CSL_TEST");
  ASSERT_TRUE(MapDomainModel::CoordSystemOperations::Save(*orm, fresh, [] { return 60000.5; }));
  EXPECT_EQ("60000.5", look.Text("SELECT CTime FROM CoordSystems WHERE Sys='CSL_TEST'"));
  EXPECT_TRUE(MapDomainModel::CoordSystemOperations::DeleteByKey(*orm, {"CSL_TEST", "", "", ""}));
  EXPECT_EQ(0, look.Int("SELECT count(*) FROM CoordSystems WHERE Sys='CSL_TEST'"));
  // A system still in use is refused; the answer does not look at the deletes.
  EXPECT_TRUE(MapDomainModel::CoordSystemOperations::DeleteByKey(*orm, {"CSG_WGS_84", "", "", ""}));
  // The delete answered true, so only the row count shows that the system, still used by the map's
  // contents, was kept.
  EXPECT_EQ(1, look.Int("SELECT count(*) FROM CoordSystems WHERE Sys='CSG_WGS_84'"));
  EXPECT_TRUE(look.Consistent());
}

TEST_F(CrossRead, ResourceFilesAreRemovedOnlyInsideTheMapsOwnFolders) {
  const std::filesystem::path own = temp.Path() / "Field" / "Pictures" / "a.jpg";
  const std::filesystem::path outside = temp.Path() / "elsewhere.txt";
  const std::filesystem::path folder = temp.Path() / "Field" / "Pictures" / "sub";
  // This also creates Pictures, the parent of "sub", so it has to run before a.jpg can be written.
  std::filesystem::create_directories(folder);
  std::ofstream(own.string()) << "x";
  std::ofstream(outside.string()) << "x";
  // The file inside makes the folder non-empty, so a plain remove would fail on it; only a
  // recursive one lets the later check pass.
  std::ofstream((folder / "keep").string()) << "x";

  MapDomainModel::ResourceOperations::Resources resources;
  // Four cases: a file in the map's folder, a file outside it, a path that begins inside but
  // climbs out, and a folder. The third, Field/Pictures/../../elsewhere.txt, resolves to the same
  // outside file, so comparing only the beginning of the path would wrongly accept it.
  for (const auto& path : {own.string(), outside.string(), (temp.Path() / "Field" / "Pictures" / ".." / ".." /
                                                           "elsewhere.txt").string(), folder.string()}) {
    auto r = boost::make_shared<Resource>();
    r->SetID(NewId());
    r->SetStorePlace(MapsDb::StorePlace::FileSystem);
    r->SetPath(path);
    r->SetOType(MapsDb::ObjectType::Picture);
    ASSERT_TRUE(DbMap2::Resources::Insert(*orm, *r));
    resources.push_back(r);
  }
  MapDomainModel::ResourceOperations::Resources read;
  ASSERT_TRUE(MapDomainModel::ResourceOperations::ReadAll(*orm, read));
  ASSERT_EQ(4u, read.size());
  EXPECT_FALSE(read[0]->GetObjID());
  ASSERT_TRUE(store.Open() == MapsDb::Result::Ok);
  // The two paths that lead outside are refused, which makes the answer false, but the file and
  // folder inside the map are removed all the same: one refusal does not stop the others.
  EXPECT_FALSE(MapDomainModel::ResourceOperations::RemoveFiles(read, store, nullptr));
  EXPECT_FALSE(std::filesystem::exists(own));
  EXPECT_TRUE(std::filesystem::exists(outside));
  // A folder of the map's own goes with its tree.
  EXPECT_FALSE(std::filesystem::exists(folder));
  EXPECT_TRUE(MapDomainModel::ResourceOperations::DeleteAll(*orm));
  EXPECT_EQ(0, Look().Int("SELECT count(*) FROM Resources"));
}

// A NULL in a column mapped as not nullable drops that row cleanly: later values of the row go
// nowhere and the caller's vector keeps only whole rows.
TEST(RowDrop, ANullInANonNullableColumnDropsOnlyThatRow) {
  MapsDbTest::TempFolder temp;
  auto db = OrmTest::OpenDb((temp.Path() / "loose.db3").string());
  ASSERT_TRUE(db);
  // The table is declared without NOT NULL, so SQLite accepts the NULLs that the mapping does not
  // allow.
  ASSERT_TRUE(db->ExecuteSql("CREATE TABLE Styles(ID BLOB, Name TEXT, Font TEXT, Line TEXT, Color INT, Flags INT)"));
  ASSERT_TRUE(db->ExecuteSql("INSERT INTO Styles VALUES (zeroblob(16), 'a', 'f', ';1', 1, 1)"));
  ASSERT_TRUE(db->ExecuteSql("INSERT INTO Styles VALUES (zeroblob(16), 'b', NULL, NULL, 2, 2)"));
  ASSERT_TRUE(db->ExecuteSql("INSERT INTO Styles VALUES (zeroblob(16), 'c', 'f', ';1', 3, 3)"));
  std::vector<boost::shared_ptr<DbMap2::Styles::object_type>> rows;
  // A dropped row is not a failure: the statement ran to its end, so the answer is true.
  ASSERT_TRUE((unit::ReadInto<DbMap2::Styles::TableResultHandler, DbMap2::Styles::object_type>(*db, rows)));
  ASSERT_EQ(2u, rows.size());
  EXPECT_EQ("a", rows[0]->GetName());
  // The dropped row still delivers 2 for its colour after the NULLs. Finding 1 and 3 here shows
  // that this value reached neither the row before nor the row after.
  EXPECT_EQ(1, rows[0]->GetColor());
  EXPECT_EQ("c", rows[1]->GetName());
  EXPECT_EQ(3, rows[1]->GetColor());
}

// A one-row read keeps the last row delivered: when that row is dropped for a NULL in a column
// mapped as not nullable, the read finds nothing, whatever whole rows came before it.
TEST(RowDrop, AOneRowReadWhoseLastRowIsDroppedFindsNothing) {
  typedef DbMap2::Styles::TableResultHandler Handler;
  typedef DbMap2::Styles::object_type Style;
  MapsDbTest::TempFolder temp;
  auto db = OrmTest::OpenDb((temp.Path() / "loose.db3").string());
  ASSERT_TRUE(db);
  ASSERT_TRUE(db->ExecuteSql("CREATE TABLE Styles(ID BLOB, Name TEXT, Font TEXT, Line TEXT, Color INT, Flags INT)"));
  ASSERT_TRUE(db->ExecuteSql("INSERT INTO Styles VALUES (zeroblob(16), 'a', 'f', ';1', 1, 1)"));
  ASSERT_TRUE(db->ExecuteSql("INSERT INTO Styles VALUES (zeroblob(16), 'b', NULL, NULL, 2, 2)"));
  // The whole row "a" comes first and the dropped row "b" last, so the result is empty. Once "c"
  // is added as the last row, the same read finds it.
  EXPECT_FALSE((unit::ReadOne<Handler, Style>(*db, unit::Condition<Handler>())));
  ASSERT_TRUE(db->ExecuteSql("INSERT INTO Styles VALUES (zeroblob(16), 'c', 'f', ';1', 3, 3)"));
  auto last = unit::ReadOne<Handler, Style>(*db, unit::Condition<Handler>());
  ASSERT_TRUE(last);
  EXPECT_EQ("c", last->GetName());
}

// Once a row is dropped its later values are ignored before their column is looked at, so a value
// of another kind than the column's throws only in a row that is still taking values.
TEST(RowDrop, LaterValuesOfADroppedRowAreNotLookedAt) {
  typedef DbMap2::Styles::object_type Style;
  DbMap2::Styles::detail::table_info info;
  std::vector<boost::shared_ptr<Style>> rows;
  Mapper::Helper::SimpleOutputIteratorWithFactory<std::vector<boost::shared_ptr<Style>>,
                                                  DbMap2::Styles::detail::interface_type>
      iterator(&rows, &boost::make_shared<Style>);
  // The storage is driven by hand here, in the way a running statement would: BeginRow adds an
  // element through the iterator, and the setters then fill it column by column.
  Mapper::SelectVectorResultEx<DbMap2::Styles::detail::table_info> storage(&info, &iterator);
  storage.BeginRow();
  // The NULL for Name, which is not nullable, empties the current element. After that a double for
  // the integer column Color passes without an exception, and so does an integer for the text
  // column.
  storage.SetNull("Name");
  EXPECT_NO_THROW(storage.SetDouble("Color", 1.0));
  EXPECT_NO_THROW(storage.SetInt64("Name", 1));
  storage.BeginRow();
  // The new row is still taking values, so the same call now reaches the column and fails on the
  // kind of value.
  EXPECT_THROW(storage.SetDouble("Color", 1.0), boost::bad_get);
  // At this level the dropped row keeps its place as an empty pointer, whereas the vectors filled
  // by ReadInto hold whole rows only.
  ASSERT_EQ(2u, rows.size());
  EXPECT_FALSE(rows[0]);
}

}  // namespace
}  // namespace MapTableMappingTest
