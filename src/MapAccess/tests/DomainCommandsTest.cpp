// The domain-model commands over real maps with "Stng/Common/UormSelector/IsOldUormUsed" off:
// the start map, switching, deleting and renaming maps, updates that keep what they were not
// given, real results, resource files, modified maps, layers, metadata and the shape load.

#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "CurrentMapFixture.h"
#include "MapAccess/Domain/MapManagerController.h"
#include "MapDatabase/Repositories/CurrentTime.h"
#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/Logging/Log.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace {

using namespace MapAccessTest;
namespace fs = std::filesystem;

std::string Hex(const uuid& id) {
  static const char* digits = "0123456789ABCDEF";
  std::string text = "X'";
  for (unsigned char byte : id) {
    text += digits[byte >> 4];
    text += digits[byte & 15];
  }
  return text + "'";
}

// The maps folder, as the controller joins a map's folder onto it.
fs::path MapsFolderOf(const ::MapDomainModel::MapManagerController& maps) {
  return fs::path(maps.GetMapFolder("x")).parent_path();
}

std::string CurMapName(const ::MapDomainModel::MapManagerController& maps) {
  const auto map = maps.ReadCurMap();
  return map ? map->GetName() : std::string();
}

class RecordingReceiverFiles : public MapsDb::IReceiverFileManager {
 public:
  bool RemoveFile(const std::wstring& path) override {
    paths.push_back(path);
    return true;
  }
  std::vector<std::wstring> paths;
};

class DomainCommandsTest : public CurrentMapTest {
 protected:
  bool OnDomainSide() const override { return true; }

  ::MapDomainModel::MapManagerController& Maps() { return context->Controller(); }
  MapsDbTest::FileLook Site() { return MapsDbTest::FileLook(SiteFile()); }
  MapsDbTest::FileLook General() { return MapsDbTest::FileLook(GeneralFile()); }

  boost::shared_ptr<ShapeObject> Read(const uuid& id) {
    boost::shared_ptr<ShapeObject> shape;
    Run(factory->GetShapeCommands()->ReadShape(id, &shape, true, true, true));
    return shape;
  }

  void Touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "x";
  }
};

TEST_F(DomainCommandsTest, FirstStartMakesTheNewMapAndALaterStartOnlyOpensTheMarkedOne) {
  MapAccess::CloseMapDataAccess();
  MapsDb::MapsStoreHolder::Set(nullptr);
  fs::remove_all(MapsRoot());
  StartNew();
  factory = MapAccess::GetMapCommandFactory();
  boost::shared_ptr<MapObject> map;
  ASSERT_TRUE(Run(factory->GetCurMapCommands()->ReadCurMap(&map)));
  EXPECT_EQ(L"new map", map->Name.Value);
  EXPECT_EQ(L"NMA", map->BriefName.Value);
  MapsDbTest::FileLook file(MapsRoot() / "new map" / "data.db3");
  EXPECT_EQ(10, file.Int("SELECT COUNT(DISTINCT StyleID) FROM Layers"));
  EXPECT_EQ(1, General().Int("SELECT COUNT(*) FROM Maps WHERE Current = 1 AND Name = 'new map'"));
  // The start-up made the maps root with its folders and the general file with its tables and
  // the default system.
  for (const char* sub : {"$Raw Data", "$Pictures", "$Media", "$Default"}) EXPECT_TRUE(fs::is_directory(MapsRoot() / sub)) << sub;
  EXPECT_EQ("WSG84/CSG_WGS_84", General().Text("SELECT Name || '/' || Sys FROM CoordSystems WHERE hex(ID) = "
                                               "'9C61CD097B400E4EB02E195FC33C803D'"));
  // The same row in both databases: identifier, times, brief name, type, system.
  const std::string row = "SELECT hex(ID)||'/'||CTime||'/'||ATime||'/'||BriefName||'/'||MapType||'/'||hex(CoordSysID) FROM Maps";
  EXPECT_EQ(file.Text(row), General().Text(row));
  EXPECT_NE("0.0", General().Text("SELECT CTime FROM Maps"));
  bool connected = false;
  EXPECT_TRUE(Run(factory->GetCurMapCommands()->CheckConnection_CurMap(&connected)));
  EXPECT_TRUE(connected);

  MapAccess::CloseMapDataAccess();
  MapsDb::MapsStoreHolder::Set(nullptr);
  StartNew();
  factory = MapAccess::GetMapCommandFactory();
  // The start opens the marked map, so the connection check after it finds a map open; the
  // map is not made again.
  EXPECT_FALSE(Maps().IsCurMapOpened());
  ASSERT_TRUE(Run(factory->GetCurMapCommands()->InitMapOnStart()));
  EXPECT_TRUE(Maps().IsCurMapOpened());
  connected = false;
  EXPECT_TRUE(Run(factory->GetCurMapCommands()->CheckConnection_CurMap(&connected)));
  EXPECT_TRUE(connected);
  EXPECT_EQ("new map", CurMapName(Maps()));
  EXPECT_TRUE(Run(factory->GetCurMapCommands()->InitMapOnStart()));
  ASSERT_TRUE(Run(factory->GetCurMapCommands()->ReadCurMap(&map)));
  EXPECT_EQ("new map", CurMapName(Maps()));
  EXPECT_EQ(1, General().Int("SELECT COUNT(*) FROM Maps"));
}

