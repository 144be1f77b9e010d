// Files of every older schema version, built here with data in them, opened and upgraded.
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "MapDatabase/Stores/GeneralMapsDb.h"
#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/MapDb.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "TestSupport.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace MapsDbTest {
namespace {

using namespace MapsDb;
namespace fs = std::filesystem;

// --- older per-map layouts, as far as they differ from the current one ------------------------

const char* const kStylesWithoutFlags =
    "CREATE TABLE [Styles]([ID] BLOB(16) NOT NULL,[Name] NVARCHAR(32) NOT NULL,[Font] NVARCHAR(32) NOT "
    "NULL,[Line] "
    "NVARCHAR(32) NOT NULL,[Color] INT NOT NULL,CONSTRAINT [pk_Styles] PRIMARY KEY([ID] ASC))";
// Nine columns, against seventeen in the current layout. The three resource counters, CodeID and
// the four trailing nullable columns are absent; the counters of this layout live in
// ResourcesCount.
const char* const kGeometryObjectsWithoutCounters =
    "CREATE TABLE GeometryObjects([ID] BLOB(16) NOT NULL PRIMARY KEY,[Name] NVARCHAR(32) NOT NULL,[CTime] "
    "REAL NOT "
    "NULL,[OType] INT NOT NULL,[Layer] BLOB(16) NOT NULL,[GeodeticType] BLOB(16) NULL,[Sign] INT NOT "
    "NULL,[Length] "
    "REAL NOT NULL,[Area] REAL NOT NULL,CONSTRAINT [fk_GeometryObjects_Layers] FOREIGN KEY ([Layer]) "
    "REFERENCES "
    "[Layers]([ID]) ON DELETE CASCADE)";
// There is no key and no reference to GeometryObjects, so a shape may have no row here. The
// upgrade has to cope with that.
const char* const kResourcesCount =
    "CREATE TABLE ResourcesCount([ObjID] BLOB(16) NOT NULL,[RawCount] INT NOT NULL,[MediaCount] INT NOT "
    "NULL,[PicturesCount] INT NOT NULL)";
// Holds no measured values; those are in CoordsData. The link to the base coordinate is called
// BaseCoordID here and BaseCoordsID after the upgrade.
const char* const kCoordsFirst =
    "CREATE TABLE [Coords]([ID] BLOB(16) NOT NULL PRIMARY KEY,[Name] NVARCHAR(32) NULL,[CTime] REAL NOT "
    "NULL,[GeomObjID] BLOB(16) NOT NULL,[BaseCoordID] BLOB(16) NULL,[AntID] NVARCHAR NOT NULL,[CoordsType] "
    "INT NOT "
    "NULL,CONSTRAINT [fk_Coords_Objects] FOREIGN KEY ([GeomObjID]) REFERENCES [GeometryObjects]([ID]) ON "
    "DELETE "
    "CASCADE,CONSTRAINT [fk_Coords_Base_Coords] FOREIGN KEY ([BaseCoordID]) REFERENCES [Coords]([ID]) ON "
    "DELETE "
    "RESTRICT)";
// The key pairs coordinate and coordinate system, so one coordinate may have several data rows,
// told apart by Default. The current layout keeps the values in Coords itself, with room for a
// single set.
const char* const kCoordsDataFirst =
    "CREATE TABLE CoordsData([CoordsID] BLOB(16) NOT NULL,[CoordSysID] BLOB(16) NULL,[Role] INT NOT "
    "NULL,[DataType] "
    "INT NOT NULL,[R1] REAL NOT NULL,[R2] REAL NOT NULL,[R3] REAL NOT NULL,[ErrorType] INT NOT NULL,[C1] "
    "REAL NOT "
    "NULL,[C2] REAL NOT NULL,[C3] REAL NOT NULL,[C4] REAL NOT NULL,[C5] REAL NOT NULL,[C6] REAL NOT "
    "NULL,[Default] "
    "INT NOT NULL,CONSTRAINT [pk_CoordsData] PRIMARY KEY ([CoordsID],[CoordSysID]),CONSTRAINT "
    "[fk_CoordsData_Coords] FOREIGN KEY ([CoordsID]) REFERENCES [Coords]([ID]) ON DELETE CASCADE)";
// CoordsNum stands before BaseCoordID, and the antenna heights before CoordsType. The inserts
// below name no columns, so their values must follow exactly this order.
const char* const kCoordsMiddle =
    "CREATE TABLE [Coords]([ID] BLOB(16) NOT NULL PRIMARY KEY,[Name] NVARCHAR(32) NULL,[CTime] REAL NOT "
    "NULL,[GeomObjID] BLOB(16) NOT NULL,[CoordsNum] INT NOT NULL, [BaseCoordID] BLOB(16) NULL,[AntID] "
    "NVARCHAR NOT "
    "NULL,[AntHeight] REAL NOT NULL,[AntHeightMode] INT NOT NULL,[CoordsType] INT NOT NULL,CONSTRAINT "
    "[fk_Coords_Objects] FOREIGN KEY ([GeomObjID]) REFERENCES [GeometryObjects]([ID]) ON DELETE "
    "CASCADE,CONSTRAINT "
    "[fk_Coords_Base_Coords] FOREIGN KEY ([BaseCoordID]) REFERENCES [Coords]([ID]) ON DELETE RESTRICT)";
// The two RMS columns come after Default, at the very end. The current Coords has them before the
// satellite counts, so a merge that copied by position would mix up the values.
std::string CoordsDataMiddle(bool withRms) {
  return std::string(
             "CREATE TABLE CoordsData([CoordsID] BLOB(16) NOT NULL,[CoordSysID] BLOB(16) NULL,[Role] INT NOT "
             "NULL,[DataType] INT NOT NULL,[R1] REAL NOT NULL,[R2] REAL NOT NULL,[R3] REAL NOT "
             "NULL,[ErrorType] INT "
             "NOT NULL,[C1] REAL,[C2] REAL,[C3] REAL,[C4] REAL,[C5] REAL,[C6] REAL,[C7] REAL,[C8] REAL,[C9] "
             "REAL,[C10] REAL,[HDOP] REAL,[VDOP] REAL,[TDOP] REAL,[GPSSats] INT,[GLOSats] INT,[Epochs] "
             "INT,[Default] INT NOT NULL") +
         (withRms ? ",[HRMS] REAL,[VRMS] REAL" : "") +
         ",CONSTRAINT [pk_CoordsData] PRIMARY KEY ([CoordsID],[CoordSysID]),CONSTRAINT "
         "[fk_CoordsData_Coords] "
         "FOREIGN KEY ([CoordsID]) REFERENCES [Coords]([ID]) ON DELETE CASCADE)";
}

// Blob literals ready to paste into SQL. The WGS84 bytes must equal those the stores use: a
// general file of version 101208 has no coordinate system row, and the test expects the upgrade to
// fill in this very ID.
const std::string kWgs = "X'9C61CD097B400E4EB02E195FC33C803D'";
const std::string kItrf = "X'B30917037B9F436F9FEFDED2CF2512E4'";

// A per-map file at the given version with a map, a layer, two shapes (P1 with two pictures and
// one raw file, member of set P2), three coordinates (C2 based on C1; C1 with a default and a
// second data row; C3 without data) and one attribute.
void BuildOldMapFile(const fs::path& folder, const std::string& v) {
  fs::create_directories(folder);
  sqlite3* db = nullptr;
  ASSERT_EQ(SQLITE_OK, sqlite3_open((folder / "data.db").c_str(), &db));
  // ASSERT_EQ leaves the lambda alone, not the builder. After a failed statement the later ones
  // still run, so the first reported failure is the one to look at.
  auto exec = [&](const std::string& sql) {
    char* error = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error)) << error << "\n" << sql;
  };
  // Versions are six digits each, so comparing them as text orders them like numbers. 110118 and
  // 110328 get the first Coords layout, 110527 and 110603 the middle one. 120521 has the current
  // Coords but old GeometryObjects, and 120522 differs in Styles alone.
  const bool oldStyles = v < "121107";
  const bool oldGeometry = v < "120522";
  const bool oldCoords = v < "120521";
  const bool firstCoords = v < "110527";
  const auto& current = MapCreationStatements();
  // Starts from the current creation list and swaps single statements by position: 1 is Styles, 10
  // GeometryObjects, 16 Coords. Inserting a statement earlier in that list shifts these numbers,
  // and they must be moved along. The other statements run unchanged, so the old file also gets
  // the current indices.
  for (std::size_t i = 0; i < current.size(); ++i) {
    std::string sql = current[i];
    if (i == 1 && oldStyles) sql = kStylesWithoutFlags;
    if (i == 10 && oldGeometry) sql = kGeometryObjectsWithoutCounters;
    if (i == 16 && oldCoords) sql = firstCoords ? kCoordsFirst : kCoordsMiddle;
    exec(sql);
  }
  // These tables are not in the current creation list and have to be made separately.
  if (oldGeometry) exec(kResourcesCount);
  if (oldCoords) exec(firstCoords ? std::string(kCoordsDataFirst) : CoordsDataMiddle(v >= "110603"));

  exec("INSERT INTO Params VALUES (zeroblob(16),'DBVersion',2,7,'" + v + "')");
  exec("INSERT INTO CoordSystems VALUES (" + kWgs + ",'WGS84','CSG_WGS_84','','','',1,0,'')");
  exec("INSERT INTO CoordSystems VALUES (" + kItrf + ",'ITRF2005','CSE_ITRF2005','','','',2,0,'')");
  // Short blobs serve as IDs, since SQLite does not enforce the 16 in BLOB(16). They are not
  // padded either: X'B1' matches just X'B1', so queries must use the same short form.
  exec("INSERT INTO Maps VALUES (X'01','Old',1,2,'O',1,1," + kWgs + ",0,0,0)");
  exec(oldStyles ? "INSERT INTO Styles VALUES (X'51','s','FNT_16',';1',-16776961)"
                 : "INSERT INTO Styles VALUES (X'51','s','FNT_16',';1',-16776961,7)");
  exec("INSERT INTO Layers VALUES (X'A1','L',1,X'01',0,1,1,X'51'," + kWgs + ")");
  const std::string tail = ",-1,NULL,NULL,NULL,NULL";
  exec("INSERT INTO GeometryObjects VALUES (X'B1','P1',1,1,X'A1',NULL,0,0,0" +
       (oldGeometry ? "" : ",1,0,2" + tail) + ")");
  exec("INSERT INTO GeometryObjects VALUES (X'B2','P2',1,6,X'A1',NULL,0,0,0" +
       (oldGeometry ? "" : ",0,0,0" + tail) + ")");
  exec("INSERT INTO ObjectSets VALUES (X'B2',6,X'B1',1,0,1)");
  exec("INSERT INTO GeomObjectInfo VALUES (X'B1','colour','red')");
  exec("INSERT INTO Resources VALUES (X'E1','pic1',9,1,X'B1',3,0,'a.jpg')");
  exec("INSERT INTO Resources VALUES (X'E2','pic2',9,1,X'B1',3,0,'b.jpg')");
  exec("INSERT INTO Resources VALUES (X'E3','raw',8,1,X'B1',3,0,'c.bwx')");
  // Counters the old program kept as presence flags, and none at all for P2.
  if (oldGeometry && v != "110118") exec("INSERT INTO ResourcesCount VALUES (X'B1',1,0,1)");
  if (firstCoords) {
    exec("INSERT INTO Coords VALUES (X'C1','c1',1,X'B1',NULL,'ant',1)");
    exec("INSERT INTO Coords VALUES (X'C2','c2',2,X'B1',X'C1','ant',1)");
    exec("INSERT INTO Coords VALUES (X'C3','c3',3,X'B2',NULL,'ant',1)");
    // The row that is not the default goes in first and holds 9 in all three values. A merge that
    // took the first inserted row instead of the default one would show up as 9|9|9 in the test.
    exec("INSERT INTO CoordsData VALUES (X'C1'," + kItrf + ",0,1,9,9,9,0,0,0,0,0,0,0,0)");
    exec("INSERT INTO CoordsData VALUES (X'C1'," + kWgs + ",0,1,50.5,7.25,100,1,1,2,3,4,5,6,1)");
    exec("INSERT INTO CoordsData VALUES (X'C2'," + kWgs + ",0,1,51,8,101,0,0,0,0,0,0,0,1)");
  } else if (oldCoords) {
    exec("INSERT INTO Coords VALUES (X'C1','c1',1,X'B1',0,NULL,'ant',1.5,1,1)");
    exec("INSERT INTO Coords VALUES (X'C2','c2',2,X'B1',1,X'C1','ant',1.5,1,1)");
    exec("INSERT INTO Coords VALUES (X'C3','c3',3,X'B2',0,NULL,'ant',1.5,1,1)");
    // Must match the withRms choice above: 110527 has no such columns, and two extra values would
    // make the insert fail.
    const std::string rms = v >= "110603" ? ",0.5,0.25" : "";
    exec("INSERT INTO CoordsData VALUES (X'C1'," + kItrf + ",0,1,9,9,9,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0" +
         rms + ")");
    exec("INSERT INTO CoordsData VALUES (X'C1'," + kWgs +
         ",0,1,50.5,7.25,100,1,1,2,3,4,5,6,7,8,9,10,1,2,3,9,4,60,1" + rms + ")");
    exec("INSERT INTO CoordsData VALUES (X'C2'," + kWgs +
         ",0,1,51,8,101,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1" + rms + ")");
  } else {
    // In the current layout the values are part of the Coords row. C1 and C2 share this ending, so
    // here both hold 50.5, 7.25 and 100. The RMS values 0.5 and 0.25 precede the counts 9, 4 and
    // 60.
    const std::string tail =
        ",1.5,1,1," + kWgs + ",1,50.5,7.25,100,1,1,2,3,4,5,6,7,8,9,10,1,2,3,0.5,0.25,9,4,60,NULL)";
    exec("INSERT INTO Coords VALUES (X'C1','c1',1,X'B1',0,NULL,NULL,'ant'" + tail);
    exec("INSERT INTO Coords VALUES (X'C2','c2',2,X'B1',1,X'C1',NULL,'ant'" + tail);
    // A coordinate without data has a NULL coordinate system and zeros in the current layout.
    exec(
        "INSERT INTO Coords VALUES "
        "(X'C3','c3',3,X'B2',0,NULL,NULL,'ant',1.5,1,1,NULL,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
        "0,0,0,0,0,0,0,0,0,NULL)");
  }
  // The tests open the file through other connections next, so this one must be gone first.
  sqlite3_close(db);
}

