/*
 * Brings a map's database file from an older table layout to a newer one, a step at a time.
 * MapUpgradeSteps pairs the version a file is at with the function that moves it on, and each
 * function sets the version it has reached as its last action, so a step that fails earlier leaves
 * the old number. Steps that change a table's layout copy it, drop it, create the new form and
 * fill that from the copy. Their order matters, because the tables refer to each other by foreign
 * keys.
 */
#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "MapDatabase/Stores/UpgradeSteps.h"

namespace MapsDb {
namespace {

// Coords and CoordsData of version 110603.
const char* const kCoords110603 =
    "CREATE TABLE [Coords]([ID] BLOB(16) NOT NULL PRIMARY KEY,[Name] NVARCHAR(32) NULL,[CTime] REAL NOT "
    "NULL,[GeomObjID] BLOB(16) NOT NULL,[CoordsNum] INT NOT NULL, [BaseCoordID] BLOB(16) NULL,[AntID] "
    "NVARCHAR NOT "
    "NULL,[AntHeight] REAL NOT NULL,[AntHeightMode] INT NOT NULL,[CoordsType] INT NOT NULL,CONSTRAINT "
    "[fk_Coords_Objects] FOREIGN KEY ([GeomObjID]) REFERENCES [GeometryObjects]([ID]) ON DELETE "
    "CASCADE,CONSTRAINT "
    "[fk_Coords_Base_Coords] FOREIGN KEY ([BaseCoordID]) REFERENCES [Coords]([ID]) ON DELETE RESTRICT)";
// Dropping a table takes its indexes with it, so the rebuild of Coords has to create this one
// again.
const char* const kCoordsIndex110603 =
    "CREATE INDEX [ind_Coords_ObjID_CTime] ON [Coords]([GeomObjID],[CTime])";
// The key allows several rows for one coordinate, one per CoordSysID, and SQLite lets a NULL in
// such a key repeat. The inserts that fill this table name no target columns, so their values must
// keep to this order, with HRMS and VRMS at the end after Default.
const char* const kCoordsData110603 =
    "CREATE TABLE CoordsData([CoordsID] BLOB(16) NOT NULL,[CoordSysID] BLOB(16) NULL,[Role] INT NOT "
    "NULL,[DataType] "
    "INT NOT NULL,[R1] REAL NOT NULL,[R2] REAL NOT NULL,[R3] REAL NOT NULL,[ErrorType] INT NOT NULL,[C1] "
    "REAL NOT "
    "NULL,[C2] REAL NOT NULL,[C3] REAL NOT NULL,[C4] REAL NOT NULL,[C5] REAL NOT NULL,[C6] REAL NOT "
    "NULL,[C7] REAL "
    "NOT NULL,[C8] REAL NOT NULL,[C9] REAL NOT NULL,[C10] REAL NOT NULL,[HDOP] REAL NOT NULL,[VDOP] REAL NOT "
    "NULL,[TDOP] REAL NOT NULL,[GPSSats] INT NOT NULL,[GLOSats] INT NOT NULL,[Epochs] INT NOT NULL,[Default] "
    "INT "
    "NOT NULL,[HRMS] REAL NOT NULL,[VRMS] REAL NOT NULL,CONSTRAINT [pk_CoordsData] PRIMARY KEY "
    "([CoordsID],[CoordSysID]),CONSTRAINT [fk_CoordsData_Coords] FOREIGN KEY ([CoordsID]) REFERENCES "
    "[Coords]([ID]) "
    "ON DELETE CASCADE,CONSTRAINT [fk_CoordsData_CoordSys] FOREIGN KEY ([CoordSysID]) REFERENCES "
    "[CoordSystems]([ID]) ON DELETE RESTRICT)";

// The one CoordsData row of a coordinate that its merged row takes: the default one, else the
// first written.
const char* const kChosenData =
    "(SELECT rowid FROM CoordsDataTemp AS p WHERE p.CoordsID=c.ID ORDER BY p.[Default] DESC, p.rowid LIMIT "
    "1)";

// Runs the actions in order and returns the first code that is not Ok, leaving the rest unrun. The
// actions are finished when it returns, so their lambdas can capture the caller's locals by
// reference.
int Chain(std::initializer_list<std::function<int()>> actions) {
  for (const auto& action : actions) {
    const int rc = action();
    if (rc != Result::Ok) return rc;
  }
  return Result::Ok;
}

// The copy has served once the new table is filled: a copy that stays behind costs room in the
// file, never data, so its drop does not decide the step.
int DropCopy(SqlDb& db, const char* table) {
  db.DropTable(table);
  return Result::Ok;
}

// Sets count on success only. The query has to be one that gives a row, as COUNT(*) does, because
// no row is taken as a failure.
int CountOf(SqlDb& db, const std::string& sql, long long& count) {
  Statement s;
  if (s.Prepare(db.Connection(), sql, db.LastSqliteSlot()) != Result::Ok) return Result::SqliteFailed;
  if (s.Step() != SQLITE_ROW) return Result::SqliteFailed;
  count = s.ColumnInt(0);
  return Result::Ok;
}

// Every geometry object gets a counter row holding the real number of its resources of each kind.
int FillResourceCounters(SqlDb& db) {
  // Objects that already have a counter row are skipped. The IS NOT NULL test is needed: with a
  // single NULL in its list, NOT IN is true for no row, and nothing would be inserted.
  int rc = db.ExecuteSql(
      "INSERT INTO ResourcesCount SELECT ID,0,0,0 FROM GeometryObjects WHERE ID NOT IN (SELECT ObjID FROM "
      "ResourcesCount WHERE ObjID IS NOT NULL)");
  if (rc != Result::Ok) return rc;
  // Each counter column with the resource OType it counts. CountersIntoGeometryObjects uses the
  // same pairs.
  const std::pair<const char*, int> counters[] = {{"RawCount", 8}, {"MediaCount", 10}, {"PicturesCount", 9}};
  for (const auto& counter : counters) {
    Statement s;
    // A column name cannot be a bound parameter, so it is joined into the text, while the type is
    // bound. Without an outer WHERE the update recounts rows that were there before as well: an
    // object with two resources of type 8 and none of the others ends with 2, 0, 0.
    const std::string sql = std::string("UPDATE ResourcesCount SET ") + counter.first +
                            "=(SELECT COUNT(*) FROM Resources WHERE Resources.ObjID=ResourcesCount.ObjID AND "
                            "Resources.OType=?1)";
    if (s.Prepare(db.Connection(), sql, db.LastSqliteSlot()) != Result::Ok || !s.BindInt(1, counter.second)) {
      return Result::SqliteFailed;
    }
    rc = s.StepDone();
    if (rc != Result::Ok) return rc;
  }
  return db.SetVersion("110328");
}

int RebuildCoordsAndData(SqlDb& db) {
  // CoordsData is copied and dropped before Coords because its rows refer to Coords with ON DELETE
  // CASCADE. For the same reason, Coords is created and filled again before CoordsData gets its
  // rows.
  return Chain(
      {[&] { return db.CopyTable("CoordsDataTemp", "CoordsData"); },
       [&] { return db.DropTable("CoordsData"); }, [&] { return db.CopyTable("CoordsTemp", "Coords"); },
       [&] { return db.DropTable("Coords"); }, [&] { return db.ExecuteSql(kCoords110603); },
       [&] { return db.ExecuteSql(kCoordsIndex110603); }, [&] { return db.ExecuteSql(kCoordsData110603); },
       [&] {
         // The zeros go to CoordsNum, AntHeight and AntHeightMode, which the copy is not asked
         // for. SQLite checks foreign keys at the end of the statement, so a coordinate may come
         // before the one its BaseCoordID names.
         return db.ExecuteSql(
             "INSERT INTO Coords SELECT ID,Name,CTime,GeomObjID,0,BaseCoordID,AntID,0,0,CoordsType FROM "
             "CoordsTemp");
       },
       [&] { return DropCopy(db, "CoordsTemp"); },
       [&] {
         // The ten zeros after C6 fill C7 to C10, HDOP, VDOP, TDOP, GPSSats, GLOSats and Epochs;
         // the two after Default fill HRMS and VRMS.
         return db.ExecuteSql(
             "INSERT INTO CoordsData SELECT "
             "CoordsID,CoordSysID,Role,DataType,R1,R2,R3,ErrorType,C1,C2,C3,C4,C5,C6,0,0,0,0,0,0,0,0,0,0,["
             "Default],0,0 FROM CoordsDataTemp");
       },
       [&] { return DropCopy(db, "CoordsDataTemp"); }, [&] { return db.SetVersion("110603"); }});
}

int RebuildCoordsData(SqlDb& db) {
  // Rebuilds CoordsData alone and leaves Coords as it is. Only HRMS and VRMS are new here and
  // start at 0; the other 25 values are carried over by name, so their order in the old table does
  // not matter.
  return Chain(
      {[&] { return db.CopyTable("CoordsDataTemp", "CoordsData"); },
       [&] { return db.DropTable("CoordsData"); }, [&] { return db.ExecuteSql(kCoordsData110603); },
       [&] {
         return db.ExecuteSql(
             "INSERT INTO CoordsData SELECT "
             "CoordsID,CoordSysID,Role,DataType,R1,R2,R3,ErrorType,C1,C2,C3,C4,C5,C6,C7,C8,C9,C10,HDOP,VDOP,"
             "TDOP,GPSSats,GLOSats,Epochs,[Default],0,0 FROM CoordsDataTemp");
       },
       [&] { return DropCopy(db, "CoordsDataTemp"); }, [&] { return db.SetVersion("110603"); }});
}

// Each coordinate takes the values of one CoordsData row; a coordinate without one keeps its row
// with zero values. Rows that could not be merged are kept beside the table, not thrown away.
int MergeCoordsData(SqlDb& db) {
  // The LEFT JOIN keeps a coordinate that has no data row: the chosen rowid is then NULL, nothing
  // matches, and COALESCE turns the missing values into 0, while CoordSysID stays NULL. Of rows 5
  // and 7 with Default 0 and 1, row 7 is taken; with both at 0, row 5. The two plain NULLs fill
  // columns that have no source in the old tables.
  const std::string merge = std::string(
                                "INSERT INTO Coords SELECT "
                                "c.ID,c.Name,c.CTime,c.GeomObjID,c.CoordsNum,c.BaseCoordID,NULL,c.AntID,c."
                                "AntHeight,c.AntHeightMode,"
                                "c.CoordsType,d.CoordSysID,COALESCE(d.DataType,0),COALESCE(d.R1,0),COALESCE("
                                "d.R2,0),COALESCE(d.R3,0),"
                                "COALESCE(d.ErrorType,0),COALESCE(d.C1,0),COALESCE(d.C2,0),COALESCE(d.C3,0),"
                                "COALESCE(d.C4,0),COALESCE(d."
                                "C5,0),COALESCE(d.C6,0),COALESCE(d.C7,0),COALESCE(d.C8,0),COALESCE(d.C9,0),"
                                "COALESCE(d.C10,0),COALESCE(d."
                                "HDOP,0),COALESCE(d.VDOP,0),COALESCE(d.TDOP,0),COALESCE(d.HRMS,0),COALESCE(d."
                                "VRMS,0),COALESCE(d.GPSSats,0),"
                                "COALESCE(d.GLOSats,0),COALESCE(d.Epochs,0),NULL FROM CoordsTemp AS c LEFT "
                                "JOIN CoordsDataTemp AS d ON "
                                "d.rowid=") +
                            kChosenData;
  // Picks the data rows the merge did not use. The first test is needed for rows whose coordinate
  // is gone, as such a row can be the best of its own group and would pass the second. The ORDER
  // BY must stay the same as in kChosenData, or rows would be lost or kept twice.
  const char* const unmerged =
      "FROM CoordsDataTemp AS x WHERE x.CoordsID NOT IN (SELECT ID FROM CoordsTemp) OR x.rowid<>(SELECT "
      "rowid FROM "
      "CoordsDataTemp AS p WHERE p.CoordsID=x.CoordsID ORDER BY p.[Default] DESC, p.rowid LIMIT 1)";
  long long leftOver = 0;
  // The new Coords comes from the schema's list by position, so entry 16 has to remain its CREATE
  // statement when that list changes. The leftovers are counted while both copies still exist.
  int rc =
      Chain({[&] { return db.CopyTable("CoordsDataTemp", "CoordsData"); },
             [&] { return db.DropTable("CoordsData"); }, [&] { return db.CopyTable("CoordsTemp", "Coords"); },
             [&] { return db.DropTable("Coords"); },
             [&] { return db.ExecuteSql(MapCreationStatements()[16]); }, [&] { return db.ExecuteSql(merge); },
             [&] { return CountOf(db, std::string("SELECT COUNT(*) ") + unmerged, leftOver); }});
  if (rc != Result::Ok) return rc;
  // The extra table is made only when there is something to keep, so a file without leftovers does
  // not get an empty one.
  if (leftOver > 0) {
    rc = db.ExecuteSql(std::string("CREATE TABLE CoordsDataUnmerged AS SELECT x.* ") + unmerged);
    if (rc != Result::Ok) return rc;
  }
  // The copies go last, since the table of unmerged rows is filled from them.
  return Chain({[&] { return DropCopy(db, "CoordsDataTemp"); }, [&] { return DropCopy(db, "CoordsTemp"); },
                [&] { return db.SetVersion("120521"); }});
}

// The resource counters move into GeometryObjects, counted from the resources themselves.
int CountersIntoGeometryObjects(SqlDb& db) {
  // Entry 10 of the schema's list has to remain the CREATE statement of GeometryObjects. The
  // counts come from Resources, so ResourcesCount can be dropped without being read, and IF EXISTS
  // lets a file without it pass.
  return Chain({[&] { return db.CopyTable("GeometryObjectsTemp", "GeometryObjects"); },
                [&] { return db.DropTable("GeometryObjects"); },
                [&] { return db.ExecuteSql(MapCreationStatements()[10]); },
                [&] {
                  // The old columns come first through g.*, so the new table must begin with them
                  // in the same order. Then follow the raw, media and picture counts, -1 for the
                  // code's number and NULL for its four texts.
                  return db.ExecuteSql(
                      "INSERT INTO GeometryObjects SELECT g.*,"
                      "(SELECT COUNT(*) FROM Resources AS r WHERE r.ObjID=g.ID AND r.OType=8),"
                      "(SELECT COUNT(*) FROM Resources AS r WHERE r.ObjID=g.ID AND r.OType=10),"
                      "(SELECT COUNT(*) FROM Resources AS r WHERE r.ObjID=g.ID AND r.OType=9),"
                      "-1,NULL,NULL,NULL,NULL FROM GeometryObjectsTemp AS g");
                },
                [&] { return db.ExecuteSql("DROP TABLE IF EXISTS ResourcesCount"); },
                [&] { return DropCopy(db, "GeometryObjectsTemp"); },
                [&] { return db.SetVersion("120522"); }});
}

int StyleFlags(SqlDb& db) {
  // SQLite adds a NOT NULL column only with a default that is not NULL; the styles already stored
  // take 65535 from it.
  const int rc = db.ExecuteSql("ALTER TABLE Styles ADD COLUMN [Flags] INT NOT NULL DEFAULT 65535");
  return rc != Result::Ok ? rc : db.SetVersion("121107");
}

}  // namespace

const std::vector<UpgradeStep>& MapUpgradeSteps() {
  // Each entry's version is the one a file must be at for that step to apply. A file at 110328
  // goes straight to 110603, so the 110527 step serves only files that are at that version
  // already.
  static const std::vector<UpgradeStep> steps = {
      {"110118", FillResourceCounters},        {"110328", RebuildCoordsAndData},
      {"110527", RebuildCoordsData},           {"110603", MergeCoordsData, true},
      {"120521", CountersIntoGeometryObjects}, {"120522", StyleFlags},
  };
  return steps;
}

}  // namespace MapsDb
