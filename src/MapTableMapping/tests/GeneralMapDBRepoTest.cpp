// The general maps repository against files of the SQL store, and files it makes read by the SQL
// store.

#include "MapDatabase/Repositories/GeneralMapDBRepo.h"
#include "MapDatabase/Maps/MapsStore.h"
#include "MapDatabase/Stores/ResourceRoot.h"
#include "Utils/Text/TextConversion.h"
#include "MapDatabase/Stores/GeneralMapsDb.h"
#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "MapDatabase/tests/TestSupport.h"
#include "Shell.h"

#include <gtest/gtest.h>

#include <boost/uuid/random_generator.hpp>

#include <algorithm>
#include <set>

namespace MapTableMappingTest {
namespace {
using MapDomainModel::GeneralMapDBRepo;
using MapDomainModel::MapStructure::GeneralMap;
using MapDomainModel::MapStructure::GeneralObject;

class GeneralFile : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return temp.Path() / "GenMapsData.db3"; }
  MapsDbTest::FileLook Look() { return MapsDbTest::FileLook(File()); }

  // A general file made and filled by the SQL store: two maps, the second current.
  void MakeWithStore() {
    MapsDb::GeneralMapsDb store;
    ASSERT_EQ(MapsDb::Result::Ok, store.SetFolder(temp.Wide()));
    ASSERT_EQ(MapsDb::Result::Ok, store.Create());
    for (const wchar_t* name : {L"North", L"South"}) {
      MapsDb::MapRow row;
      row.id = MapsDb::Guid::New();
      row.name = name;
      row.briefName = L"b";
      row.coordSysId = MapsDb::Wgs84GeodeticId();
      ASSERT_EQ(MapsDb::Result::Ok, store.InsertMap(row));
      ids.push_back(row.id);
    }
    ASSERT_EQ(MapsDb::Result::Ok, store.SetCurrentMap(ids[1]));
    store.Close();
  }

  GeneralMap NewMap(const std::string& name, std::int64_t current) {
    GeneralMap map;
    map.SetID(boost::uuids::random_generator()());
    map.SetName(name);
    map.SetCoordSysID(MapsDb::Wgs84GeodeticId().ToUuid());
    map.SetCurrent(current);
    return map;
  }

  MapsDbTest::TempFolder temp;
  std::vector<MapsDb::Guid> ids;
};

TEST_F(GeneralFile, ReadsTheMapsAndCurrentMapTheSqlStoreWrote) {
  MakeWithStore();
  GeneralMapDBRepo repo(MapDomainModel::GeneralDataFile(temp.Wide()));
  const auto maps = repo.GetMaps();
  ASSERT_EQ(2u, maps.size());
  auto current = repo.GetCurrentMap();
  ASSERT_TRUE(current);
  EXPECT_EQ("South", current->GetName());
  EXPECT_EQ(ids[1].ToUuid(), current->GetID());
  boost::shared_ptr<GeneralMap> north;
  EXPECT_TRUE(repo.FindMapByName("North", north));
  ASSERT_TRUE(north->GetBriefName());
  EXPECT_EQ("b", *north->GetBriefName());
  std::vector<boost::shared_ptr<MapDomainModel::MapStructure::GeneralCoordinateSystem>> systems;
  ASSERT_TRUE(repo.GetCoordinateSystems(&systems));
  EXPECT_EQ(Look().Int("SELECT count(*) FROM CoordSystems"), (long long)systems.size());
  EXPECT_TRUE(Look().Consistent());
}