// Comparing raw bytes also catches changes that no query would show, such as the change counter in
// the SQLite file header. A file that cannot be opened gives an empty string.
std::string FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class MapUpgrade : public ::testing::TestWithParam<std::string> {};

// Opening the map is what runs the upgrade. The test then writes through the upgraded map, closes
// it and checks the file over a separate connection, so nothing is judged from the map's own
// state.
TEST_P(MapUpgrade, ReachesTheCurrentVersionWithEveryRow) {
  const std::string version = GetParam();
  TempFolder temp;
  BuildOldMapFile(temp.Path() / "Old", version);
  MapDb map;
  map.SetFolder(temp.Wide("Old"));
  {
    TestSupport::LogCapture log(Util::LogMapsDatabase);
    ASSERT_EQ(Result::Ok, map.Open()) << sqlite3_errmsg(map.Connection());
    EXPECT_EQ(L"", log.Text());
  }
  // SQLite sets foreign key enforcement per connection, so the one that ran the upgrade must end
  // with it on.
  EXPECT_EQ(Result::ForeignKeysOn, map.GetForeignKeys());
  // The upgraded map takes new data.
  const std::uint8_t shape[16] = {0xB3};
  // The ID is B3 followed by fifteen zero bytes. The insert gives seventeen values without column
  // names, so it fails unless the table has exactly the current number of columns. Layer X'A1'
  // comes from the old data.
  ASSERT_EQ(Result::Ok,
            map.ExecuteSql("INSERT INTO GeometryObjects VALUES (" + BlobLiteral(Guid::FromBlob(shape, 16)) +
                           ",'P3',1,1,X'A1',NULL,0,0,0,0,0,0,-1,NULL,NULL,NULL,NULL)"));
  std::vector<MapsDbCoordRecord> more(2);
  EXPECT_EQ(Result::Ok, map.AddCoordinates(more, Guid::FromBlob(shape, 16), true));
  ASSERT_EQ(Result::Ok, map.Close());

  FileLook look(temp.Path() / "Old" / "data.db");
  EXPECT_TRUE(look.Consistent());
  EXPECT_EQ("121107", look.Text("SELECT Value FROM Params WHERE Name='DBVersion'"));
  // P1 and P2 from the old file plus the P3 just added.
  EXPECT_EQ(3, look.Int("SELECT COUNT(*) FROM GeometryObjects WHERE CodeID=-1"));
  // The old counter row says 1 picture, and at 110118 there is no counter row at all. The 2
  // therefore has to come from counting the Resources rows; at 120522 it was already stored.
  EXPECT_EQ("1|2|0",
            look.Text("SELECT RawCount||'|'||PicturesCount||'|'||MediaCount FROM GeometryObjects WHERE "
                      "ID=X'B1'"));
  // P2 had no counter row, and its counters must become 0, not NULL. Joining a NULL with || gives
  // NULL, which Text returns as "", so the comparison would fail.
  EXPECT_EQ("0|0|0",
            look.Text("SELECT RawCount||'|'||PicturesCount||'|'||MediaCount FROM GeometryObjects WHERE "
                      "ID=X'B2'"));
  // C1 to C3 plus the two added above. C3 has no data row in the older layouts, so a merge that
  // kept just coordinates with data would lose it.
  EXPECT_EQ(5, look.Int("SELECT COUNT(*) FROM Coords"));
  EXPECT_EQ(1, look.Int("SELECT COUNT(*) FROM Coords WHERE ID=X'C2' AND BaseCoordsID=X'C1'"));
  // The values of the default data row. SQLite writes a REAL as 100.0 when it turns it into text.
  EXPECT_EQ("50.5|7.25|100.0", look.Text("SELECT R1||'|'||R2||'|'||R3 FROM Coords WHERE ID=X'C1'"));
  EXPECT_EQ(1, look.Int("SELECT COUNT(*) FROM Coords WHERE ID=X'C1' AND CoordSysID=" + kWgs));
  EXPECT_EQ(1, look.Int("SELECT COUNT(*) FROM ObjectSets"));
  EXPECT_EQ(1, look.Int("SELECT COUNT(*) FROM GeomObjectInfo"));
  EXPECT_EQ(3, look.Int("SELECT COUNT(*) FROM Resources"));
  // Older Styles rows have no flags, so 65535 is what the upgrade itself must supply.
  EXPECT_EQ(version < "121107" ? 65535 : 7, look.Int("SELECT Flags FROM Styles"));
  for (const char* gone :
       {"ResourcesCount", "CoordsData", "CoordsTemp", "CoordsDataTemp", "GeometryObjectsTemp"}) {
    EXPECT_EQ(0, look.Int(std::string("SELECT COUNT(*) FROM sqlite_master WHERE name='") + gone + "'"))
        << gone;
  }
  // Rebuilt tables come without the indices of the creation list, and none is made afterwards.
  auto has = [&](const char* index) {
    return look.Int(std::string("SELECT COUNT(*) FROM sqlite_master WHERE name='") + index + "'") == 1;
  };
  // At 120521 Coords is already current and keeps its index, while GeometryObjects is still
  // rebuilt and loses both of its own. At 120522 neither is rebuilt.
  EXPECT_EQ(version >= "120521", has("ind_Coords_ObjID_CTime"));
  EXPECT_EQ(version >= "120522", has("ind_GeometryObjects_OType"));
  EXPECT_EQ(version >= "120522", has("ind_GeometryObjects_Name"));
  EXPECT_TRUE(has("ind_Resources_OType"));
  if (version < "120521") {
    // The second data row of C1 could not become part of Coords; it is kept, not lost.
    EXPECT_EQ(1, look.Int("SELECT COUNT(*) FROM CoordsDataUnmerged WHERE CoordSysID=" + kItrf));
  }
}