TEST_F(DomainCommandsTest, WithNoMapMarkedCurrentTheStartMakesTheNewMapAndANewMapComesInMarked) {
  MapAccess::CloseMapDataAccess();
  MapsDb::MapsStoreHolder::Set(nullptr);
  General().Exec("UPDATE Maps SET Current = 0");
  StartNew();
  factory = MapAccess::GetMapCommandFactory();
  boost::shared_ptr<MapObject> map;
  ASSERT_TRUE(Run(factory->GetCurMapCommands()->ReadCurMap(&map)));
  EXPECT_EQ(L"new map", map->Name.Value);
  EXPECT_EQ("new map", General().Text("SELECT Name FROM Maps WHERE Current = 1"));

  // Registered current, the mark taken off the old one, before any choosing; not opened until it
  // is chosen.
  ASSERT_TRUE(Maps().CreateMap("Later", "L"));
  EXPECT_EQ(1, General().Int("SELECT COUNT(*) FROM Maps WHERE Current = 1"));
  EXPECT_EQ("Later", General().Text("SELECT Name FROM Maps WHERE Current = 1"));
  EXPECT_FALSE(Maps().FindMapManager("Later"));
  // The general row is the map's own row: identifier, times, brief name, type, system, scale and centre.
  {
    MapsDbTest::FileLook later(MapsRoot() / "Later" / "data.db3");
    const std::string row = "SELECT hex(ID)||'/'||BriefName||'/'||CTime||'/'||ATime||'/'||MapType||'/'||hex(CoordSysID)||"
                            "'/'||Scale||'/'||CentreR1||'/'||CentreR2 FROM Maps";
    EXPECT_EQ(later.Text(row), General().Text(row + " WHERE Name = 'Later'"));
    EXPECT_EQ(1, General().Int("SELECT MapType FROM Maps WHERE Name = 'Later'"));
  }
  EXPECT_EQ("new map", CurMapName(Maps()));
  ASSERT_TRUE(Maps().ChooseCurMapByName("Later"));
  EXPECT_TRUE(Maps().FindMapManager("Later"));
  ASSERT_TRUE(Maps().ChooseCurMapByName("new map"));
  // The start map's layers keep the layer's default style; a map made on the create screen
  // draws them red.
  MapsDbTest::FileLook start(MapsRoot() / "new map" / "data.db3");
  EXPECT_EQ(10, start.Int("SELECT COUNT(*) FROM Styles WHERE Color = -16776961 AND Font = 'FNT_16' AND Flags = 65535"));
  ASSERT_TRUE(Run(factory->GetMapCommands()->AddMap(L"Red", L"R")));
  MapsDbTest::FileLook red(MapsRoot() / "Red" / "data.db3");
  // The colour reaches the layers as the layer record's unsigned value.
  EXPECT_EQ(10, red.Int("SELECT COUNT(*) FROM Styles WHERE Color = 4294901760"));
}

TEST(MapManagerControllerTest, ARefusedGeneralDatabaseSaysNothingAndTheFirstMapGoesIntoTheFileTheStartUpMade) {
  MapsDbTest::TempFolder folder;
  // A folder where the general database's file belongs: SQLite cannot open it.
  fs::create_directories(folder.Path() / "Refused" / "Maps" / "GenMapsData.db3");
  TestSupport::LogCapture log(Util::LogMapsDatabase);
  ::MapDomainModel::MapManagerController refused;
  refused.SetBaseFolder(Util::Utf8ToWide((folder.Path() / "Refused").string()));
  refused.Initialize(std::wstring(), nullptr);
  EXPECT_TRUE(refused.ReadAllMaps().empty());
  EXPECT_EQ(std::wstring::npos, log.Text().find(L"MapManagerController ")) << log.Text();

  // The maps folder grows from the base folder the controller holds; Initialize's first argument
  // names no folder.
  ::MapDomainModel::MapManagerController maps;
  maps.SetBaseFolder(Util::Utf8ToWide((folder.Path() / "Fresh").string()));
  maps.Initialize(Util::Utf8ToWide((folder.Path() / "Refused").string()), nullptr);
  EXPECT_EQ((folder.Path() / "Fresh" / "Maps").lexically_normal(), MapsFolderOf(maps).lexically_normal());
  EXPECT_FALSE(fs::exists(folder.Path() / "Fresh" / "Maps"));
  // The controller makes no tables: the start-up gives a missing general file its schema.
  fs::create_directories(folder.Path() / "Fresh" / "Maps");
  ASSERT_TRUE(::MapDomainModel::GeneralMapDBRepo(::MapDomainModel::GeneralDataFile(MapsFolderOf(maps).wstring())).CreateSchema(MapsDb::GeneralCreationStatements()));
  ASSERT_TRUE(maps.InitCurMap());
  EXPECT_EQ("new map", CurMapName(maps));
  EXPECT_TRUE(fs::is_regular_file(folder.Path() / "Fresh" / "Maps" / "GenMapsData.db3"));
}

TEST_F(DomainCommandsTest, SwitchingKeepsTheCurrentMapWhenTheNewOneCannotBeOpened) {
  const auto events = EventsOf(factory->GetCurMapCommands()->ChooseCurMapByName(L"Site"));
  EXPECT_TRUE(events.empty());
  ASSERT_TRUE(Run(factory->GetMapCommands()->AddMap(L"Broken", L"B")));
  ASSERT_TRUE(Run(factory->GetCurMapCommands()->ChooseCurMapByName(L"Site")));
  // The other map's file disappears behind the program's back.
  MapAccess::CloseMapDataAccess();
  MapsDb::MapsStoreHolder::Set(nullptr);
  fs::remove(MapsRoot() / "Broken" / "data.db3");
  StartNew();
  factory = MapAccess::GetMapCommandFactory();
  boost::shared_ptr<MapObject> map;
  ASSERT_TRUE(Run(factory->GetCurMapCommands()->ReadCurMap(&map)));
  bool done = true;
  EventsOf(factory->GetCurMapCommands()->ChooseCurMapByName(L"Broken"), &done);
  EXPECT_FALSE(done);
  EXPECT_EQ("Site", CurMapName(Maps()));
  EXPECT_EQ("Site", General().Text("SELECT Name FROM Maps WHERE Current = 1"));
}

// A map folder that the general database does not list is opened from its folder and becomes
// current; marking it takes the mark off every general row, since none carries its name.
TEST_F(DomainCommandsTest, AMapTheGeneralDatabaseDoesNotListIsChosenWithNoRowMarked) {
  ASSERT_TRUE(Run(factory->GetMapCommands()->AddMap(L"Loose", L"L")));
  ASSERT_TRUE(Run(factory->GetCurMapCommands()->ChooseCurMapByName(L"Site")));
  General().Exec("DELETE FROM Maps WHERE Name='Loose'");
  bool done = false;
  const auto events = EventsOf(factory->GetCurMapCommands()->ChooseCurMapByName(L"Loose"), &done);
  EXPECT_TRUE(done);
  ASSERT_EQ(1u, events.size());
  EXPECT_EQ(ObjectChanged, events[0]->GetEventType());
  EXPECT_EQ("Loose", CurMapName(Maps()));
  EXPECT_EQ(0, General().Int("SELECT COUNT(*) FROM Maps WHERE Current = 1"));
}

