// New files of both kinds: their exact layout, their default rows and the keys that hold them.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>

#include "MapDatabase/Stores/GeneralMapsDb.h"
#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/MapDb.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "TestSupport.h"

namespace MapsDbTest {
namespace {

using namespace MapsDb;

std::vector<std::string> StoredSchema(FileLook& look) {
  return look.Column("SELECT sql FROM sqlite_master WHERE sql IS NOT NULL ORDER BY rowid");
}

TEST(Schema, NewMapFileHoldsExactlyTheCreationListAndDefaultRows) {
  TempFolder temp;
  MapDb map;
  ASSERT_EQ(Result::Ok, map.SetFolder(temp.Wide("Field 7")));
  ASSERT_EQ(Result::Ok, map.Create());
  ASSERT_EQ(Result::Ok, map.Close());

  FileLook look(temp.Path() / "Field 7" / "data.db");
  const auto& statements = MapCreationStatements();
  EXPECT_EQ(std::vector<std::string>(statements.begin(), statements.end()), StoredSchema(look));
  EXPECT_EQ(25u, statements.size());
  EXPECT_EQ(15, look.Int("SELECT COUNT(*) FROM sqlite_master WHERE type='table'"));
  EXPECT_EQ(10, look.Int("SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND sql IS NOT NULL"));

  EXPECT_EQ("121107",
            look.Text("SELECT Value FROM Params WHERE Name='DBVersion' AND ObjID=zeroblob(16) AND Type=2"));
  EXPECT_EQ(16909060, look.Int("SELECT Value FROM Params WHERE Name='Int0x04030201' AND Type=1"));
  EXPECT_EQ(20, look.Int("SELECT COUNT(*) FROM GeodeticTypes WHERE StyleID IS NULL"));
  EXPECT_EQ("Stake",
            look.Text("SELECT Name FROM GeodeticTypes WHERE ID=X'5F02217308FE430CB023560BD3DE77CE'"));
  EXPECT_EQ("WGS84",
            look.Text("SELECT Name FROM CoordSystems WHERE ID=X'9C61CD097B400E4EB02E195FC33C803D' AND "
                      "Sys='CSG_WGS_84' AND CoordSysType=1"));
  EXPECT_EQ(1, look.Int("SELECT COUNT(*) FROM CoordSystems"));
  EXPECT_EQ("Field 7", look.Text("SELECT Name FROM Maps WHERE MapType=1 AND Current=1 AND "
                                 "CoordSysID=X'9C61CD097B400E4EB02E195FC33C803D'"));
  for (const char* sub : {"Raw Data", "Pictures", "Media", "Default"}) {
    EXPECT_TRUE(std::filesystem::is_directory(temp.Path() / "Field 7" / sub)) << sub;
  }
  EXPECT_TRUE(look.Consistent());
}

TEST(Schema, NewGeneralFileHoldsItsTablesVersionAndWgs84) {
  TempFolder temp;
  GeneralMapsDb general;
  ASSERT_EQ(Result::Ok, general.SetFolder(temp.Wide()));
  ASSERT_EQ(Result::Ok, general.Create());
  ASSERT_EQ(Result::Ok, general.Close());

  FileLook look(temp.Path() / "GenMapsData.db3");
  const auto& statements = GeneralCreationStatements();
  EXPECT_EQ(std::vector<std::string>(statements.begin(), statements.end()), StoredSchema(look));
  EXPECT_EQ("120517", look.Text("SELECT Value FROM Params WHERE Name='DBVersion'"));
  EXPECT_EQ(1, look.Int("SELECT COUNT(*) FROM CoordSystems WHERE Sys='CSG_WGS_84'"));
  EXPECT_EQ(0, look.Int("SELECT COUNT(*) FROM sqlite_master WHERE name='GeometryObjects'"));
  EXPECT_TRUE(std::filesystem::is_directory(temp.Path() / "$Pictures"));
}

TEST(Schema, KeysOfTheMapFileCascadeAndRestrict) {
  TempFolder temp;
  MapDb map;
  map.SetFolder(temp.Wide("m"));
  ASSERT_EQ(Result::Ok, map.Create());
  const std::string wgs = BlobLiteral(Wgs84GeodeticId());
  const std::string mapId = BlobLiteral(map.MapId());
  // Unique geodetic type names ignore case.
  EXPECT_NE(Result::Ok,
            map.ExecuteSql(
                "INSERT INTO GeodeticTypes VALUES (X'00000000000000000000000000000001','MISC.',0,NULL)"));
  ASSERT_EQ(Result::Ok, map.ExecuteSql("INSERT INTO Styles VALUES (X'11',\'s\','f','l',0,0)"));
  ASSERT_EQ(Result::Ok,
            map.ExecuteSql("INSERT INTO Layers VALUES (X'A1','L',0," + mapId + ",1,1,1,NULL," + wgs + ")"));
  ASSERT_EQ(Result::Ok, map.ExecuteSql("INSERT INTO GeometryObjects VALUES "
                                       "(X'B1','p',0,1,X'A1',NULL,0,0,0,0,0,0,-1,NULL,NULL,NULL,NULL)"));
  ASSERT_EQ(Result::Ok, map.ExecuteSql("INSERT INTO GeometryObjects VALUES "
                                       "(X'B2','q',0,1,X'A1',NULL,0,0,0,0,0,0,-1,NULL,NULL,NULL,NULL)"));
  ASSERT_EQ(Result::Ok, map.ExecuteSql("INSERT INTO ObjectSets VALUES (X'B2',6,X'B1',1,0,0)"));
  ASSERT_EQ(Result::Ok, map.ExecuteSql("INSERT INTO GeomObjectInfo VALUES (X'B1','a','b')"));
  ASSERT_EQ(Result::Ok, map.ExecuteSql("INSERT INTO Resources VALUES (X'C1','r',9,0,X'B2',0,0,'x')"));
  // A resource still names B2: it cannot go.
  EXPECT_NE(Result::Ok, map.ExecuteSql("DELETE FROM GeometryObjects WHERE ID=X'B2'"));
  ASSERT_EQ(Result::Ok, map.ExecuteSql("DELETE FROM Resources"));
  ASSERT_EQ(Result::Ok, map.ExecuteSql("DELETE FROM Layers"));
  map.Close();
  FileLook look(temp.Path() / "m" / "data.db");
  EXPECT_EQ(0, look.Int("SELECT COUNT(*) FROM GeometryObjects"));
  EXPECT_EQ(0, look.Int("SELECT COUNT(*) FROM ObjectSets"));
  EXPECT_EQ(0, look.Int("SELECT COUNT(*) FROM GeomObjectInfo"));
}

// The plan's detail lines of a query (EXPLAIN QUERY PLAN gives them in its fourth column).
std::vector<std::string> PlanOf(FileLook& look, const std::string& query) {
  std::vector<std::string> details;
  sqlite3_stmt* plan = nullptr;
  if (sqlite3_prepare_v2(look.Db(), ("EXPLAIN QUERY PLAN " + query).c_str(), -1, &plan, nullptr) != SQLITE_OK)
    return {"not prepared: " + std::string(sqlite3_errmsg(look.Db()))};
  while (sqlite3_step(plan) == SQLITE_ROW) details.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)));
  sqlite3_finalize(plan);
  return details;
}