// Each layout branch of BuildOldMapFile is reached by at least one of these. A new schema version
// needs its predecessor added here and its differences added there.
INSTANTIATE_TEST_SUITE_P(EveryOlderVersion, MapUpgrade,
                         ::testing::Values("110118", "110328", "110527", "110603", "120521", "120522"));

TEST(MapUpgradeFailure, LeavesTheFileAsItWas) {
  TempFolder temp;
  BuildOldMapFile(temp.Path() / "Old", "110603");
  // A shape on a layer that does not exist: the finished upgrade would not pass the key check.
  {
    // The insert succeeds because SQLite leaves foreign keys off on a new connection by default.
    // The temporary FileLook closes at the end of the statement, before the bytes are read.
    FileLook(temp.Path() / "Old" / "data.db")
        .Exec("INSERT INTO GeometryObjects VALUES (X'B9','x',1,1,X'AA',NULL,0,0,0)");
  }
  const std::string before = FileBytes(temp.Path() / "Old" / "data.db");
  MapDb map;
  map.SetFolder(temp.Wide("Old"));
  EXPECT_EQ(Result::SqliteFailed, map.Open());
  // Closing after the failed Open comes before the comparison, so the file is read in its final
  // state.
  map.Close();
  EXPECT_EQ(before, FileBytes(temp.Path() / "Old" / "data.db"));
}