// A name the general database lists already is refused before anything is made, also when no
// map of that name is open: no file behind a refused registration, and the current mark stays.
TEST_F(DomainCommandsTest, ANameTheGeneralDatabaseListsIsNotCreatedAgain) {
  General().Exec(
      "INSERT INTO Maps SELECT X'00112233445566778899AABBCCDDEEFF','Ghost',CTime,ATime,'G',MapType,0,CoordSysID,"
      "Scale,CentreR1,CentreR2 FROM Maps WHERE Name='Site'");
  EXPECT_FALSE(Maps().CreateMap("Ghost", "G"));
  EXPECT_FALSE(fs::exists(MapsRoot() / "Ghost"));
  EXPECT_EQ(1, General().Int("SELECT COUNT(*) FROM Maps WHERE Name='Ghost'"));
  EXPECT_EQ("Site", General().Text("SELECT Name FROM Maps WHERE Current = 1"));
  General().Exec("DELETE FROM Maps WHERE Name='Ghost'");
}

TEST_F(DomainCommandsTest, MapNamesThatAreNotPlainFolderNamesAreRefusedAndTheCurrentMapIsNeverDeleted) {
  Touch(DataFolder() / "keep.txt");
  for (const std::wstring name : {L"..", L".", L"../escape", L"a/b", L"$Pictures", L".hidden"}) {
    SCOPED_TRACE(std::string(name.begin(), name.end()));
    EXPECT_FALSE(Run(factory->GetMapCommands()->AddMap(name, L"x")));
    EXPECT_FALSE(Run(factory->GetMapCommands()->DeleteMap(name)));
    EXPECT_FALSE(Run(factory->GetMapCommands()->RenameMap(L"Site", name, L"x")));
  }
  EXPECT_TRUE(fs::exists(DataFolder() / "keep.txt"));
  EXPECT_FALSE(fs::exists(temp.Path() / "escape"));
  bool done = true;
  const auto events = EventsOf(factory->GetMapCommands()->DeleteMap(L"Site"), &done);
  EXPECT_FALSE(done);
  ASSERT_EQ(1u, events.size());
  EXPECT_EQ(ObjectDeleted, events[0]->GetEventType());
  EXPECT_TRUE(fs::is_regular_file(SiteFile()));
}

TEST_F(DomainCommandsTest, RenamingTheCurrentMapKeepsItCurrentUnderItsNewName) {
  AddShape(_DB_Specs_::e_Point, L"P1", 1);
  ASSERT_TRUE(Run(factory->GetMapCommands()->RenameMap(L"Site", L"Site 2", L"S2")));
  EXPECT_EQ("Site 2", CurMapName(Maps()));
  boost::shared_ptr<MapObject> current;
  ASSERT_TRUE(Run(factory->GetCurMapCommands()->ReadCurMap(&current)));
  EXPECT_EQ(L"Site 2", current->Name.Value);
  EXPECT_EQ(L"S2", current->BriefName.Value);
  AddShape(_DB_Specs_::e_Point, L"P2", 1);
  const fs::path renamed = MapsRoot() / "Site 2" / "data.db3";
  ASSERT_TRUE(fs::is_regular_file(renamed));
  EXPECT_FALSE(fs::exists(MapsRoot() / "Site"));
  MapsDbTest::FileLook file(renamed);
  EXPECT_EQ(2, file.Int("SELECT COUNT(*) FROM GeometryObjects WHERE OType = 1"));
  EXPECT_EQ("S2", file.Text("SELECT BriefName FROM Maps"));
  // The file keeps the version the repository wrote: nothing upgraded it on the way.
  EXPECT_EQ("110118", file.Text("SELECT Value FROM Params WHERE Name = 'DBVersion'"));
  EXPECT_EQ(1, General().Int("SELECT COUNT(*) FROM Maps WHERE Name = 'Site 2' AND BriefName = 'S2' AND Current = 1"));
  EXPECT_EQ(0, General().Int("SELECT COUNT(*) FROM Maps WHERE Name = 'Site'"));
  // A map that is not open under the old name any more cannot be renamed or deleted by it.
  EXPECT_FALSE(Run(factory->GetMapCommands()->RenameMap(L"Site", L"Site 3", L"S3")));
  EXPECT_FALSE(Run(factory->GetMapCommands()->DeleteMap(L"Site")));
  EXPECT_TRUE(fs::is_regular_file(renamed));
}

// A file of two map rows cannot tell which one is the map: the rename refuses, and neither the
// file, the folder nor the general database changes.
TEST_F(DomainCommandsTest, AMapFileWithTwoMapRowsIsNotRenamed) {
  Site().Exec(
      "INSERT INTO Maps SELECT X'00112233445566778899AABBCCDDEEFF','Twin',CTime,ATime,'T',MapType,0,CoordSysID,"
      "Scale,CentreR1,CentreR2 FROM Maps WHERE Name='Site'");
  const std::string before = Site().Text("SELECT group_concat(Name || '/' || BriefName || '/' || ATime) FROM Maps");
  EXPECT_FALSE(Run(factory->GetMapCommands()->RenameMap(L"Site", L"Site 2", L"S2")));
  EXPECT_TRUE(fs::is_regular_file(SiteFile()));
  EXPECT_FALSE(fs::exists(MapsRoot() / "Site 2"));
  EXPECT_EQ(before, Site().Text("SELECT group_concat(Name || '/' || BriefName || '/' || ATime) FROM Maps"));
  EXPECT_EQ(1, General().Int("SELECT COUNT(*) FROM Maps WHERE Name = 'Site' AND BriefName = 'S'"));
  EXPECT_EQ("Site", CurMapName(Maps()));
}

// The point editor hands back the coordinates it read, moved: their ids are as read, not set
// anew. Each is stored again under the shape with its own id, none is lost.
TEST_F(DomainCommandsTest, AMovedPointsReadCoordinatesAreStoredAgainUnderItsShape) {
  const uuid point = AddShape(_DB_Specs_::e_Point, L"P", 2);
  auto read = Read(point);
  ASSERT_TRUE(read);
  std::vector<CoordObject> moved = read->Coords.Value;
  ASSERT_EQ(2u, moved.size());
  for (CoordObject& c : moved) c.R1.Set(c.R1.Value + 10.0);
  read->Coords.Set(moved);
  ASSERT_TRUE(Run(factory->GetShapeCommands()->UpdateShape(read, true, true, true)));
  EXPECT_EQ(2, Site().Int("SELECT COUNT(*) FROM Coords WHERE GeomObjID = " + Hex(point)));
  EXPECT_EQ(2, Site().Int("SELECT COUNT(DISTINCT ID) FROM Coords"));
  auto again = Read(point);
  ASSERT_TRUE(again);
  ASSERT_EQ(2u, again->Coords.Value.size());
  EXPECT_DOUBLE_EQ(moved[0].R1.Value, again->Coords.Value[0].R1.Value);
}