// The read of a layer's points with their records: in row order with each shape's records by
// time, which the file's own indices give without SQLite sorting the joined rows.
void ExpectTheLayerReadUnsorted(FileLook& look) {
  const std::vector<std::string> plan =
      PlanOf(look,
             "SELECT o.*,c.* FROM GeometryObjects AS o LEFT JOIN Layers AS l ON o.Layer=l.ID LEFT JOIN "
             "Coords AS c ON c.GeomObjID=o.ID WHERE((o.OType=1)AND(l.LayerNum=0)) ORDER BY "
             "o.rowid,c.CTime,c.rowid");
  ASSERT_FALSE(plan.empty());
  for (const std::string& step : plan) EXPECT_EQ(std::string::npos, step.find("TEMP B-TREE")) << step;
}

// A file that lacks an index of the creation list opens as it stands: nothing is added to it.
TEST(Schema, AFileMissingAnIndexOfTheListOpensAsItStands) {
  TempFolder temp;
  {
    MapDb map;
    ASSERT_EQ(Result::Ok, map.SetFolder(temp.Wide("m")));
    ASSERT_EQ(Result::Ok, map.Create());
    ASSERT_EQ(Result::Ok, map.Close());
  }
  const std::filesystem::path file = temp.Path() / "m" / "data.db";
  FileLook(file).Exec("DROP INDEX ind_Coords_ObjID_CTime");
  {
    MapDb map;
    ASSERT_EQ(Result::Ok, map.SetFolder(temp.Wide("m")));
    ASSERT_EQ(Result::Ok, map.Open());
    ASSERT_EQ(Result::Ok, map.Close());
  }
  FileLook look(file);
  EXPECT_EQ(9, look.Int("SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND sql IS NOT NULL"));
  EXPECT_EQ(0, look.Int("SELECT COUNT(*) FROM sqlite_master WHERE name='ind_Coords_ObjID_CTime'"));
  EXPECT_EQ("121107", look.Text("SELECT Value FROM Params WHERE Name='DBVersion'"));
}