TEST(MapUpgradeFailure, KeepsTheStepsThatCommitted) {
  TempFolder temp;
  BuildOldMapFile(temp.Path() / "Old", "120521");
  // The last step cannot write its version; the one before it has already committed.
  {
    FileLook file(temp.Path() / "Old" / "data.db");
    for (const char* when : {"INSERT", "UPDATE"}) {
      // The version could be written by an insert or an update, so both are refused. The WHEN
      // condition lets 120522 through, so the first step commits and the second fails.
      file.Exec(std::string("CREATE TRIGGER refuse_") + when + " BEFORE " + when +
                " ON Params WHEN NEW.Value='121107' BEGIN SELECT RAISE(ABORT,'refused'); END");
    }
  }
  MapDb map;
  map.SetFolder(temp.Wide("Old"));
  {
    // A failed step is answered by its result alone.
    TestSupport::LogCapture log(Util::LogMapsDatabase);
    EXPECT_EQ(Result::SqliteFailed, map.Open());
    EXPECT_EQ(L"", log.Text());
  }
  map.Close();
  FileLook look(temp.Path() / "Old" / "data.db");
  EXPECT_EQ("120522", look.Text("SELECT Value FROM Params WHERE Name='DBVersion'"));
  // The committed step has removed its old and temporary tables.
  EXPECT_EQ(0, look.Int("SELECT COUNT(*) FROM sqlite_master WHERE name IN ('ResourcesCount','GeometryObjectsTemp')"));
  // The failed step must leave no half of its work: no Flags column without the matching version.
  EXPECT_EQ(0, look.Int("SELECT COUNT(*) FROM pragma_table_info('Styles') WHERE name='Flags'"));
  // Nothing is written beside the map's file.
  std::size_t files = 0;
  // A leftover journal or backup copy would raise the count above the single data.db.
  for (const auto& entry : fs::directory_iterator(temp.Path() / "Old")) files += entry.is_regular_file() ? 1 : 0;
  EXPECT_EQ(1u, files);
}