TEST_F(DomainCommandsTest, AnUpdateKeepsWhatTheRecordDidNotCarryAndResultsAreReal) {
  const uuid point = AddShape(_DB_Specs_::e_Point, L"P", 2);
  const uuid line = AddShape(_DB_Specs_::e_Polyline, L"L");
  Link(point, line);
  Site().Exec("UPDATE GeometryObjects SET PicturesCount = 3 WHERE Name = 'P'");

  auto change = boost::make_shared<ShapeObject>();
  change->ID.Load(point);
  change->Name.Set(L"Renamed");
  // A new record carries its (empty) coordinate list as set; this one leaves it unset.
  change->Coords.State = Empty;
  ASSERT_TRUE(Run(factory->GetShapeCommands()->UpdateShape(change, true, true, true)));
  auto read = Read(point);
  ASSERT_TRUE(read);
  EXPECT_EQ(L"Renamed", read->Name.Value);
  EXPECT_EQ(2u, read->Coords.Value.size());
  EXPECT_EQ(layer0, read->Layer.Value);
  // The flags come back Assigned; writing the whole record back still keeps the real count.
  EXPECT_EQ(Assigned, read->HasPictures.GetState());
  EXPECT_TRUE(read->HasPictures.Value);
  read->Name.Set(L"Again");
  General().Exec("DELETE FROM Objects WHERE ID = " + Hex(point));  // the index lost the shape
  ASSERT_TRUE(Run(factory->GetShapeCommands()->UpdateShape(read, true, true, true)));
  EXPECT_EQ(3, Site().Int("SELECT PicturesCount FROM GeometryObjects WHERE Name = 'Again'"));
  EXPECT_EQ(2, Site().Int("SELECT COUNT(*) FROM Coords"));
  EXPECT_EQ(1, Site().Int("SELECT COUNT(*) FROM ObjectSets"));
  // The index follows the name.
  EXPECT_EQ("Again", General().Text("SELECT Name FROM Objects WHERE ID = " + Hex(point)));

  auto unknown = boost::make_shared<ShapeObject>();
  unknown->ID.Load(uuid{{9, 9, 9}});
  unknown->Name.Set(L"Nobody");
  bool done = true;
  EXPECT_EQ(1u, EventsOf(factory->GetShapeCommands()->UpdateShape(unknown, false, false, false), &done).size());
  EXPECT_FALSE(done);
  EXPECT_EQ(1u, EventsOf(factory->GetShapeCommands()->DeleteShape(uuid{{9, 9, 9}}), &done).size());
  EXPECT_FALSE(done);
  // A name with a control character is stored as given, a NUL included.
  auto controlled = NewShape(_DB_Specs_::e_Point, L"P1\nP2");
  EXPECT_TRUE(Run(factory->GetShapeCommands()->AddShape_CurMap(controlled, nullptr)));
  EXPECT_EQ(1, Site().Int("SELECT COUNT(*) FROM GeometryObjects WHERE Name = 'P1' || char(10) || 'P2'"));
  auto rename = boost::make_shared<ShapeObject>();
  rename->ID.Load(point);
  rename->Name.Set(std::wstring(L"Pt\0", 3));
  EXPECT_TRUE(Run(factory->GetShapeCommands()->UpdateShape(rename, false, false, false)));
  // The domain side's store ends a text at a NUL, as both sides read such a name back.
  EXPECT_EQ("Pt", Site().Text("SELECT Name FROM GeometryObjects WHERE ID = " + Hex(point)));
  ASSERT_TRUE(Run(factory->GetShapeCommands()->DeleteShape(point)));
  EXPECT_EQ(0, General().Int("SELECT COUNT(*) FROM Objects WHERE ID = " + Hex(point)));
  EXPECT_EQ(0, Site().Int("SELECT COUNT(*) FROM GeometryObjects WHERE ID = " + Hex(point)));
  // The repository leaves the file's foreign keys off: the shape's coordinates stay behind.
  EXPECT_EQ(2, Site().Int("SELECT COUNT(*) FROM Coords WHERE GeomObjID = " + Hex(point)));
}