// A file that an earlier release gave two more indices (a type's shapes by name and by time)
// opens as it stands: nothing of it is dropped or added, it is written and read as any other.
TEST(Schema, AFileWithTheFormerListIndicesOpensAsItStands) {
  TempFolder temp;
  {
    MapDb map;
    ASSERT_EQ(Result::Ok, map.SetFolder(temp.Wide("m")));
    ASSERT_EQ(Result::Ok, map.Create());
    ASSERT_EQ(Result::Ok, map.Close());
  }
  const std::filesystem::path file = temp.Path() / "m" / "data.db";
  const std::vector<std::string> former = {
      "CREATE INDEX [ind_GeometryObjects_OType_Name] ON [GeometryObjects]([OType],[Name])",
      "CREATE INDEX [ind_GeometryObjects_OType_CTime] ON [GeometryObjects]([OType],[CTime])"};
  {
    FileLook look(file);
    for (const std::string& index : former) look.Exec(index);
  }
  {
    MapDb map;
    ASSERT_EQ(Result::Ok, map.SetFolder(temp.Wide("m")));
    ASSERT_EQ(Result::Ok, map.Open());
    ASSERT_EQ(Result::Ok,
              map.ExecuteSql("INSERT INTO Layers VALUES (X'A1','L',0," + BlobLiteral(map.MapId()) +
                             ",0,1,1,NULL," + BlobLiteral(Wgs84GeodeticId()) + ")"));
    ASSERT_EQ(Result::Ok, map.ExecuteSql("INSERT INTO GeometryObjects VALUES "
                                         "(X'B1','p',0,1,X'A1',NULL,0,0,0,0,0,0,-1,NULL,NULL,NULL,NULL)"));
    ASSERT_EQ(Result::Ok, map.Close());
  }
  FileLook look(file);
  std::vector<std::string> expected(MapCreationStatements().begin(), MapCreationStatements().end());
  expected.insert(expected.end(), former.begin(), former.end());
  EXPECT_EQ(expected, StoredSchema(look));
  EXPECT_EQ(1, look.Int("SELECT COUNT(*) FROM GeometryObjects INDEXED BY ind_GeometryObjects_OType_Name "
                        "WHERE OType=1 AND Name='p'"));
  EXPECT_EQ("121107", look.Text("SELECT Value FROM Params WHERE Name='DBVersion'"));
  EXPECT_TRUE(look.Consistent());
  ExpectTheLayerReadUnsorted(look);
}