// The last step adds the column as it is told to: a file of its from-version that has the column
// already fails it and stays at that version.
TEST(MapUpgradeFailure, AStyleFlagsColumnAlreadyThereFailsTheLastStep) {
  TempFolder temp;
  BuildOldMapFile(temp.Path() / "Old", "120522");
  // SQLite accepts a new NOT NULL column only with a default that is not NULL.
  FileLook(temp.Path() / "Old" / "data.db").Exec("ALTER TABLE Styles ADD COLUMN [Flags] INT NOT NULL DEFAULT 7");
  MapDb map;
  map.SetFolder(temp.Wide("Old"));
  EXPECT_EQ(Result::SqliteFailed, map.Open());
  map.Close();
  EXPECT_EQ("120522",
            FileLook(temp.Path() / "Old" / "data.db").Text("SELECT Value FROM Params WHERE Name='DBVersion'"));
}

// A file already at the current version is no from-version of any step.
TEST(MapUpgradeFailure, AFileOfTheCurrentVersionHasNoStep) {
  TempFolder temp;
  MapDb map;
  ASSERT_EQ(Result::Ok, map.SetFolder(temp.Wide("m")));
  ASSERT_EQ(Result::Ok, map.Create());
  // Upgrade is called directly here, on a map that Create left at the current version.
  EXPECT_EQ(Result::NotSupported, map.Upgrade());
  GeneralMapsDb general;
  ASSERT_EQ(Result::Ok, general.SetFolder(temp.Wide()));
  ASSERT_EQ(Result::Ok, general.Create());
  EXPECT_EQ(Result::NotSupported, general.Upgrade());
}