// A refused statement does not stop the update: the others still run, and only the answer tells.
TEST_F(DomainCommandsTest, AnUpdateRunsEveryStatementWhateverTheOnesBeforeItAnswered) {
  struct Case {
    const char* refusal;  // a trigger that refuses one statement of the update
    const char* name;     // the shape's name afterwards
    const char* coordinates;  // the R1 values of its coordinates afterwards
  };
  const Case cases[] = {
      {"BEFORE UPDATE ON GeometryObjects", "P", "50.0,51.0"},
      {"BEFORE INSERT ON Coords WHEN NEW.R1 = 50", "Renamed", "51.0"},
  };
  for (const Case& c : cases) {
    const uuid point = AddShape(_DB_Specs_::e_Point, L"P", 2);
    Site().Exec(std::string("CREATE TRIGGER refuse ") + c.refusal + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    auto change = NewShape(_DB_Specs_::e_Point, L"Renamed", 2);
    change->ID.Load(point);
    auto changeCoords = change->Coords.GetValue();
    changeCoords[0].R1.Set(50.0);
    changeCoords[1].R1.Set(51.0);
    change->Coords.Set(changeCoords);
    change->InfoNames.Set(std::vector<std::wstring>{L"Height"});
    change->InfoValues.Set(std::vector<std::wstring>{L"3"});
    EXPECT_FALSE(Run(factory->GetShapeCommands()->UpdateShape(change, true, true, true))) << c.refusal;
    Site().Exec("DROP TRIGGER refuse");
    const std::string where = " WHERE ID = " + Hex(point);
    EXPECT_EQ(c.name, Site().Text("SELECT Name FROM GeometryObjects" + where)) << c.refusal;
    EXPECT_EQ(c.coordinates, Site().Text("SELECT group_concat(printf('%.1f', R1)) FROM (SELECT R1 FROM Coords "
                                         "WHERE GeomObjID = " + Hex(point) + " ORDER BY R1)"))
        << c.refusal;
    EXPECT_EQ("Height=3", Site().Text("SELECT Name || '=' || Value FROM GeomObjectInfo WHERE ObjID = " + Hex(point)))
        << c.refusal;
  }
}

TEST_F(DomainCommandsTest, AnIndexThatRefusesItsRowsLeavesTheShapeWritesDoneAndLogsNothing) {
  General().Exec("DROP TABLE Objects");
  TestSupport::LogCapture log(Util::LogMapsDatabase);
  const uuid point = AddShape(_DB_Specs_::e_Point, L"P", 1);
  auto change = boost::make_shared<ShapeObject>();
  change->ID.Load(point);
  change->Name.Set(L"Renamed");
  EXPECT_TRUE(Run(factory->GetShapeCommands()->UpdateShape(change, false, false, false)));
  EXPECT_TRUE(Run(factory->GetShapeCommands()->DeleteShape(point)));
  EXPECT_EQ(0, Site().Int("SELECT COUNT(*) FROM GeometryObjects"));
  EXPECT_EQ(std::wstring::npos, log.Text().find(L"MapManagerController")) << log.Text();
}

TEST_F(DomainCommandsTest, DeletingAShapeRemovesOnlyItsOwnFilesInsideTheMapsResourceFolders) {
  auto receiver = std::make_shared<RecordingReceiverFiles>();
  Maps().SetBaseFolder(DataFolder().wstring());
  Maps().Initialize(std::wstring(), receiver);
  ASSERT_TRUE(Maps().ChooseCurMapByName("Site"));
  const uuid point = AddShape(_DB_Specs_::e_Point, L"P", 1);
  const uuid other = AddShape(_DB_Specs_::e_Point, L"Q", 1);
  const fs::path inside = MapsRoot() / "Site" / "Pictures" / "p.jpg";
  const fs::path outside = DataFolder() / "precious.jpg";
  const fs::path others = MapsRoot() / "Site" / "Pictures" / "q.jpg";
  const fs::path album = MapsRoot() / "Site" / "Pictures" / "album";
  for (const fs::path& file : {inside, outside, others, album / "deep" / "a.jpg"}) Touch(file);
  auto insert = [&](const uuid& owner, int place, const fs::path& path) {
    Site().Exec("INSERT INTO Resources VALUES (randomblob(16), 'r', 9, 0, " + Hex(owner) + ", " +
                std::to_string(place) + ", 0, '" + path.string() + "')");
  };
  insert(point, 3, inside);
  insert(point, 3, outside);
  insert(point, 3, album);
  insert(point, 1, "/receiver/p.raw");
  insert(other, 3, others);

  TestSupport::LogCapture log(Util::LogMapsDatabase);
  EXPECT_FALSE(Run(factory->GetShapeCommands()->DeleteShape(point)));  // one file was not the map's
  EXPECT_EQ(std::wstring::npos, log.Text().find(L"left in place")) << log.Text();
  EXPECT_FALSE(fs::exists(inside));
  EXPECT_FALSE(fs::exists(album));  // a folder of the map's own goes with its tree
  EXPECT_TRUE(fs::exists(outside));
  EXPECT_TRUE(fs::exists(others));
  EXPECT_EQ(std::vector<std::wstring>{L"/receiver/p.raw"}, receiver->paths);
  EXPECT_EQ(1, Site().Int("SELECT COUNT(*) FROM Resources"));
  EXPECT_EQ(0, Site().Int("SELECT COUNT(*) FROM GeometryObjects WHERE ID = " + Hex(point)));
}

// A shape whose own row cannot go (a full card cannot write the journal a delete needs) stays on
// the map: its pictures and their rows must stay with it, or the point is kept without them.
TEST_F(DomainCommandsTest, ARefusedShapeDeletionKeepsItsFilesAndResourceRows) {
  Maps().SetBaseFolder(DataFolder().wstring());
  Maps().Initialize(std::wstring(), std::make_shared<RecordingReceiverFiles>());
  ASSERT_TRUE(Maps().ChooseCurMapByName("Site"));
  const uuid point = AddShape(_DB_Specs_::e_Point, L"P", 1);
  const fs::path picture = MapsRoot() / "Site" / "Pictures" / "p.jpg";
  Touch(picture);
  Site().Exec("INSERT INTO Resources VALUES (randomblob(16), 'r', 9, 0, " + Hex(point) + ", 3, 0, '" +
              picture.string() + "')");
  Site().Exec("CREATE TRIGGER refuse BEFORE DELETE ON GeometryObjects BEGIN SELECT RAISE(ABORT, 'refused'); END");

  EXPECT_FALSE(Run(factory->GetShapeCommands()->DeleteShape(point)));
  Site().Exec("DROP TRIGGER refuse");
  EXPECT_EQ(1, Site().Int("SELECT COUNT(*) FROM GeometryObjects WHERE ID = " + Hex(point)));
  EXPECT_TRUE(fs::exists(picture));
  EXPECT_EQ(1, Site().Int("SELECT COUNT(*) FROM Resources WHERE ObjID = " + Hex(point)));
}

// Every resource's file goes first, then the rows, each delete on its own: a row that resists
// stays while the others go, with its file already gone, and the answer is false.
TEST_F(DomainCommandsTest, DeletingAllResourcesRemovesEveryFileThenEachRowOnItsOwn) {
  const uuid point = AddShape(_DB_Specs_::e_Point, L"P", 1);
  const fs::path first = MapsRoot() / "Site" / "Pictures" / "a.jpg";
  const fs::path second = MapsRoot() / "Site" / "Pictures" / "b.jpg";
  for (const fs::path& file : {first, second}) Touch(file);
  for (const auto& [name, path] : {std::pair<std::string, fs::path>{"a", first}, {"b", second}}) {
    Site().Exec("INSERT INTO Resources VALUES (randomblob(16), '" + name + "', 9, 0, " + Hex(point) + ", 3, 0, '" +
                path.string() + "')");
  }
  Site().Exec("CREATE TRIGGER keep BEFORE DELETE ON Resources WHEN OLD.Name = 'b' BEGIN SELECT RAISE(ABORT, 'kept'); END");
  const auto manager = Maps().GetMapManager("Site");
  ASSERT_TRUE(manager);
  EXPECT_FALSE(manager->DeleteAllResources(nullptr));
  EXPECT_FALSE(fs::exists(first));
  EXPECT_FALSE(fs::exists(second));
  EXPECT_EQ("b", Site().Text("SELECT group_concat(Name) FROM Resources"));
  Site().Exec("DROP TRIGGER keep");
}

TEST_F(DomainCommandsTest, ModifiedMapsAreThoseWithShapesCreatedInThePeriod) {
  AddShape(_DB_Specs_::e_Point, L"P", 1);
  ASSERT_TRUE(Run(factory->GetMapCommands()->AddMap(L"Empty", L"E")));
  const double now = ::MapDomainModel::GetCurrentTime();
  bool exists = false;
  ASSERT_TRUE(Run(factory->GetMapCommands()->CheckModifiedMapExistence(now - 1, now + 1, &exists)));
  EXPECT_TRUE(exists);
  ASSERT_TRUE(Run(factory->GetMapCommands()->CheckModifiedMapExistence(now + 1, now + 2, &exists)));
  EXPECT_FALSE(exists);
  boost::shared_ptr<std::vector<MapObject>> maps;
  ASSERT_TRUE(Run(factory->GetMapCommands()->ReadModifiedMaps(now - 1, now + 1, &maps)));
  ASSERT_EQ(1u, maps->size());
  EXPECT_EQ(L"Site", maps->front().Name.Value);

  // The current map comes first, once, then the others by name.
  for (const auto& made : {std::make_pair(L"Alpha", L"Q"), std::make_pair(L"Zulu", L"R")}) {
    ASSERT_TRUE(Run(factory->GetMapCommands()->AddMap(made.first, L"M")));
    boost::shared_ptr<std::vector<LayerObject>> layers;
    ASSERT_TRUE(Run(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)));
    auto shape = NewShape(_DB_Specs_::e_Point, made.second, 1);
    shape->Layer.Set(layers->front().ID.Value);
    ASSERT_TRUE(Run(factory->GetShapeCommands()->AddShape_CurMap(shape, nullptr)));
  }
  ASSERT_TRUE(Run(factory->GetCurMapCommands()->ChooseCurMapByName(L"Site")));
  ASSERT_TRUE(Run(factory->GetMapCommands()->ReadModifiedMaps(now - 1, now + 1, &maps)));
  std::vector<std::wstring> names;
  for (const MapObject& map : *maps) names.push_back(map.Name.Value);
  EXPECT_EQ((std::vector<std::wstring>{L"Site", L"Alpha", L"Zulu"}), names);
  ShapesFilterCriteria criteria;
  criteria.objectType = _DB_Specs_::e_Point;
  boost::shared_ptr<std::vector<ShapeObject>> found;
  ASSERT_TRUE(Run(factory->GetShapeCommands()->ReadShapes(&found, criteria, false, false, false)));
  names.clear();
  for (const ShapeObject& shape : *found) names.push_back(shape.Name.Value);
  EXPECT_EQ((std::vector<std::wstring>{L"P", L"Q", L"R"}), names);
}

