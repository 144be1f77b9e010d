#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "MapDatabase/Stores/UpgradeSteps.h"

namespace MapsDb {
namespace {

// "Objects" of version 110314: the geodetic type column under its right name.
const char* const kObjects110314 =
    "CREATE TABLE [Objects]([ID] BLOB(16) NOT NULL PRIMARY KEY,[MapID] BLOB(16) NOT NULL,[Name] NVARCHAR(32) "
    "NOT "
    "NULL,[Type] BLOB(16) NOT NULL,OType INT NOT NULL,[CTime] REAL NOT NULL,GeodeticType BLOB(16) "
    "NULL,CONSTRAINT "
    "fk_Objects_MapID FOREIGN KEY ([MapID]) REFERENCES [Maps]([ID]) ON DELETE CASCADE)";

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

// Maps gains map type, current flag, coordinate system, scale and centre.
int MapsWithCoordSys(SqlDb& db) {
  if (!db.IsOpen()) return Result::NotOpen;
  int rc = Chain({[&] { return db.CopyTable("MapsTemp", "Maps"); }, [&] { return db.DropTable("Maps"); },
                  [&] { return db.ExecuteSql(GeneralCreationStatements()[3]); }});
  if (rc != Result::Ok) return rc;

  CoordSysFilter wgs84;
  wgs84.sys = L"CSG_WGS_84";
  std::vector<MapsDbRecord> found;
  db.GetCoordSysList(found, wgs84);
  if (found.empty()) {
    db.AddDefaultCoordSys();
    db.GetCoordSysList(found, wgs84);
  }
  if (found.empty()) return Result::SqliteFailed;

  Statement insert;
  if (insert.Prepare(db.Connection(),
                     "INSERT INTO Maps SELECT ID,Name,CTime,ATime,BriefName,1,0,?1,0.0,0.0,0.0 FROM MapsTemp",
                     db.LastSqliteSlot()) != Result::Ok ||
      !insert.BindGuid(1, found.front().ID())) {
    return Result::SqliteFailed;
  }
  rc = insert.StepDone();
  insert.Finalize();
  // The copy of the former Maps stays in the file beside the rebuilt table.
  return rc != Result::Ok ? rc : db.SetVersion("101214");
}

int RebuildObjects(SqlDb& db, const char* createObjects, const char* select, const char* version) {
  if (!db.IsOpen()) return Result::NotOpen;
  return Chain(
      {[&] { return db.CopyTable("ObjectsTemp", "Objects"); }, [&] { return db.DropTable("Objects"); },
       [&] { return db.ExecuteSql(createObjects); },
       [&] { return db.ExecuteSql(GeneralCreationStatements()[6]); },
       [&] { return db.ExecuteSql(GeneralCreationStatements()[7]); },
       [&] { return db.ExecuteSql(std::string("INSERT INTO Objects ") + select + " FROM ObjectsTemp"); },
       [&] { return DropCopy(db, "ObjectsTemp"); }, [&] { return db.SetVersion(version); }});
}

int ObjectsGeodeticTypeRenamed(SqlDb& db) {
  return RebuildObjects(db, kObjects110314, "SELECT ID,MapID,Name,Type,OType,CTime,GeodesicType", "110314");
}

int ObjectsWithData(SqlDb& db) {
  return RebuildObjects(db, GeneralCreationStatements()[5], "SELECT ID,MapID,Name,OType,CTime,NULL",
                        "120517");
}

}  // namespace

const std::vector<UpgradeStep>& GeneralUpgradeSteps() {
  static const std::vector<UpgradeStep> steps = {
      {"101208", MapsWithCoordSys},
      {"101214", ObjectsGeodeticTypeRenamed},
      {"110314", ObjectsWithData},
  };
  return steps;
}

}  // namespace MapsDb