TEST(MapUpgradeFailure, UnknownVersionIsNotTouched) {
  TempFolder temp;
  BuildOldMapFile(temp.Path() / "Old", "110603");
  {
    FileLook(temp.Path() / "Old" / "data.db")
        .Exec("UPDATE Params SET Value='110400' WHERE Name='DBVersion'");
  }
  const std::string before = FileBytes(temp.Path() / "Old" / "data.db");
  MapDb map;
  map.SetFolder(temp.Wide("Old"));
  // NotSupported, unlike the SqliteFailed of a step that was tried and failed.
  EXPECT_EQ(Result::NotSupported, map.Open());
  map.Close();
  EXPECT_EQ(before, FileBytes(temp.Path() / "Old" / "data.db"));
}

// --- the general file ----------------------------------------------------------------------------

void BuildOldGeneralFile(const fs::path& folder, const std::string& v) {
  sqlite3* db = nullptr;
  // Unlike BuildOldMapFile this creates no folder, so the caller must pass an existing one.
  ASSERT_EQ(SQLITE_OK, sqlite3_open((folder / "GenMapsData.db3").c_str(), &db));
  auto exec = [&](const std::string& sql) {
    char* error = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error)) << error << "\n" << sql;
  };
  const auto& current = GeneralCreationStatements();
  exec(current[0]);
  exec(current[1]);
  exec(current[2]);
  // 101208 has Maps with five columns and no coordinate system row. Later versions already use the
  // current Maps, statement 3 of the list, which needs the WGS84 row for its references.
  if (v == "101208") {
    exec(
        "CREATE TABLE [Maps]([ID] BLOB(16) NOT NULL PRIMARY KEY,[Name] NVARCHAR NOT NULL,[CTime] REAL NOT "
        "NULL,[ATime] REAL NOT NULL,[BriefName] NVARCHAR NULL)");
    exec("INSERT INTO Maps VALUES (X'01','North',1,2,'N')");
    exec("INSERT INTO Maps VALUES (X'02','South',3,4,NULL)");
  } else {
    exec(current[3]);
    exec("INSERT INTO CoordSystems VALUES (" + kWgs + ",'WGS84','CSG_WGS_84','','','',1,0,'')");
    exec("INSERT INTO Maps VALUES (X'01','North',1,2,'N',1,1," + kWgs + ",0,0,0)");
    exec("INSERT INTO Maps VALUES (X'02','South',3,4,NULL,1,0," + kWgs + ",0,0,0)");
  }
  // The column is GeodesicType up to 101214 and GeodeticType at 110314, so the upgrade meets both
  // spellings.
  const char* typeColumn = v == "110314" ? "GeodeticType" : "GeodesicType";
  exec(std::string(
           "CREATE TABLE [Objects]([ID] BLOB(16) NOT NULL PRIMARY KEY,[MapID] BLOB(16) NOT NULL,[Name] "
           "NVARCHAR(32) NOT NULL,[Type] BLOB(16) NOT NULL,OType INT NOT NULL,[CTime] REAL NOT NULL,") +
       typeColumn +
       " BLOB(16) NULL,CONSTRAINT fk_Objects_MapID FOREIGN KEY ([MapID]) REFERENCES [Maps]([ID]) ON DELETE "
       "CASCADE)");
  // Two objects on North and one on South, so the test can tell lost rows from rows moved to
  // another map.
  exec("INSERT INTO Objects VALUES (X'B1',X'01','p1',X'00',1,5,NULL)");
  exec("INSERT INTO Objects VALUES (X'B2',X'01','p2',X'00',1,6,NULL)");
  exec("INSERT INTO Objects VALUES (X'B3',X'02','p3',X'00',4,7,NULL)");
  exec("INSERT INTO Params VALUES (zeroblob(16),'DBVersion',2,7,'" + v + "')");
  sqlite3_close(db);
}