// Each open map deletes the system's rows and answers true, whatever its deletes answered; the
// general file's rows go as well (its foreign keys are not enforced, so the maps' rows naming the
// system do not hold it back), and its answer is not the command's.
TEST_F(DomainCommandsTest, DeletingACoordinateSystemAnswersWithTheMapsAlone) {
  ASSERT_EQ(1, Site().Int("SELECT COUNT(*) FROM CoordSystems WHERE Sys='CSG_WGS_84'"));
  ASSERT_EQ(1, General().Int("SELECT COUNT(*) FROM CoordSystems WHERE Sys='CSG_WGS_84'"));
  General().Exec("CREATE TABLE Saved AS SELECT * FROM CoordSystems WHERE Sys='CSG_WGS_84'");
  EXPECT_TRUE(Run(factory->GetCoordSysCommands()->DeleteCoordSys(L"CSG_WGS_84", L"", L"", L"")));
  EXPECT_EQ(0, General().Int("SELECT COUNT(*) FROM CoordSystems WHERE Sys='CSG_WGS_84'"));
  EXPECT_TRUE(Run(factory->GetCoordSysCommands()->DeleteCoordSys(L"CSG_NONE", L"", L"", L"")));
  // The general maps name the system again, so the files end consistent.
  General().Exec("INSERT INTO CoordSystems SELECT * FROM Saved");
  General().Exec("DROP TABLE Saved");
}

// The general file's part of a deletion answers true whatever its deletes answered: the map's
// resources and its folder decide the result.
TEST_F(DomainCommandsTest, AMapWhoseGeneralRowsResistTheDeleteIsStillReportedDeleted) {
  ASSERT_TRUE(Run(factory->GetMapCommands()->AddMap(L"Second", L"2")));
  ASSERT_TRUE(fs::exists(MapsRoot() / "Second"));
  // The new map came in current; the current map is never deleted.
  ASSERT_TRUE(Maps().ChooseCurMapByName("Site"));
  General().Exec("CREATE TRIGGER keep BEFORE DELETE ON Maps BEGIN SELECT RAISE(ABORT, 'kept'); END");
  EXPECT_TRUE(Run(factory->GetMapCommands()->DeleteMap(L"Second")));
  EXPECT_FALSE(fs::exists(MapsRoot() / "Second"));
  EXPECT_EQ(1, General().Int("SELECT COUNT(*) FROM Maps WHERE Name = 'Second'"));
}