// The members of a set are read in their order from an index that holds every column a link
// carries. A file without that index (older code made it and it could not be written since) reads
// the same members in the same order, ties of position included; opened writable it gets the index
// and keeps its version, so older code opens it as before.
TEST(Schema, SetMembersReadTheSameWithAndWithoutTheirOrderIndex) {
  TempFolder temp;
  const std::filesystem::path file = temp.Path() / "m" / "data.db";
  const auto open = [&](MapDb& map) {
    ASSERT_EQ(Result::Ok, map.SetFolder(temp.Wide("m")));
    ASSERT_EQ(Result::Ok, map.Open());
  };
  const auto members = [](MapDb& map, const Guid& set) {
    std::vector<ObjectSetLink> links;
    EXPECT_EQ(Result::Ok, map.GetSetMembers(links, set));
    std::vector<std::string> rows;
    for (const ObjectSetLink& l : links)
      rows.push_back(BlobLiteral(l.objId) + "|" + std::to_string(l.objOType) + "|" +
                     std::to_string(l.objNum) + "|" + std::to_string(l.linkTime));
    return rows;
  };
  const char* const kIndex = "ind_ObjectSets_SetID_ObjNum";
  const Guid kHigh = Guid::Parse("{FF000000-0000-0000-0000-000000000000}");
  const Guid kLow = Guid::Parse("{00000000-0000-0000-0000-000000000001}");
  const std::string hasIndex = std::string("SELECT COUNT(*) FROM sqlite_master WHERE name='") + kIndex + "'";
  Guid line;
  std::vector<std::string> expected;
  {
    MapDb map;
    ASSERT_EQ(Result::Ok, map.SetFolder(temp.Wide("m")));
    ASSERT_EQ(Result::Ok, map.Create());
    MapsDbLayerRecord layer;
    layer.coordSysId = Wgs84GeodeticId();
    ASSERT_EQ(Result::Ok, map.AddLayer(layer, true));
    MapsDbShapeRecord polyline;
    polyline.SetType(5);
    polyline.layer = layer.ID();
    ASSERT_EQ(Result::Ok, map.AddShape(polyline, true));
    line = polyline.ID();
    // Appends, insertions before the first and in the middle, and a point linked twice.
    Guid first;
    for (const int position : {-1, -1, 0, 2, -1}) {
      MapsDbShapeRecord point;
      point.SetType(1);
      point.layer = layer.ID();
      ASSERT_EQ(Result::Ok, map.AddShape(point, line, 5, position, true));
      if (first.IsNil()) first = point.ID();
    }
    ObjectSetLink again;
    again.objId = first;
    again.objOType = 1;
    ASSERT_EQ(Result::Ok, map.AddSetMember(line, 5, again, true));
    // Two members at one position (rows written by other code): they come in identifier order.
    // The higher identifier is written first, so row order and identifier order differ.
    for (const Guid& id : {kHigh, kLow}) {
      ASSERT_EQ(Result::Ok,
                map.ExecuteSql("INSERT INTO GeometryObjects VALUES (" + BlobLiteral(id) + ",' ',0,1," +
                               BlobLiteral(layer.ID()) + ",NULL,0,0,0,0,0,0,-1,NULL,NULL,NULL,NULL)"));
      ASSERT_EQ(Result::Ok, map.ExecuteSql("INSERT INTO ObjectSets VALUES (" + BlobLiteral(line) + ",5," +
                                           BlobLiteral(id) + ",1,100,58000.5)"));
    }
    expected = members(map, line);
    ASSERT_EQ(8u, expected.size());
    EXPECT_EQ(BlobLiteral(kLow) + "|1|100|58000.500000", expected[6]);
    EXPECT_EQ(BlobLiteral(kHigh) + "|1|100|58000.500000", expected[7]);
    ASSERT_EQ(Result::Ok, map.Close());
  }
  {
    // A new file holds the ten indices of its creation list and no order index of its own.
    FileLook look(file);
    EXPECT_EQ(0, look.Int(hasIndex));
    // An earlier release gave its files a covering index of a set's members in their order.
    look.Exec(std::string("CREATE INDEX [") + kIndex +
              "] ON [ObjectSets]([SetID],[ObjNum],[ObjID],[ObjOType],[LinkTime])");
    const std::vector<std::string> plan = PlanOf(
        look, "SELECT ObjID,ObjOType,ObjNum,LinkTime FROM ObjectSets WHERE SetID=X'01' ORDER BY ObjNum");
    ASSERT_EQ(1u, plan.size());
    EXPECT_NE(std::string::npos, plan[0].find(std::string("COVERING INDEX ") + kIndex)) << plan[0];
  }
  {
    // Another program holds the file for writing: the map opens and reads it as it stands.
    FileLook writer(file);
    writer.Exec("BEGIN IMMEDIATE");
    MapDb map;
    open(map);
    EXPECT_EQ(expected, members(map, line));
    ASSERT_EQ(Result::Ok, map.Close());
    EXPECT_EQ(1, writer.Int(hasIndex));
    writer.Exec("ROLLBACK");
  }
  {
    MapDb map;
    open(map);
    EXPECT_EQ(expected, members(map, line));
    // Writes keep the index in step with the rows: a member removed, one appended.
    ASSERT_EQ(Result::Ok, map.RemoveSetMember(line, kHigh, -1, true));
    EXPECT_EQ(7u, members(map, line).size());
    ASSERT_EQ(Result::Ok, map.Close());
  }
  FileLook look(file);
  EXPECT_EQ(1, look.Int(hasIndex));
  EXPECT_EQ("121107", look.Text("SELECT Value FROM Params WHERE Name='DBVersion'"));
  EXPECT_TRUE(look.Consistent());
}

TEST(Schema, IdentifiersAreStoredInTextOrder) {
  const Guid stake = Guid::Parse("{5F022173-08FE-430C-B023-560BD3DE77CE}");
  const GuidBytes expected = {0x5F, 0x02, 0x21, 0x73, 0x08, 0xFE, 0x43, 0x0C,
                              0xB0, 0x23, 0x56, 0x0B, 0xD3, 0xDE, 0x77, 0xCE};
  EXPECT_EQ(expected, stake.ToBlob());
  EXPECT_EQ(stake, Guid::FromBlob(expected.data(), expected.size()));
  EXPECT_EQ(0x5F022173u, stake.Data1);
  // In a record image the first three fields lie as a little-endian machine keeps them.
  EXPECT_EQ(0x73, stake.ToMemoryBytes()[0]);
  EXPECT_EQ(stake, Guid::FromMemoryBytes(stake.ToMemoryBytes().data()));
  EXPECT_EQ("5f022173-08fe-430c-b023-560bd3de77ce", stake.ToString());
  EXPECT_TRUE(Guid::Parse("not an id").IsNil());
}

TEST(Schema, TypeCodesNameTheirTables) {
  EXPECT_STREQ("GeometryObjects", TableOfType(1));
  EXPECT_STREQ("Resources", TableOfType(9));
  EXPECT_STREQ("Layers", TableOfType(2));
  for (int none : {0, 21, 22, -1}) EXPECT_EQ(nullptr, TableOfType(none)) << none;
}

}  // namespace
}  // namespace MapsDbTest