TEST_F(GeneralFile, AddingACurrentMapMovesTheMarkAndTheSqlStoreSeesIt) {
  MakeWithStore();
  {
    GeneralMapDBRepo repo(MapDomainModel::GeneralDataFile(temp.Wide()));
    GeneralMap added = NewMap("East", 1);
    ASSERT_TRUE(repo.AddMap(added));
    EXPECT_EQ(1, Look().Int("SELECT count(*) FROM Maps WHERE Current = 1"));
    // A duplicate name is refused by the name's unique index; the mark was taken off the old
    // current map before the insert, each statement on its own, and stays off.
    GeneralMap twin = NewMap("East", 1);
    EXPECT_FALSE(repo.AddMap(twin));
    EXPECT_FALSE(repo.GetCurrentMap());
    EXPECT_EQ(3, Look().Int("SELECT count(*) FROM Maps"));
    ASSERT_TRUE(repo.SetCurrentGeneralMap("East"));
    ASSERT_TRUE(repo.SetCurrentGeneralMap("Nowhere"));
    EXPECT_EQ(0, Look().Int("SELECT count(*) FROM Maps WHERE Current = 1"));
    EXPECT_FALSE(repo.GetCurrentMap());
    ASSERT_TRUE(repo.SetCurrentGeneralMap("North"));
    EXPECT_EQ("North", repo.GetCurrentMap()->GetName());
    // A refused row does not stop the others: the chosen map is marked and the answer is false.
    Look().Exec("CREATE TRIGGER refuse BEFORE UPDATE ON Maps WHEN OLD.Name = 'South' BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_FALSE(repo.SetCurrentGeneralMap("East"));
    EXPECT_EQ(1, Look().Int("SELECT count(*) FROM Maps WHERE Current = 1 AND Name = 'East'"));
    EXPECT_EQ(0, Look().Int("SELECT count(*) FROM Maps WHERE Current = 1 AND Name = 'North'"));
    Look().Exec("DROP TRIGGER refuse");
    ASSERT_TRUE(repo.SetCurrentGeneralMap("North"));
  }
  MapsDb::GeneralMapsDb store;
  ASSERT_EQ(MapsDb::Result::Ok, store.SetFolder(temp.Wide()));
  ASSERT_EQ(MapsDb::Result::Ok, store.Open());
  MapsDb::MapRow row;
  ASSERT_EQ(MapsDb::Result::Ok, store.ReadCurrentMap(row));
  EXPECT_EQ(L"North", row.name);
  std::vector<MapsDb::MapRow> list;
  ASSERT_EQ(MapsDb::Result::Ok, store.ReadMapList(list, 0));
  EXPECT_EQ(3u, list.size());
  store.Close();
  EXPECT_TRUE(Look().Consistent());
}

// Opening makes a missing file empty; the tables and the default system are the schema creation's.
TEST_F(GeneralFile, AMissingFileIsOpenedEmptyAndTheSchemaCreationMakesTheTablesAndTheDefaultSystem) {
  GeneralMapDBRepo repo(MapDomainModel::GeneralDataFile(temp.Wide()));
  ASSERT_TRUE(repo.GetConnection());
  EXPECT_TRUE(std::filesystem::is_regular_file(File()));
  EXPECT_TRUE(repo.GetMaps().empty());
  EXPECT_EQ(0, Look().Int("SELECT count(*) FROM sqlite_master"));
  ASSERT_TRUE(repo.CreateSchema(MapsDb::GeneralCreationStatements()));
  EXPECT_TRUE(repo.GetMaps().empty());
  EXPECT_EQ(0, Look().Int("SELECT count(*) FROM Maps"));
  EXPECT_EQ(1, Look().Int("SELECT count(*) FROM CoordSystems"));
  // The default system as the repository defines it, saved over the row of its key.
  EXPECT_EQ("9C61CD097B400E4EB02E195FC33C803D/WSG84/CSG_WGS_84/1/551",
            Look().Text("SELECT hex(ID) || '/' || Name || '/' || Sys || '/' || CoordSysType || '/' || "
                        "length(Transform) FROM CoordSystems"));
  // The tables alone: neither a version nor a byte order is written.
  EXPECT_EQ(0, Look().Int("SELECT count(*) FROM Params"));
  EXPECT_EQ(static_cast<long long>(MapsDb::GeneralCreationStatements().size()),
            Look().Int("SELECT count(*) FROM sqlite_master WHERE sql IS NOT NULL"));
  EXPECT_TRUE(Look().Consistent());
}

// The SQL store takes a file made here for one it cannot use and makes its own anew; every map
// comes back from its folder.
TEST_F(GeneralFile, TheSqlStoreListsEveryMapOverAFileMadeHere) {
  std::filesystem::create_directory(temp.Path() / "Data");
  {
    MapsDb::MapsStore sql;
    ASSERT_EQ(MapsDb::Result::Ok, sql.OpenAtDataFolder(temp.Wide("Data")));
    for (const wchar_t* name : {L"North", L"South"}) {
      ASSERT_EQ(MapsDb::Result::Ok, sql.CreateMap(name));
      sql.CurrentMap().Close();
    }
    sql.General().Close();
    const std::filesystem::path general(Util::WideToUtf8(sql.General().FilePath()));
    ASSERT_TRUE(std::filesystem::remove(general));
    GeneralMapDBRepo repo(MapDomainModel::GeneralDataFile(sql.MapsRoot()));
    ASSERT_TRUE(repo.CreateSchema(MapsDb::GeneralCreationStatements()));
    EXPECT_EQ(0, MapsDbTest::FileLook(general).Int("SELECT count(*) FROM Params"));
  }
  MapsDb::MapsStore sql;
  ASSERT_EQ(MapsDb::Result::Ok, sql.OpenAtDataFolder(temp.Wide("Data")));
  std::vector<MapsDb::MapRow> list;
  ASSERT_EQ(MapsDb::Result::Ok, sql.General().ReadMapList(list, 0));
  std::set<std::wstring> names;
  for (const auto& row : list) names.insert(row.name);
  EXPECT_EQ((std::set<std::wstring>{L"North", L"South"}), names);
  if (sql.CurrentMap().IsOpen()) sql.CurrentMap().Close();
  sql.General().Close();
  MapsDb::SetResourceRoot(L"");
}

// An existing file is used as it stands: its version is not checked.
TEST_F(GeneralFile, AFileOfAnotherVersionIsUsedAsItStands) {
  MakeWithStore();
  Look().Exec("UPDATE Params SET Value = '990101' WHERE Name = 'DBVersion'");
  GeneralMapDBRepo repo(MapDomainModel::GeneralDataFile(temp.Wide()));
  ASSERT_TRUE(repo.GetConnection());
  EXPECT_EQ(2u, repo.GetMaps().size());
  GeneralMap added = NewMap("East", 0);
  EXPECT_TRUE(repo.AddMap(added));
  EXPECT_EQ("990101", Look().Text("SELECT Value FROM Params WHERE Name = 'DBVersion'"));
}

TEST_F(GeneralFile, ObjectsInATimeSpanNameTheirMapOncePerObjectWithTheBoundsCutToDays) {
  MakeWithStore();
  GeneralMapDBRepo repo(MapDomainModel::GeneralDataFile(temp.Wide()));
  boost::shared_ptr<GeneralMap> north, south;
  ASSERT_TRUE(repo.FindMapByName("North", north));
  ASSERT_TRUE(repo.FindMapByName("South", south));
  auto add = [&repo](const GeneralMap& map, double ctime) {
    GeneralObject object;
    object.SetID(boost::uuids::random_generator()());
    object.SetMapID(map.GetID());
    object.SetName("P");
    object.SetCTime(ctime);
    object.SetOType(1);
    return repo.AddObject(object);
  };
  // North: day 61390 before the span's own start; South: day 61391, inside the span as given.
  for (double ctime : {61390.5, 61390.6}) ASSERT_TRUE(add(*north, ctime));
  for (double ctime : {61391.0, 61391.1}) ASSERT_TRUE(add(*south, ctime));
  auto maps = repo.ReadGeneralMapsWithObjectsBetween(61390.7, 61391.2);
  ASSERT_EQ(2u, maps.size());
  EXPECT_EQ("North", maps[0]->GetName());
  EXPECT_EQ("North", maps[1]->GetName());
  EXPECT_TRUE(repo.ReadGeneralMapsWithObjectsBetween(61390.51, 61390.79).empty());
  ASSERT_TRUE(repo.DeleteObjectsOfMap("South"));
  ASSERT_TRUE(repo.DeleteObjectsOfMap("North"));
  EXPECT_EQ(0, Look().Int("SELECT count(*) FROM Objects"));
  EXPECT_TRUE(repo.RenameMap("North", "Nord", "N"));
  EXPECT_TRUE(repo.DeleteMap("Nord"));
  EXPECT_FALSE(repo.DeleteMap("Nord"));
  EXPECT_TRUE(Look().Consistent());
}

// Of two rows of one name the one delivered last answers, so the rename and the delete by name
// act on that map.
TEST_F(GeneralFile, AMapFoundByANameTwoRowsHaveIsTheLastOfThem) {
  MakeWithStore();
  Look().Exec("DROP INDEX ind_Maps_Name");
  Look().Exec("UPDATE Maps SET Name = 'Twin'");
  GeneralMapDBRepo repo(MapDomainModel::GeneralDataFile(temp.Wide()));
  boost::shared_ptr<GeneralMap> found;
  ASSERT_TRUE(repo.FindMapByName("Twin", found));
  EXPECT_EQ(ids[1].ToUuid(), found->GetID());
  ASSERT_TRUE(repo.DeleteMap("Twin"));
  EXPECT_EQ(1, Look().Int("SELECT count(*) FROM Maps"));
  EXPECT_EQ(1, Look().Int("SELECT count(*) FROM Maps WHERE ID = " + MapsDbTest::BlobLiteral(ids[0])));
}

TEST_F(GeneralFile, TextParametersAndCoordinateSystemsByKey) {
  MakeWithStore();
  Look().Exec("INSERT INTO Params VALUES (zeroblob(16), 'Operator', 2, 3, CAST('Ann' AS BLOB))");
  Look().Exec("INSERT INTO Params VALUES (randomblob(16), 'Division', 2, 3, CAST('Odd' AS BLOB))");
  GeneralMapDBRepo repo(MapDomainModel::GeneralDataFile(temp.Wide()), [] { return 61000.25; });
  ASSERT_TRUE(repo.GetOperator());
  EXPECT_EQ("Ann", *repo.GetOperator());
  // The name alone is looked up, so a row of another owner answers as well.
  ASSERT_TRUE(repo.GetDivision());
  EXPECT_EQ("Odd", *repo.GetDivision());
  EXPECT_FALSE(repo.GetOrganization());
  ASSERT_TRUE(repo.GetTextParameter("Operator"));
  EXPECT_EQ("Ann", *repo.GetTextParameter("Operator"));
  // The text is the whole value, whatever the row's Size says.
  Look().Exec("INSERT INTO Params VALUES (zeroblob(16), 'Short', 2, 2, CAST('Annex' AS BLOB))");
  Look().Exec("INSERT INTO Params VALUES (zeroblob(16), 'Long', 2, 9, CAST('Ann' AS BLOB))");
  Look().Exec("INSERT INTO Params VALUES (zeroblob(16), 'None', 2, 0, CAST('Ann' AS BLOB))");
  Look().Exec("INSERT INTO Params VALUES (zeroblob(16), 'Below', 2, -1, CAST('Ann' AS BLOB))");
  for (const auto& [name, text] : std::vector<std::pair<std::string, std::string>>{
           {"Short", "Annex"}, {"Long", "Ann"}, {"None", "Ann"}, {"Below", "Ann"}}) {
    ASSERT_TRUE(repo.GetTextParameter(name)) << name;
    EXPECT_EQ(text, *repo.GetTextParameter(name)) << name;
  }

  MapDomainModel::MapStructure::GeneralCoordinateSystem system;
  system.SetID(boost::uuids::random_generator()());
  system.SetSys("CSL_TEST");
  system.SetName("first");
  ASSERT_TRUE(repo.StoreCoordinateSystem(system));
  const auto firstId = system.GetID();
  MapDomainModel::MapStructure::GeneralCoordinateSystem again;
  again.SetID(boost::uuids::random_generator()());
  again.SetSys("CSL_TEST");
  again.SetName("second");
  ASSERT_TRUE(repo.StoreCoordinateSystem(again));
  EXPECT_EQ(firstId, again.GetID());
  EXPECT_EQ(61000.25, again.GetCTime());
  EXPECT_EQ("second", Look().Text("SELECT Name FROM CoordSystems WHERE Sys = 'CSL_TEST'"));
  repo.DeleteCoordinateSystems("CSL_TEST", "", "", "");
  EXPECT_EQ(0, Look().Int("SELECT count(*) FROM CoordSystems WHERE Sys = 'CSL_TEST'"));
}

// The read by key that does not run to its end counts as no row found: the insert is still tried.
TEST_F(GeneralFile, ASystemWhoseKeyReadFailsIsInsertedAllTheSame) {
  MakeWithStore();
  Look().Exec("ALTER TABLE CoordSystems RENAME TO Systems");
  // Every read of the view stops at its first row with an integer overflow; an insert reaches the table.
  Look().Exec("CREATE VIEW CoordSystems AS SELECT * FROM Systems WHERE abs(-9223372036854775807 - 1) > 0");
  Look().Exec("CREATE TRIGGER Adding INSTEAD OF INSERT ON CoordSystems BEGIN INSERT INTO Systems VALUES "
              "(NEW.ID, NEW.Name, NEW.Sys, NEW.Zone, NEW.VSys, NEW.VZone, NEW.CoordSysType, NEW.CTime, NEW.Transform); "
              "END");
  GeneralMapDBRepo repo(MapDomainModel::GeneralDataFile(temp.Wide()), [] { return 61000.25; });
  MapDomainModel::MapStructure::GeneralCoordinateSystem system;
  system.SetID(boost::uuids::random_generator()());
  system.SetSys("CSL_TEST");
  system.SetName("grid");
  EXPECT_TRUE(repo.StoreCoordinateSystem(system));
  EXPECT_EQ(61000.25, system.GetCTime());
  EXPECT_EQ("grid", Look().Text("SELECT Name FROM Systems WHERE Sys = 'CSL_TEST'"));
}

// The connection gets no PRAGMA: the file's foreign keys are not enforced, so a system the maps
// still name is deleted. The deletes of a map's objects answer true whatever each one answered.
TEST_F(GeneralFile, ForeignKeysAreNotEnforced_ObjectDeletesAnswerTrue_AMissingTableListsNoSystems) {
  MakeWithStore();
  const std::string wgs84 = "Sys = 'CSG_WGS_84' AND Zone = '' AND VSys = '' AND VZone = ''";
  ASSERT_EQ(1, Look().Int("SELECT count(*) FROM CoordSystems WHERE " + wgs84));
  GeneralMapDBRepo repo(MapDomainModel::GeneralDataFile(temp.Wide()));
  boost::shared_ptr<GeneralMap> south;
  ASSERT_TRUE(repo.FindMapByName("South", south));
  GeneralObject object;
  object.SetID(boost::uuids::random_generator()());
  object.SetMapID(south->GetID());
  object.SetName("P");
  object.SetCTime(61390.5);
  object.SetOType(1);
  ASSERT_TRUE(repo.AddObject(object));
  Look().Exec("CREATE TRIGGER keep BEFORE DELETE ON Objects BEGIN SELECT RAISE(ABORT, 'kept'); END");
  EXPECT_TRUE(repo.DeleteObjectsOfMap("South"));
  EXPECT_EQ(1, Look().Int("SELECT count(*) FROM Objects"));
  EXPECT_FALSE(repo.DeleteObjectsOfMap("Nowhere"));

  repo.DeleteCoordinateSystems("CSG_WGS_84", "", "", "");
  EXPECT_EQ(0, Look().Int("SELECT count(*) FROM CoordSystems WHERE " + wgs84));
  EXPECT_EQ(2, Look().Int("SELECT count(*) FROM Maps"));

  // A file without the table: the list is emptied and the answer is true.
  Look().Exec("DROP TABLE CoordSystems");
  std::vector<boost::shared_ptr<MapDomainModel::MapStructure::GeneralCoordinateSystem>> systems(2);
  EXPECT_TRUE(repo.GetCoordinateSystems(&systems));
  EXPECT_TRUE(systems.empty());
  EXPECT_FALSE(repo.GetCoordinateSystems(nullptr));
}

// A file from elsewhere with a NULL where the table allows none: each list read keeps an empty
// element in the place of a row it cannot read, and the operations that walk a list pass it over.
TEST_F(GeneralFile, RowsThatCannotBeReadAreEmptyElementsThatTheOperationsPassOver) {
  MakeWithStore();
  {
    MapsDbTest::FileLook look(File());
    look.Exec("PRAGMA writable_schema = ON");
    look.Exec("UPDATE sqlite_master SET sql = replace(sql, '[Name] NVARCHAR NOT NULL', '[Name] NVARCHAR NULL') "
              "WHERE type = 'table' AND name IN ('Maps', 'Objects', 'CoordSystems')");
    look.Exec("PRAGMA writable_schema = OFF");
  }
  const std::string copyOfNorth =
      "SELECT randomblob(16), %, CTime, ATime, BriefName, MapType, 0, CoordSysID, Scale, CentreR1, CentreR2 "
      "FROM Maps WHERE Name = 'North'";
  const std::string columns =
      "INSERT INTO Maps (ID, Name, CTime, ATime, BriefName, MapType, Current, CoordSysID, Scale, CentreR1, CentreR2) ";
  for (const char* name : {"NULL", "'West'"}) {
    std::string row = copyOfNorth;
    row.replace(row.find('%'), 1, name);
    Look().Exec(columns + row);
  }
  const std::string north = MapsDbTest::BlobLiteral(ids[0]);
  Look().Exec("INSERT INTO Objects VALUES (randomblob(16), " + north + ", 'P', 1, 61390.5, NULL), (randomblob(16), " +
              north + ", NULL, 1, 61390.6, NULL), (randomblob(16), " + north + ", 'Q', 1, 61390.7, NULL)");
  Look().Exec("INSERT INTO CoordSystems (ID, Name, Sys, Zone, VSys, VZone, CoordSysType, CTime, Transform) "
              "SELECT randomblob(16), NULL, 'CSL_LOST', Zone, VSys, VZone, CoordSysType, CTime, Transform "
              "FROM CoordSystems WHERE Sys = 'CSG_WGS_84'");

  GeneralMapDBRepo repo(MapDomainModel::GeneralDataFile(temp.Wide()));
  const GeneralMapDBRepo::Maps maps = repo.GetMaps();
  ASSERT_EQ(4u, maps.size());
  ASSERT_TRUE(maps[0] && maps[1] && maps[3]);
  EXPECT_EQ("North", maps[0]->GetName());
  EXPECT_EQ("South", maps[1]->GetName());
  EXPECT_FALSE(maps[2]);
  EXPECT_EQ("West", maps[3]->GetName());
  EXPECT_TRUE(repo.SetCurrentGeneralMap("West"));
  EXPECT_EQ("West", Look().Text("SELECT group_concat(Name) FROM Maps WHERE Current = 1"));
  EXPECT_EQ(1, Look().Int("SELECT count(*) FROM Maps WHERE Name IS NULL"));

  EXPECT_TRUE(repo.DeleteObjectsOfMap("North"));
  EXPECT_EQ(1, Look().Int("SELECT count(*) FROM Objects WHERE Name IS NULL"));
  EXPECT_EQ(1, Look().Int("SELECT count(*) FROM Objects"));

  std::vector<boost::shared_ptr<MapDomainModel::MapStructure::GeneralCoordinateSystem>> systems(3);
  ASSERT_TRUE(repo.GetCoordinateSystems(&systems));
  ASSERT_EQ(static_cast<std::size_t>(Look().Int("SELECT count(*) FROM CoordSystems")), systems.size());
  EXPECT_EQ(1, std::count(systems.begin(), systems.end(), nullptr));
  EXPECT_FALSE(systems.back());
  repo.DeleteCoordinateSystems("CSL_LOST", "", "", "");
  EXPECT_EQ(1, Look().Int("SELECT count(*) FROM CoordSystems WHERE Sys = 'CSL_LOST'"));
}

}  // namespace
}  // namespace MapTableMappingTest