TEST_F(DomainCommandsTest, TheLayerSetIsAMapsTenLayers_AndStylesFollowTheirLayer) {
  boost::shared_ptr<std::vector<LayerObject>> layers;
  ASSERT_TRUE(Run(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)));
  EXPECT_EQ(10u, layers->size());

  auto style = boost::make_shared<MapStyleObject>();
  style->ID.Load(layers->at(2).StyleID.Value);
  style->LineWidth.Set(7);
  ASSERT_TRUE(Run(factory->GetMapStyleCommands()->UpdateMapStyle_CurMap(style)));
  boost::shared_ptr<MapStyleObject> read;
  ASSERT_TRUE(Run(factory->GetMapStyleCommands()->ReadMapStyle_CurMap(style->ID.Value, &read)));
  EXPECT_EQ(7, read->LineWidth.Value);
  EXPECT_EQ(L"FNT_16", read->Font.Value);

  uuid systemId{};
  ASSERT_TRUE(Run(factory->GetCoordSysCommands()->GetCoordSysID_CurMap(&systemId)));
  EXPECT_EQ(::MapDomainModel::MapStructure::CoordinateSystem::DefaultWgs84Id(), systemId);
  GUID layerOfShape{};
  const uuid point = AddShape(_DB_Specs_::e_Point, L"P");
  ASSERT_TRUE(Run(factory->GetLayerCommands()->GetLayerOfShape_CurMap(ToGuid(point), &layerOfShape)));
  EXPECT_EQ(layer0, ToUuid(layerOfShape));
  EXPECT_FALSE(Run(factory->GetLayerCommands()->GetLayerOfShape_CurMap(ToGuid(point), nullptr)));

  ASSERT_TRUE(Run(factory->GetLayerCommands()->DeleteContentsOfLayers_CurMap({ToGuid(layer0)})));
  EXPECT_EQ(0, Site().Int("SELECT COUNT(*) FROM GeometryObjects"));
  EXPECT_EQ(0, General().Int("SELECT COUNT(*) FROM Objects WHERE ID = " + Hex(point)));

  // A map of other than ten layers gives no layer set.
  Site().Exec("DELETE FROM Layers WHERE LayerNum = 9");
  EXPECT_FALSE(Run(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)));
  EXPECT_FALSE(layers);
  Site().Exec("INSERT INTO Layers SELECT randomblob(16), Name, CTime, MapID, 9, LayerType, State, StyleID, CoordSysID "
              "FROM Layers WHERE LayerNum = 8");
  Site().Exec("INSERT INTO Layers SELECT randomblob(16), Name, CTime, MapID, 10, LayerType, State, StyleID, CoordSysID "
              "FROM Layers WHERE LayerNum = 8");
  EXPECT_FALSE(Run(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)));
  EXPECT_FALSE(layers);

  // Emptying layers answers done and publishes its one event also when a layer could not be emptied.
  AddShape(_DB_Specs_::e_Point, L"Q");
  Site().Exec("ALTER TABLE GeometryObjects RENAME TO Elsewhere");
  ASSERT_FALSE(Maps().DeleteContentsOfLayer(layer0));
  bool done = false;
  const auto events = EventsOf(factory->GetLayerCommands()->DeleteContentsOfLayers_CurMap({ToGuid(layer0)}), &done);
  EXPECT_TRUE(done);
  ASSERT_EQ(1u, events.size());
  EXPECT_EQ(ObjectDeleted, events[0]->GetEventType());
}

TEST_F(DomainCommandsTest, MetadataGoesIntoEveryOpenMapAndIntoMapsMadeLater) {
  ASSERT_TRUE(Run(factory->GetMapCommands()->AddMap(L"Second", L"2")));
  ASSERT_TRUE(Run(factory->GetMetaDataCommands()->SetSystemID(L"SYS-7")));
  ASSERT_TRUE(Run(factory->GetMapCommands()->AddMap(L"Third", L"3")));
  for (const char* map : {"Site", "Second", "Third"}) {
    EXPECT_EQ("SYS-7", MapsDbTest::FileLook(MapsRoot() / map / "data.db3")
                           .Text("SELECT CAST(Value AS TEXT) FROM Params WHERE Name = 'SystemID'"))
        << map;
    // One row: a map open when the value changed gets it under an owner of its own (the write by
    // name), a map made later as its own parameter (nil owner).
    const bool madeLater = std::string(map) == "Third";
    EXPECT_EQ(madeLater ? "1/1" : "0/1", MapsDbTest::FileLook(MapsRoot() / map / "data.db3")
                                             .Text("SELECT sum(ObjID = zeroblob(16)) || '/' || count(*) FROM Params "
                                                   "WHERE Name = 'SystemID'"))
        << map;
  }
  // A map already open is not made anew, nor made current, and the creation is refused as the
  // SQL store refuses it: the screens then say so rather than fill the map that stayed current.
  EXPECT_FALSE(Run(factory->GetMapCommands()->AddMap(L"Site", L"other")));
  EXPECT_EQ("Third", CurMapName(Maps()));
  EXPECT_EQ("S", MapsDbTest::FileLook(MapsRoot() / "Site" / "data.db3").Text("SELECT BriefName FROM Maps"));
}

TEST_F(DomainCommandsTest, AMapMadeLaterHoldsOneRowOfEachMetadataNameWhenTheGeneralDatabaseHasItToo) {
  ASSERT_TRUE(Run(factory->GetMetaDataCommands()->SetSystemID(L"SYS-7")));
  // The general database keeps the values the SQL side wrote there, as its own parameters.
  General().Exec("ATTACH DATABASE '" + (MapsRoot() / "Site" / "data.db3").string() +
                 "' AS site; INSERT INTO Params SELECT zeroblob(16), Name, Type, Size, Value FROM site.Params "
                 "WHERE Name = 'SystemID'; DETACH DATABASE site;");
  ASSERT_TRUE(Run(factory->GetMapCommands()->AddMap(L"Fourth", L"4")));
  MapsDbTest::FileLook fourth(MapsRoot() / "Fourth" / "data.db3");
  EXPECT_EQ("1/1", fourth.Text("SELECT sum(ObjID = zeroblob(16)) || '/' || count(*) FROM Params WHERE Name = 'SystemID'"));
  EXPECT_EQ("SYS-7", fourth.Text("SELECT CAST(Value AS TEXT) FROM Params WHERE Name = 'SystemID'"));
}

// The domain model keeps no spectrum tests: slots 1-4 answer true and leave their holders.
TEST_F(DomainCommandsTest, SpectrumSlotsAnswerTrueAndLeaveTheirHolders) {
  auto* spectrum = factory->GetSpectrumCommands();
  auto test = boost::make_shared<SpectrumTestObject>();
  const auto before = test;
  bool done = false;
  EXPECT_TRUE(EventsOf(spectrum->ReadSpectrumTest_CurMap(uuid{{1}}, &test), &done).empty());
  EXPECT_TRUE(done);
  EXPECT_EQ(before, test);
  boost::shared_ptr<SpectrumMeas> meas;
  EXPECT_TRUE(Run(spectrum->ReadSpectrumMeas_CurMap(uuid{{1}}, &meas)));
  EXPECT_FALSE(meas);
  EXPECT_TRUE(Run(spectrum->AddSpectrumMeas_CurMap(SpectrumMeas())));
  EXPECT_TRUE(EventsOf(spectrum->AddSpectrumTest_CurMap(SpectrumTestObject()), &done).empty());
  EXPECT_TRUE(done);
  EXPECT_EQ(0, Site().Int("SELECT COUNT(*) FROM GeometryObjects"));
}

TEST(DomainControllerTest, ACoordinateWithoutACurrentMapIsLeftAsItWas) {
  ::MapDomainModel::MapManagerController controller;
  ::MapDomainModel::MapStructure::Coordinate coordinate;
  EXPECT_FALSE(controller.AddCoordinate(coordinate));
  EXPECT_EQ(0.0, coordinate.GetCTime());
}

