// The map repository over the mapping library against what a file holds: a file it refuses is left
// as it was, a rename counts every map row, one it cannot read included, and the highest member
// number is read over the whole table or over one set.

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "MapDatabase/Repositories/GeneralMapDBRepo.h"
#include "MapDatabase/Repositories/MapDBRepo.h"
#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/MapDb.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "TestSupport.h"
#include "Utils/Logging/Log.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace MapsDbTest {
namespace {
using MapDomainModel::MapDBRepo;

// A file that is no database opens as it stands: its reads find nothing, its writes are refused,
// the file is left as it was and the repository writes no log line of its own.
TEST(MapRepositoryOpen, AFileThatIsNoDatabaseIsLeftAsItWasAndNothingIsLogged) {
  TempFolder temp;
  std::filesystem::create_directories(temp.Path() / "Broken");
  const std::filesystem::path file = temp.Path() / "Broken" / "data.db3";
  {
    std::ofstream out(file, std::ios::binary);
    out << "not a database at all, but long enough to be read as one and refused";
  }
  const auto size = std::filesystem::file_size(file);
  TestSupport::LogCapture log(Util::LogMapsDatabase);
  {
    MapDBRepo repo(MapDomainModel::MapDataFile(temp.Wide("Broken")));
    EXPECT_TRUE(repo.GetConnection());
    EXPECT_FALSE(repo.ReadFirstMap());
    EXPECT_TRUE(repo.ReadLayers().empty());
    MapDomainModel::MapStructure::Shape shape;
    EXPECT_FALSE(repo.AddShape(shape));
  }
  EXPECT_EQ(std::wstring::npos, log.Text().find(L"MapDBRepo")) << log.Text();
  EXPECT_EQ(size, std::filesystem::file_size(file));
}

// A second Maps row whose name is NULL (a file whose table lost its NOT NULL, as damaged files
// have): it is no map to read, but it is a row, so the file is not renamed.
TEST(MapRepositoryRename, ARowThatCannotBeReadStillCountsAsASecondMapRow) {
  TempFolder temp;
  {
    MapDBRepo made(MapDomainModel::MapDataFile(temp.Wide("Field")));
    ASSERT_TRUE(made.CreateNewMap("Field", "F"));
  }
  const std::filesystem::path file = temp.Path() / "Field" / "data.db3";
  {
    FileLook look(file);
    look.Exec("PRAGMA writable_schema = ON");
    look.Exec("UPDATE sqlite_master SET sql = replace(sql, '[Name] NVARCHAR NOT NULL', '[Name] NVARCHAR NULL') "
              "WHERE type = 'table' AND name = 'Maps'");
    look.Exec("PRAGMA writable_schema = OFF");
  }
  MapDBRepo repo(MapDomainModel::MapDataFile(temp.Wide("Field")));
  ASSERT_TRUE(repo.GetConnection());
  FileLook look(file);
  look.Exec("INSERT INTO Maps SELECT randomblob(16), NULL, CTime, ATime, BriefName, MapType, 0, CoordSysID, Scale, "
            "CentreR1, CentreR2 FROM Maps");
  ASSERT_EQ(1, look.Int("SELECT count(*) FROM Maps WHERE Name IS NULL"));
  EXPECT_FALSE(repo.RenameMap("Renamed", "R"));
  EXPECT_EQ(0, look.Int("SELECT count(*) FROM Maps WHERE Name = 'Renamed'"));
  EXPECT_EQ(1, look.Int("SELECT count(*) FROM Maps WHERE Name = 'Field'"));
  look.Exec("DELETE FROM Maps WHERE Name IS NULL");
  EXPECT_TRUE(repo.RenameMap("Renamed", "R"));
  EXPECT_EQ(1, look.Int("SELECT count(*) FROM Maps WHERE Name = 'Renamed'"));
}

TEST(MapRepositoryReads, TheLargestMemberNumberIsTheTablesOrTheSets) {
  TempFolder temp;
  MapDBRepo repo(MapDomainModel::MapDataFile(temp.Wide("Field")));
  ASSERT_TRUE(repo.CreateNewMap("Field", "F"));
  EXPECT_EQ(0, repo.ReadMaxObjNum());
  boost::uuids::uuid first{}, second{};
  first.data[0] = 1;
  second.data[0] = 2;
  {
    // Rows of sets the file does not hold: this connection does not check the foreign keys.
    FileLook look(temp.Path() / "Field" / "data.db3");
    look.Exec("INSERT INTO ObjectSets VALUES (X'01000000000000000000000000000000', NULL, X'0A', NULL, 3, 0),"
              " (X'02000000000000000000000000000000', NULL, X'0B', NULL, 7, 0),"
              " (X'02000000000000000000000000000000', NULL, X'0C', NULL, 2, 0)");
  }
  EXPECT_EQ(7, repo.ReadMaxObjNum());
  EXPECT_EQ(3, repo.ReadHighestMemberNumber(first));
  EXPECT_EQ(7, repo.ReadHighestMemberNumber(second));
  EXPECT_EQ(-1, repo.ReadHighestMemberNumber(boost::uuids::uuid{}));
}

TEST(MapRepositoryReads, CoordinateSystemsByKeyAreAppended) {
  TempFolder temp;
  MapDBRepo repo(MapDomainModel::MapDataFile(temp.Wide("Field")));
  ASSERT_TRUE(repo.CreateNewMap("Field", "F"));
  EXPECT_FALSE(repo.ReadCoordinateSystemsByKey("CSG_WGS_84", "", "", "", nullptr));
  std::vector<boost::shared_ptr<MapDomainModel::MapStructure::CoordinateSystem>> systems(1);
  ASSERT_TRUE(repo.ReadCoordinateSystemsByKey("CSG_WGS_84", "", "", "", &systems));
  ASSERT_EQ(2u, systems.size());
  EXPECT_FALSE(systems[0]);
  ASSERT_TRUE(systems[1]);
  EXPECT_EQ(MapDomainModel::MapStructure::CoordinateSystem::DefaultWgs84Id(), systems[1]->GetID());
  EXPECT_TRUE(repo.ReadCoordinateSystemsByKey("CSG_NONE", "", "", "", &systems));
  EXPECT_EQ(2u, systems.size());
}

// A colour set through the layer is stored zero-extended, a new layer's default as the signed
// number it has always been; the layer and the SQL store read either back as the same colour.
TEST(MapRepositoryWrites, ALayerColourIsStoredZeroExtendedAndReadsBackAsTheSameColour) {
  TempFolder temp;
  MapDBRepo repo(MapDomainModel::MapDataFile(temp.Wide("Field")));
  ASSERT_TRUE(repo.CreateNewMap("Field", "F"));
  const boost::shared_ptr<MapDomainModel::MapStructure::Layer> first = repo.ReadLayers().front();
  MapDomainModel::MapStructure::Layer coloured;
  coloured.SetName("Green");
  coloured.SetLayerNum(20);
  coloured.SetMapID(first->GetMapID());
  coloured.SetCoordSysID(first->GetCoordSysID());
  coloured.SetStyleColor(0xFF00FF00u);
  ASSERT_TRUE(repo.AddLayer(coloured));
  MapDomainModel::MapStructure::Layer plain;
  plain.SetName("Default");
  plain.SetLayerNum(21);
  plain.SetMapID(first->GetMapID());
  plain.SetCoordSysID(first->GetCoordSysID());
  ASSERT_TRUE(repo.AddLayer(plain));
  {
    FileLook look(temp.Path() / "Field" / "data.db3");
    const std::string colour = "SELECT s.Color FROM Layers l JOIN Styles s ON s.ID = l.StyleID WHERE l.Name = ";
    EXPECT_EQ(4278255360LL, look.Int(colour + "'Green'"));
    EXPECT_EQ(-16776961, look.Int(colour + "'Default'"));
  }

  boost::shared_ptr<MapDomainModel::MapStructure::Layer> green = repo.ReadLayer(coloured.GetID());
  ASSERT_TRUE(green);
  EXPECT_EQ(0x00FF00u, green->GetStyleColor());
  // The repository's file, opened as it stands: a new map carries an older version number over the
  // current tables.
  MapsDb::MapDb store(MapsDb::kRepositoryMapFileName);
  store.upgradeOnOpen = false;
  ASSERT_EQ(MapsDb::Result::Ok, store.SetFolder(temp.Wide("Field")));
  ASSERT_EQ(MapsDb::Result::VersionOlder, store.Open());
  for (const auto& [id, argb] : std::vector<std::pair<boost::uuids::uuid, std::uint32_t>>{
           {coloured.GetID(), 0xFF00FF00u}, {plain.GetID(), 0xFF0000FFu}}) {
    MapsDb::MapsDbLayerRecord layer;
    ASSERT_EQ(MapsDb::Result::Ok, store.GetLayer(layer, MapsDb::Guid::FromUuid(id)));
    MapsDb::MapsDbStyleRecord style;
    ASSERT_EQ(MapsDb::Result::Ok, store.GetStyle(style, layer.StyleID()));
    EXPECT_EQ(argb, style.color.value);
  }
}

// The file values the repositories are made with keep the folder text they were given: an
// absolute folder stays absolute (a value without a root would drop its leading separator and
// open a file below the working folder), a relative one stays relative.
TEST(RepositoryFiles, TheFullPathIsTheFolderAsGivenThenTheFileName) {
  struct Case {
    const wchar_t* folder;
    const wchar_t* path;
  };
  const Case cases[] = {
      {L"/data/Maps/Site", L"/data/Maps/Site/data.db3"},
      {L"/data/Maps/Site/", L"/data/Maps/Site/data.db3"},
      {L"\\Mounted Volume\\GeoData\\Site", L"/Mounted Volume/GeoData/Site/data.db3"},
      {L"Maps/Site", L"Maps/Site/data.db3"},
  };
  for (const Case& c : cases) {
    const Util::FileSystem::File file = MapDomainModel::MapDataFile(c.folder);
    EXPECT_EQ(std::wstring(c.path), file.GetFullPath()) << c.folder;
    EXPECT_EQ(L"data.db3", file.GetName());
  }
  EXPECT_EQ(L"/data/Maps/GenMapsData.db3", MapDomainModel::GeneralDataFile(L"/data/Maps").GetFullPath());
}

// Both repositories open the file of the value they were made with, and making them touches no file.
TEST(RepositoryFiles, EachRepositoryOpensTheFileOfItsValue) {
  TempFolder temp;
  std::filesystem::create_directories(temp.Path() / "Site");
  MapDomainModel::MapDBRepo map(MapDomainModel::MapDataFile(temp.Wide("Site")));
  MapDomainModel::GeneralMapDBRepo general(MapDomainModel::GeneralDataFile(temp.Wide()));
  EXPECT_FALSE(std::filesystem::exists(temp.Path() / "Site" / "data.db3"));
  EXPECT_FALSE(std::filesystem::exists(temp.Path() / "GenMapsData.db3"));
  ASSERT_TRUE(map.GetConnection());
  ASSERT_TRUE(general.GetConnection());
  EXPECT_TRUE(std::filesystem::is_regular_file(temp.Path() / "Site" / "data.db3"));
  EXPECT_TRUE(std::filesystem::is_regular_file(temp.Path() / "GenMapsData.db3"));
}

}  // namespace
}  // namespace MapsDbTest
