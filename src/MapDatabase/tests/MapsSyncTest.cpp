// The general database rebuilt from map folders that changed behind the store's back, and
// objects served by the map that holds them.
#include <functional>
#include <set>

#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/ResourceRoot.h"
#include "MapsStoreFixture.h"

namespace MapsDbTest {
namespace {

using namespace MapsDb;
namespace fs = std::filesystem;

// Changes the maps folder while the store is not looking, opens the store again and compares its
// general database and folder list with what is then on disk. Maps come from a second store
// through MapFromElsewhere, and Reopen makes the store under test take notice of them. Later tests
// keep points in two maps and read, update, list and delete them through the store, checking the
// map files and the general index together. The last test drives the general database alone, with
// map rows that have no folder behind them. Databases are closed before their folders are moved or
// opened a second time.
class MapsSync : public MapsStoreTest {
 protected:
  // A map made by another store and moved into the maps root, as a card from another device.
  void MapFromElsewhere(const std::wstring& name, const std::function<void(MapDb&)>& fill = nullptr) {
    MapsStore other;
    fs::create_directory(temp.Path() / "Elsewhere");
    ASSERT_EQ(Result::Ok, other.OpenAtDataFolder(temp.Wide("Elsewhere")));
    ASSERT_EQ(Result::Ok, other.CreateMap(name));
    if (fill) fill(other.CurrentMap());
    // Both databases are closed before the rename, so the folder moves as finished files with no
    // handle left open in it.
    other.CurrentMap().Close();
    other.General().Close();
    fs::rename(temp.Path() / "Elsewhere" / "Maps" / Util::WideToUtf8(name), Root() / Util::WideToUtf8(name));
    // Removing the whole folder gives each call a fresh general database; otherwise a later map
    // would be made beside the coordinate systems and map rows of the earlier ones.
    fs::remove_all(temp.Path() / "Elsewhere");
    // The resource root is set by a free function and not held by a store, so it is pointed back
    // at the store under test after another store has been at work.
    SetResourceRoot(store.MapsRoot());
  }
  // Opening the same data folder again is the step that brings the general database in line with
  // the folders. The result is returned so that the calling test can assert on it.
  int Reopen() {
    if (store.CurrentMap().IsOpen()) store.CurrentMap().Close();
    return store.OpenAtDataFolder(temp.Wide("Data"));
  }
  // Every field but the transformation is fixed, so two records from here share their key and
  // differ at most in T1, T2 or T3. Tests that need a shared identifier set it afterwards.
  MapsDbCoordSysRecord Grid(const std::wstring& transform) {
    MapsDbCoordSysRecord cs;
    cs.SetName(L"LV95");
    cs.Set(L"CH1903+", L"LV95", L"LN02", L"", transform, CoordSysType::Grid);
    return cs;
  }
};

// Each of the three maps brings one point and one spectrum test, so three index rows of each type
// are expected after the first reopening. Then one folder is renamed, one removed and one added
// under a name that is skipped.
TEST_F(MapsSync, FoldersAddedRenamedAndRemoved) {
  for (const wchar_t* name : {L"A", L"B", L"C"}) {
    MapFromElsewhere(name, [&](MapDb& map) {
      AddPoint(map, L"P");
      MapsDbSpectrumTestRecord test;
      ASSERT_EQ(Result::Ok, map.AddSpectrumTest(test, true));
    });
  }
  ASSERT_EQ(Result::Ok, Reopen());
  EXPECT_EQ(3, GeneralCount("SELECT COUNT(*) FROM Maps"));
  EXPECT_EQ(3, GeneralCount("SELECT COUNT(*) FROM Objects WHERE OType=1"));
  EXPECT_EQ(3, GeneralCount("SELECT COUNT(*) FROM Objects WHERE OType=16"));
  EXPECT_EQ(1, GeneralCount("SELECT COUNT(*) FROM Objects WHERE OType=3"));  // WGS 84, once
  // The identifier is taken before the rename. Finding it again under the new name shows that the
  // row was renamed, not deleted and inserted anew.
  const std::string idOfB = FileLook(GeneralFile()).Text("SELECT hex(ID) FROM Maps WHERE Name='B'");

  store.General().Close();
  fs::rename(Root() / "B", Root() / "Bee");
  fs::remove_all(Root() / "C");
  fs::create_directory(Root() / "$Skipped");
  ASSERT_EQ(Result::Ok, Reopen());
  EXPECT_EQ(idOfB, FileLook(GeneralFile()).Text("SELECT hex(ID) FROM Maps WHERE Name='Bee'"));
  EXPECT_EQ(2, GeneralCount("SELECT COUNT(*) FROM Maps"));
  // The point of C leaves the index together with its map row: three less one is two.
  EXPECT_EQ(2, GeneralCount("SELECT COUNT(*) FROM Objects WHERE OType=1"));
  // Compared as sets because the list follows the file system's order, which the test cannot
  // foresee. $Skipped must not appear in it.
  EXPECT_EQ((std::set<std::wstring>{L"A", L"Bee"}),
            std::set<std::wstring>(store.MapFolders().begin(), store.MapFolders().end()));

  // A copy of a map beside its original is not registered; the original keeps its row.
  fs::copy(Root() / "A", Root() / "CopyOfA", fs::copy_options::recursive);
  ASSERT_EQ(Result::Ok, Reopen());
  EXPECT_EQ(1, GeneralCount("SELECT COUNT(*) FROM Maps WHERE Name='A'"));
  EXPECT_EQ(0, GeneralCount("SELECT COUNT(*) FROM Maps WHERE Name='CopyOfA'"));
}

// The folder list keeps the order in which the file system gives the folders.
TEST_F(MapsSync, MapFoldersAreListedInTheFileSystemsOrder) {
  for (int i = 1; i <= 12; ++i) fs::create_directory(Root() / ("m" + std::to_string(100 + i)));
  fs::create_directory(Root() / ".hidden");
  ASSERT_EQ(Result::Ok, store.ListMapFolders());
  std::vector<std::wstring> given;
  // The expected list comes from a second walk over the unchanged folder, with no sorting, and
  // leaves out names that begin with a dot or a dollar sign.
  for (const auto& entry : fs::directory_iterator(Root())) {
    const std::string name = entry.path().filename().string();
    if (entry.is_directory() && name[0] != '.' && name[0] != '$') given.push_back(Util::Utf8ToWide(name));
  }
  // Guards against two empty lists passing as equal, and shows that .hidden was left out.
  EXPECT_EQ(12u, given.size());
  EXPECT_EQ(given, store.MapFolders());
}

// Four maps meet one general system with transformation T1. They cover the same or another
// identifier combined with the same or another transformation, and only one combination counts as
// a conflict.
TEST_F(MapsSync, CoordinateSystemsOfANewMap) {
  // The record is reached through a temporary pointer, which makes it an lvalue, and is gone after
  // this statement. Its identifier therefore has to be looked up below.
  ASSERT_EQ(Result::Ok, store.General().InsertCoordSys(*std::make_unique<MapsDbCoordSysRecord>(Grid(L"T1"))));
  MapsDbCoordSysRecord general;
  {
    CursorHolder cursor;
    CoordSysFilter key;
    key.sys = L"CH1903+";
    ASSERT_EQ(Result::Ok, store.General().FindCoordSys(cursor, general, key));
  }
  Guid mapOwnId;
  // The same system under another identifier: the map takes the general one.
  MapFromElsewhere(L"Same", [&](MapDb& map) {
    MapsDbCoordSysRecord cs = Grid(L"T1");
    ASSERT_EQ(Result::Ok, map.InsertCoordSys(cs));
    mapOwnId = cs.ID();
  });
  // Under the general identifier, but with another transformation: both definitions stay.
  MapFromElsewhere(L"Differs", [&](MapDb& map) {
    MapsDbCoordSysRecord cs = Grid(L"T2");
    cs.SetID(general.ID());
    ASSERT_EQ(Result::Ok, map.InsertCoordSys(cs));
  });
  // The same key under another identifier and with another transformation: the map takes the
  // general identifier and keeps its own transformation.
  Guid keyedOwnId;
  MapFromElsewhere(L"Keyed", [&](MapDb& map) {
    MapsDbCoordSysRecord cs = Grid(L"T3");
    ASSERT_EQ(Result::Ok, map.InsertCoordSys(cs));
    keyedOwnId = cs.ID();
  });
  // Under the general identifier with the same transformation but another zone: nothing differs
  // that the registration compares.
  MapFromElsewhere(L"Rezoned", [&](MapDb& map) {
    MapsDbCoordSysRecord cs;
    cs.SetName(L"LV95");
    cs.Set(L"CH1903+", L"LV03", L"LN02", L"", L"T1", CoordSysType::Grid);
    cs.SetID(general.ID());
    ASSERT_EQ(Result::Ok, map.InsertCoordSys(cs));
  });
  ASSERT_EQ(Result::Ok, Reopen());
  // A conflict needs the same identifier and a different transformation. Same and Keyed came with
  // identifiers of their own, and Rezoned has T1 like the general record, which leaves Differs
  // with T2.
  ASSERT_EQ(1u, store.CoordSysConflicts().size());
  EXPECT_EQ(L"Differs", store.CoordSysConflicts()[0].mapName);

  MapDb map;
  ASSERT_EQ(Result::Ok, store.OpenMap(L"Same", &map));
  MapsDbCoordSysRecord read;
  EXPECT_EQ(Result::Ok, map.GetCoordSys(read, general.ID()));
  // The old identifier must be gone from the map's own database, so the system was moved to the
  // general identifier and not added a second time.
  EXPECT_EQ(Result::NotFound, map.GetCoordSys(read, mapOwnId));
  map.Close();
  ASSERT_EQ(Result::Ok, store.OpenMap(L"Differs", &map));
  ASSERT_EQ(Result::Ok, map.GetCoordSys(read, general.ID()));
  EXPECT_EQ(L"T2", read.Transform());
  map.Close();
  ASSERT_EQ(Result::Ok, store.OpenMap(L"Keyed", &map));
  ASSERT_EQ(Result::Ok, map.GetCoordSys(read, general.ID()));
  EXPECT_EQ(L"T3", read.Transform());
  EXPECT_EQ(Result::NotFound, map.GetCoordSys(read, keyedOwnId));
  map.Close();
  ASSERT_EQ(Result::Ok, store.General().GetCoordSys(read, general.ID()));
  // The general definition wins no argument and loses none: T2 and T3 stay in their maps and T1
  // stays here.
  EXPECT_EQ(L"T1", read.Transform());
}

class AcrossMaps : public MapsStoreTest {
 protected:
  // First holds B and a and is closed; Second holds A and stays open as the current map. Tests
  // thus have objects both inside and outside the current map.
  void SetUp() override {
    MapsStoreTest::SetUp();
    ASSERT_EQ(Result::Ok, store.CreateMap(L"First"));
    upper = AddPoint(store.CurrentMap(), L"B");
    lower = AddPoint(store.CurrentMap(), L"a");
    store.CurrentMap().Close();
    ASSERT_EQ(Result::Ok, store.CreateMap(L"Second"));
    inSecond = AddPoint(store.CurrentMap(), L"A");
  }
  Guid upper, lower, inSecond;
};

TEST_F(AcrossMaps, ReadsComeFromTheOwningMap) {
  MapsDbShapeRecord shape;
  MapBrief brief;
  ASSERT_EQ(Result::Ok, store.ReadShapeInOwningMap(shape, brief, upper));
  EXPECT_EQ(L"B", shape.Name());
  EXPECT_EQ(L"First", brief.name);
  // Reading from First must not switch the current map.
  EXPECT_EQ(L"Second", store.CurrentMap().Name());
  ASSERT_EQ(Result::Ok, store.ReadShapeInOwningMap(shape, brief, inSecond));
  // Here the owning map is the current one, so it must not be closed when the read is done.
  EXPECT_TRUE(store.CurrentMap().IsOpen());
  EXPECT_EQ(Result::NotFound, store.ReadShapeInOwningMap(shape, brief, Guid::New()));

  // The record still holds the point of Second, because the read that found nothing left it alone.
  // The update below relies on that.
  shape.SetName(L"AA");
  ASSERT_EQ(Result::Ok, store.UpdateShapeInOwningMap(shape, Guid{}));
  EXPECT_EQ("AA", FileLook(GeneralFile()).Text("SELECT Name FROM Objects WHERE ID=" + BlobLiteral(inSecond)));

  ShapeListFilter filter;
  filter.typeCode = 1;
  filter.layerFilterOn = false;
  filter.sortKey = SortColumn::Name;
  filter.conditions.resize(1);
  // This condition shuts out none of the three points, as the expected list shows.
  filter.conditions[0].SetCodeId(Comparison::Equal, -1);
  std::vector<MapsDbRecord> list;
  ASSERT_EQ(Result::Ok, store.ReadObjectsAcrossMaps(filter, list));
  std::vector<std::wstring> names;
  for (const auto& r : list) names.push_back(r.Name());
  // The result is merged over both maps and sorted by character code: AA from Second comes before
  // B from First, and lower case a comes last. Ignoring case would put a first.
  EXPECT_EQ((std::vector<std::wstring>{L"AA", L"B", L"a"}), names);

  std::vector<Guid> parents;
  EXPECT_EQ(Result::BadArgument, store.ReadParentShapeIDs(parents, Guid{}));
  // An object without parents gives Ok and an empty list, while an empty identifier is refused.
  EXPECT_EQ(Result::Ok, store.ReadParentShapeIDs(parents, upper));
  EXPECT_TRUE(parents.empty());
}

// With no map open, a read of another map's object leaves no map open and the general
// database's current map as it was: a read never chooses the map the next start opens.
TEST_F(AcrossMaps, AReadWithNoMapOpenLeavesTheCurrentMapAsItWas) {
  store.CloseCurrentMap();
  // Joining the names shows every map marked as current, so a second mark would change the text as
  // well as a moved one.
  const std::string current = "SELECT group_concat(Name) FROM Maps WHERE Current=1";
  const std::string before = FileLook(GeneralFile()).Text(current);
  MapsDbShapeRecord shape;
  MapBrief brief;
  ASSERT_EQ(Result::Ok, store.ReadShapeInOwningMap(shape, brief, upper));
  EXPECT_EQ(L"B", shape.Name());
  EXPECT_FALSE(store.CurrentMap().IsOpen());
  EXPECT_EQ(before, FileLook(GeneralFile()).Text(current));
}

// The index row goes with the object, and stays while the object could not be deleted.
TEST_F(AcrossMaps, DeleteKeepsTheIndexRowOfAnObjectThatStays) {
  // A coordinate of the current map uses the other point as its base object, so it cannot go.
  MapsDbShapeRecord base;
  MapBrief brief;
  ASSERT_EQ(Result::Ok, store.ReadShapeInOwningMap(base, brief, inSecond));
  MapsDbShapeRecord rover;
  rover.SetType(1);
  // The new point borrows the layer of an existing point in the same map, which is why that point
  // is read first.
  rover.layer = base.layer;
  rover.AddCoordinate(MapsDbCoordRecord{});
  ASSERT_EQ(Result::Ok, store.CurrentMap().AddShape(rover, true));
  // The stores write no base object; a file made elsewhere may hold one.
  ASSERT_EQ(Result::Ok, store.CurrentMap().ExecuteSql("UPDATE Coords SET BaseObjectID=" + BlobLiteral(inSecond) +
                                                      " WHERE ID=" + BlobLiteral(rover.coordinates[0].ID())));
  // Only failure is required here, not a particular result code. What matters is that the index
  // row below survives it.
  EXPECT_NE(Result::Ok, store.DeleteShapeInOwningMap(inSecond));
  EXPECT_EQ(1, GeneralCount("SELECT COUNT(*) FROM Objects WHERE ID=" + BlobLiteral(inSecond)));

  ASSERT_EQ(Result::Ok, store.DeleteShapeInOwningMap(upper));
  EXPECT_EQ(0, GeneralCount("SELECT COUNT(*) FROM Objects WHERE ID=" + BlobLiteral(upper)));
  // Not indexed: found and deleted in the first map that has it.
  store.General().DeleteObjectIndex(lower, Guid{});
  ASSERT_EQ(Result::Ok, store.DeleteShapeInOwningMap(lower));
  MapDb first;
  ASSERT_EQ(Result::Ok, store.OpenMap(L"First", &first));
  // Starts at -1 so that a count that was never written cannot pass as zero. Both points of First,
  // upper and lower, have been deleted by now.
  int count = -1;
  ASSERT_EQ(Result::Ok, first.CountObjects(1, count));
  EXPECT_EQ(0, count);
  first.Close();
  // An object found in no map is done with, and an index row left of it goes.
  EXPECT_EQ(Result::Ok, store.DeleteShapeInOwningMap(Guid::New()));
  MapsDbShapeRecord gone;
  gone.SetID(Guid::New());
  gone.SetType(1);
  // Makes an index row that names the current map although no such object exists there.
  ASSERT_EQ(Result::Ok, store.General().AddObjectIndex(gone, store.CurrentMap().MapId()));
  EXPECT_EQ(Result::Ok, store.DeleteShapeInOwningMap(gone.ID()));
  EXPECT_EQ(0, GeneralCount("SELECT COUNT(*) FROM Objects WHERE ID=" + BlobLiteral(gone.ID())));
}

TEST_F(AcrossMaps, CoordinateSystemInUseIsNotDeletedEverywhere) {
  // The refusal must also leave the general record in place, which the next read checks.
  EXPECT_EQ(Result::StillReferenced, store.DeleteCoordSysEverywhere(Wgs84GeodeticId()));
  MapsDbCoordSysRecord cs;
  EXPECT_EQ(Result::Ok, store.General().GetCoordSys(cs, Wgs84GeodeticId()));
  ASSERT_EQ(Result::Ok, store.DeleteObjectsInAllMaps({1}, true));
  EXPECT_EQ(0, GeneralCount("SELECT COUNT(*) FROM Objects WHERE OType=1"));
}

// Objects 0 to 3 get the names z, y, x, w and the times 100 to 103. The first three are indexed
// under B and the last under A.
TEST(GeneralIndex, TimeRangesAndLookups) {
  TempFolder temp;
  GeneralMapsDb general;
  ASSERT_EQ(Result::Ok, general.SetFolder(temp.Wide()));
  ASSERT_EQ(Result::Ok, general.Create());
  MapRow a, b;
  a.id = Guid::New();
  a.name = L"A";
  b.id = Guid::New();
  b.name = L"B";
  a.coordSysId = b.coordSysId = Wgs84GeodeticId();
  ASSERT_EQ(Result::Ok, general.InsertMap(a));
  ASSERT_EQ(Result::Ok, general.InsertMap(b));
  std::vector<MapsDbRecord> objects(4);
  for (std::size_t i = 0; i < objects.size(); ++i) {
    objects[i].NewID();
    objects[i].SetType(1);
    objects[i].SetName(std::wstring(1, static_cast<wchar_t>(L'z' - i)));
    objects[i].SetCTime(100.0 + static_cast<double>(i));
  }
  ASSERT_EQ(Result::Ok, general.AddObjectIndexList({objects[0], objects[1], objects[2]}, b.id, true));
  ASSERT_EQ(Result::Ok, general.AddObjectIndex(objects[3], a.id));
  // A second row for the same object and map is refused by the database itself, while an empty map
  // identifier is turned down as a bad argument.
  EXPECT_EQ(Result::SqliteFailed, general.AddObjectIndex(objects[3], a.id));
  EXPECT_EQ(Result::BadArgument, general.AddObjectIndexList(objects, Guid{}, true));

  EXPECT_EQ(Result::Some, general.HasObjectsInTimeRange(100.0, 101.0));
  // An object has the time 100 exactly, yet the range from 100 to 100 holds nothing, so the two
  // ends are not both inclusive.
  EXPECT_EQ(Result::None, general.HasObjectsInTimeRange(100.0, 100.0));
  EXPECT_EQ(Result::None, general.HasObjectsInTimeRange(104.0, 200.0));
  std::vector<MapBrief> maps;
  ASSERT_EQ(Result::Ok, general.ReadMapsOfObjectsInTimeRange(maps, 0.0, 1000.0));
  std::wstring order;
  for (const auto& m : maps) order += m.name;
  // One entry is given per object, not per map, so B appears three times. Rising time would have
  // given BBBA.
  EXPECT_EQ(L"ABBB", order);

  std::vector<MapsDbRecord> list;
  ASSERT_EQ(Result::Ok, general.ReadObjectIndexOfType(1, list, SortOrder{}));
  ASSERT_EQ(4u, list.size());
  // The object named w was indexed last, so its first place shows that the list does not follow
  // the order of insertion.
  EXPECT_EQ(L"w", list[0].Name());
  MapBrief brief;
  ASSERT_EQ(Result::Ok, general.GetMapOfObject(brief, objects[3].ID()));
  EXPECT_EQ(L"A", brief.name);
  EXPECT_EQ(Result::BadArgument, general.DeleteObjectIndex(Guid{}, Guid{}));
  ASSERT_EQ(Result::Ok, general.DeleteObjectIndex(objects[3].ID(), Guid{}));
  EXPECT_EQ(Result::NotFound, general.GetMapOfObject(brief, objects[3].ID()));
  ASSERT_EQ(Result::Ok, general.DeleteMap(b.id, true));
  // Deleting a map that has no row counts as done.
  EXPECT_EQ(Result::Ok, general.DeleteMap(Guid::New(), true));
  list.clear();
  ASSERT_EQ(Result::Ok, general.ReadObjectIndexOfType(1, list, SortOrder{}));
  // The object of A was deleted singly and those of B went with their map, so no index row is
  // left.
  EXPECT_TRUE(list.empty());

  ASSERT_EQ(Result::Ok, general.SetLastOpenedMap("A"));
  char last[2] = "";
  EXPECT_EQ(Result::BadArgument, general.GetLastOpenedMap(nullptr, 2));
  // The size counts the terminating zero: A needs two characters, so a size of 1 is too small.
  EXPECT_EQ(Result::TooLong, general.GetLastOpenedMap(last, 1));
  ASSERT_EQ(Result::Ok, general.GetLastOpenedMap(last, sizeof last));
  EXPECT_STREQ("A", last);
  std::wstring folder;
  SetResourceRoot(L"/card/Maps");
  EXPECT_EQ(Result::Ok, general.GetResourceFolderIn(9, 2, folder));
  EXPECT_EQ(L"/card/Maps/$Pictures", folder);
  EXPECT_EQ(Result::BadArgument, general.GetResourceFolderIn(9, 4, folder));
  // A refused call also empties the folder text, so the path from the call before cannot be
  // mistaken for a result.
  EXPECT_TRUE(folder.empty());
  // The root outlives this test, so it is reset for whatever runs next in the same process.
  SetResourceRoot(L"");
  // Closed first, so that the check below looks at the finished file.
  general.Close();
  EXPECT_TRUE(FileLook(temp.Path() / "GenMapsData.db3").Consistent());
}

}  // namespace
}  // namespace MapsDbTest