TEST_F(DomainCommandsTest, TheShapeLoadStopsWhenCancelledAndReadsKindsInOrder) {
  AddShape(_DB_Specs_::e_Point, L"B", 1);
  AddShape(_DB_Specs_::e_Point, L"A", 1);
  AddShape(_DB_Specs_::e_Parcel, L"Area");
  ShapeList lists[4];
  LoadProgress progress;
  progress.loaded = 7;  // a count left from an earlier load starts again from 0
  ASSERT_TRUE(Run(factory->GetShapeCommands()->ReadAllShapes_CurMap(&lists[0], &lists[1], &lists[2], &lists[3],
                                                                    &progress, true, true, false)));
  ASSERT_EQ(2u, lists[0].size());
  EXPECT_EQ(L"A", lists[0][0]->Name.Value);
  EXPECT_EQ(1u, lists[3].size());
  EXPECT_EQ(3, progress.loaded.load());
  progress.cancel = 1;
  lists[3].push_back(nullptr);
  EXPECT_FALSE(Run(factory->GetShapeCommands()->ReadAllShapes_CurMap(&lists[0], &lists[1], &lists[2], &lists[3],
                                                                     &progress, true, true, false)));
  EXPECT_TRUE(lists[0].empty());
  EXPECT_EQ(2u, lists[3].size());  // not reached: as the caller left it
}

TEST_F(DomainCommandsTest, CoordinatesAreInitialisedUpdatedFieldByFieldAndShortAccuracyListsThrow) {
  const uuid point = AddShape(_DB_Specs_::e_Point, L"P");
  CoordObject first, second;
  ASSERT_TRUE(Run(factory->GetCoordCommands()->InitCoord(&first)));
  ASSERT_TRUE(Run(factory->GetCoordCommands()->InitCoord(&second)));
  EXPECT_NE(first.ID.Value, second.ID.Value);
  EXPECT_NE(first.Name.Value, second.Name.Value);
  EXPECT_EQ(Assigned, first.C.GetState());
  first.GeomObjID.Set(point);
  first.R3.Set(12.5);
  ASSERT_TRUE(Run(factory->GetCoordCommands()->AddCoord_CurMap(&first)));
  CoordObject change;
  change.ID.Load(first.ID.Value);
  change.HRMS.Set(0.02);
  ASSERT_TRUE(Run(factory->GetCoordCommands()->UpdateCoord_CurMap(&change)));
  boost::shared_ptr<CoordObject> read;
  ASSERT_TRUE(Run(factory->GetCoordCommands()->ReadCoordById_CurMap(first.ID.Value, &read)));
  EXPECT_DOUBLE_EQ(0.02, read->HRMS.Value);
  EXPECT_DOUBLE_EQ(12.5, read->R3.Value);
  EXPECT_EQ(10u, read->C.Value.size());

  CoordObject shortList = second;
  shortList.GeomObjID.Set(point);
  shortList.C.Set(std::vector<double>(3, 1.0));
  EXPECT_THROW(Run(factory->GetCoordCommands()->AddCoord_CurMap(&shortList)), std::out_of_range);
  EXPECT_EQ(1, Site().Int("SELECT COUNT(*) FROM Coords"));
}

// The resource slots run the SQL store's commands, and no SQL store is installed with the setting
// off: they refuse without an event and write nothing into any map.
TEST_F(DomainCommandsTest, ResourceSlotsRefuseWithTheSettingOff_AndShapesOfOtherOpenMapsAreFound) {
  const uuid point = AddShape(_DB_Specs_::e_Point, L"P", 1);
  ResourceObject resource;
  resource.Path.Set((MapsRoot() / "Site" / "Pictures" / "p.jpg").wstring());
  resource.ObjID.Set(point);
  resource.OType.Set(_DB_Specs_::e_Picture);
  resource.StorePlace.Set(_DB_Specs_::e_FileSystem);
  bool done = true;
  EXPECT_TRUE(EventsOf(factory->GetResourceCommands()->AddResource_CurMap(resource), &done).empty());
  EXPECT_FALSE(done);
  boost::shared_ptr<ResourceObject> read;
  EXPECT_FALSE(Run(factory->GetResourceCommands()->ReadResource(ToGuid(point), &read)));
  EXPECT_EQ(0, Site().Int("SELECT COUNT(*) FROM Resources"));
  EXPECT_FALSE(Read(point)->HasPictures.Value);

  // Another map becomes current; the point and the layer of the first are still found.
  ASSERT_TRUE(Run(factory->GetMapCommands()->AddMap(L"Second", L"2")));
  EXPECT_EQ("Second", CurMapName(Maps()));
  ASSERT_TRUE(Read(point));
  boost::shared_ptr<LayerObject> layer;
  ASSERT_TRUE(Run(factory->GetLayerCommands()->ReadLayer(ToGuid(layer0), &layer)));
  EXPECT_EQ(0, layer->LayerNum.Value);
  // The domain model does not carry the layer type over.
  EXPECT_EQ(Empty, layer->LayerType.GetState());
  boost::shared_ptr<MapObject> holder;
  ASSERT_TRUE(Run(factory->GetCurMapCommands()->ReadMap_byObjID(ToGuid(point), &holder)));
  EXPECT_EQ(L"Site", holder->Name.Value);

  // Writes by identifier reach the map that holds the shape, not the current one.
  auto renamed = Read(point);
  ASSERT_TRUE(renamed);
  renamed->Name.Set(L"Moved");
  renamed->Coords.Set({});
  ASSERT_TRUE(Run(factory->GetShapeCommands()->UpdateShape(renamed, true, false, false)));
  EXPECT_EQ(1, Site().Int("SELECT COUNT(*) FROM GeometryObjects WHERE Name='Moved'"));
  EXPECT_EQ(0, Site().Int("SELECT COUNT(*) FROM Coords"));
  EXPECT_EQ(0, MapsDbTest::FileLook(MapsRoot() / "Second" / "data.db3").Int("SELECT COUNT(*) FROM GeometryObjects"));
  ASSERT_TRUE(Run(factory->GetShapeCommands()->DeleteShape(point)));
  EXPECT_FALSE(Read(point));
  EXPECT_EQ(0, Site().Int("SELECT COUNT(*) FROM GeometryObjects"));
}

}  // namespace