class GeneralUpgrade : public ::testing::TestWithParam<std::string> {};

TEST_P(GeneralUpgrade, KeepsMapsAndTheirObjectIndex) {
  TempFolder temp;
  BuildOldGeneralFile(temp.Path(), GetParam());
  GeneralMapsDb general;
  general.SetFolder(temp.Wide());
  ASSERT_EQ(Result::Ok, general.Open()) << sqlite3_errmsg(general.Connection());
  general.Close();

  FileLook look(temp.Path() / "GenMapsData.db3");
  EXPECT_TRUE(look.Consistent());
  EXPECT_EQ("120517", look.Text("SELECT Value FROM Params WHERE Name='DBVersion'"));
  // Maps of 101208 have none of these three columns, so there the upgrade must supply the values.
  // In later files they are stored and must survive.
  EXPECT_EQ(2, look.Int("SELECT COUNT(*) FROM Maps WHERE MapType=1 AND Scale=0 AND CoordSysID=" + kWgs));
  // Rebuilding Maps must not cascade into the object index.
  EXPECT_EQ(3, look.Int("SELECT COUNT(*) FROM Objects WHERE Data IS NULL"));
  EXPECT_EQ(2, look.Int("SELECT COUNT(*) FROM Objects WHERE MapID=X'01'"));
  EXPECT_EQ(0, look.Int("SELECT COUNT(*) FROM sqlite_master WHERE name='ObjectsTemp'"));
  // Only the first step keeps its copy: the former Maps rows stay beside the rebuilt table.
  const bool fromFirstStep = GetParam() == "101208";
  EXPECT_EQ(fromFirstStep ? 1 : 0, look.Int("SELECT COUNT(*) FROM sqlite_master WHERE name='MapsTemp'"));
  if (fromFirstStep) {
    EXPECT_EQ(2, look.Int("SELECT COUNT(*) FROM MapsTemp"));
  }
  // For 101208 the upgrade must add this row; for the later versions it must not add a second one.
  EXPECT_EQ(1, look.Int("SELECT COUNT(*) FROM CoordSystems WHERE Sys='CSG_WGS_84'"));
  if (GetParam() == "101208") {
    // The former table had no Current column, so both maps must come out as not current.
    EXPECT_EQ(2, look.Int("SELECT COUNT(*) FROM Maps WHERE Current=0"));
    // The rebuilt Maps comes without its index.
    EXPECT_EQ(0, look.Int("SELECT COUNT(*) FROM sqlite_master WHERE name='ind_Maps_Name'"));
  }
}

// One value for each variant that BuildOldGeneralFile distinguishes: old Maps, the earlier column
// name, and the later column name.
INSTANTIATE_TEST_SUITE_P(EveryOlderVersion, GeneralUpgrade, ::testing::Values("101208", "101214", "110314"));

}  // namespace
}  // namespace MapsDbTest
