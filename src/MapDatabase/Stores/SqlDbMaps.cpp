// The Maps table, the same in the general file (one row per map) and in a map's own file.
#include "MapDatabase/Stores/ResultCodes.h"
#include "MapDatabase/Stores/SqlDb.h"
#include "MapDatabase/Stores/SqlText.h"
#include "Utils/Text/TextConversion.h"

namespace MapsDb {
namespace {

// Parameter n holds column n of Maps, so one binder serves both the INSERT, which names no
// columns, and the UPDATE, where ?1 stands in the WHERE clause. The chain stops at the first bind
// that fails. A nil id or coordSysId is stored as NULL, not as zero bytes.
bool BindMapRow(Statement& s, const MapRow& row) {
  return s.BindGuidOrNull(1, row.id) && s.BindText(2, row.name) && s.BindDouble(3, row.ctime) &&
         s.BindDouble(4, row.atime) && s.BindText(5, row.briefName) && s.BindInt(6, row.mapType) &&
         s.BindInt(7, row.current ? 1 : 0) && s.BindGuidOrNull(8, row.coordSysId) &&
         s.BindDouble(9, row.scale) && s.BindDouble(10, row.centreR1) && s.BindDouble(11, row.centreR2);
}

}  // namespace

int SqlDb::InsertMap(const MapRow& row) {
  if (db_ == nullptr) return Result::NotOpen;
  std::string sql;
  // Gives INSERT INTO Maps VALUES (?1,?2,...,?11), 60 characters of the 128 allowed. The count
  // must match the binds in BindMapRow.
  const int rc = BuildInsertStatement(sql, 128, "Maps", 11, kInsertPlain);
  if (rc != Result::Ok) return rc;
  return StepTable(sql, [&](Statement& s) { return BindMapRow(s, row); });
}

// A nil id binds as NULL and ID=NULL holds for no row, so such an update changes nothing.
int SqlDb::UpdateMap(const MapRow& row) {
  if (db_ == nullptr) return Result::NotOpen;
  return StepTable(
      "UPDATE Maps SET Name=?2,CTime=?3,ATime=?4,BriefName=?5,MapType=?6,Current=?7,CoordSysID=?8,Scale=?9,"
      "CentreR1=?10,CentreR2=?11 WHERE ID=?1",
      [&](Statement& s) { return BindMapRow(s, row); });
}

// With A current and B passed in, the first statement clears A and the second sets B.
// ReadCurrentMap relies on this, as it takes the first row it finds with Current=1.
int SqlDb::SetCurrentMap(const Guid& id) {
  std::string clearOthers;
  std::string setOne;
  int rc = JoinSql(clearOthers, 64, {"UPDATE", "Maps", "SET Current=?2", "WHERE ID<>?1"});
  if (rc == Result::Ok) rc = JoinSql(setOne, 64, {"UPDATE", "Maps", "SET Current=?2", "WHERE ID=?1"});
  if (rc != Result::Ok) return rc;
  // Both in one step, so that a failure cannot leave the file without a current map.
  WriteScope scope(*this, false);
  if (scope.Started() != Result::Ok) return Result::SqliteFailed;
  rc = StepTable(clearOthers, [&](Statement& s) { return s.BindGuidOrNull(1, id) && s.BindInt(2, 0); });
  if (rc == Result::Ok)
    rc = StepTable(setOne, [&](Statement& s) { return s.BindGuidOrNull(1, id) && s.BindInt(2, 1); });
  if (rc != Result::Ok) return rc;
  return scope.Commit();
}

// Steps s once and reads the row it lands on, so a repeated call walks a list. The statement must
// be a SELECT * on Maps: column i here is parameter i+1 in BindMapRow. Without a row only id and
// name are emptied, and the other fields keep what they held.
int SqlDb::ReadMapRow(Statement& s, MapRow& row) {
  const int step = s.Step();
  if (step != SQLITE_ROW) {
    row.id = Guid{};
    row.name.clear();
    return step == SQLITE_DONE ? Result::NotFound : Result::SqliteFailed;
  }
  row.id = s.ColumnGuid(0);
  row.name = s.ColumnText(1);
  row.ctime = s.ColumnDouble(2);
  row.atime = s.ColumnDouble(3);
  row.briefName = s.ColumnText(4);
  row.mapType = static_cast<int>(s.ColumnInt(5));
  row.current = s.ColumnInt(6) != 0;
  row.coordSysId = s.ColumnGuid(7);
  row.scale = s.ColumnDouble(8);
  row.centreR1 = s.ColumnDouble(9);
  row.centreR2 = s.ColumnDouble(10);
  return Result::Ok;
}

int SqlDb::ReadCurrentMap(MapRow& row) {
  Statement s;
  int rc = s.Prepare(statements_, "SELECT * FROM Maps WHERE Current=1", &lastSqlite_);
  if (rc == Result::Ok) rc = ReadMapRow(s, row);
  // Also covers a failed prepare, where ReadMapRow never touched the row.
  if (rc != Result::Ok) row.Clear();
  return rc;
}

int SqlDb::ReadMapByID(MapRow& row, const Guid& id) {
  if (db_ == nullptr) return Result::NotOpen;
  // A nil id would bind as NULL and match nothing; it is answered as a bad argument instead of
  // NotFound.
  if (id.IsNil()) return Result::BadArgument;
  Statement s;
  if (s.Prepare(statements_, "SELECT * FROM Maps WHERE ID=?1", &lastSqlite_) != Result::Ok)
    return Result::SqliteFailed;
  if (!s.BindGuidOrNull(1, id)) return Result::SqliteFailed;
  return ReadMapRow(s, row);
}

int SqlDb::ReadMapByName(MapRow& row, const std::wstring& name) {
  if (db_ == nullptr) return Result::NotOpen;
  if (name.empty()) return Result::BadArgument;
  Statement s;
  if (s.Prepare(statements_, "SELECT * FROM Maps WHERE Name=?2", &lastSqlite_) != Result::Ok)
    return Result::SqliteFailed;
  if (!s.BindText(2, name)) return Result::SqliteFailed;
  return ReadMapRow(s, row);
}

// Starts a list for FirstMap and ReadMapList: on Ok the holder stays open on the first row, and
// ReadMapRow steps it further. A mapType of 0 lists the maps of all types.
int SqlDb::OpenMaps(Statement& holder, MapRow& row, int mapType) {
  // An open holder may be in the middle of another list, which Prepare would give up.
  if (holder.IsOpen()) return Result::BadArgument;
  std::string sql;
  const int rc =
      mapType != 0
          ? JoinSql(sql, 64, {"SELECT * FROM", "Maps", "WHERE", "MapType", "=?1", "ORDER BY", "Name"})
          : JoinSql(sql, 64, {"SELECT * FROM", "Maps", "ORDER BY", "Name"});
  if (rc != Result::Ok) return rc;
  if (holder.Prepare(statements_, sql, &lastSqlite_) != Result::Ok) return Result::SqliteFailed;
  if (mapType != 0 && !holder.BindInt(1, mapType)) {
    holder.Finalize();
    return Result::SqliteFailed;
  }
  const int read = ReadMapRow(holder, row);
  if (read != Result::Ok) holder.Finalize();
  return read;
}

int SqlDb::FirstMap(CursorHolder& cursor, MapRow& row, int mapType) {
  row.Clear();
  bool made = false;
  int rc = PrepareCursor(cursor, CursorKind::Maps, made);
  if (rc != Result::Ok) return rc;
  rc = OpenMaps(cursor->Query(), row, mapType);
  // Only a cursor made by this call is dropped; one the caller brought along stays.
  if (rc != Result::Ok && made) cursor.reset();
  return rc;
}

int SqlDb::NextMap(StatementCursor* cursor, MapRow& row) {
  if (cursor == nullptr || cursor->Kind() != CursorKind::Maps) return Result::BadArgument;
  return ReadMapRow(cursor->Query(), row);
}

int SqlDb::ReadMapList(std::vector<MapRow>& list, int mapType) {
  list.clear();
  Statement s;
  MapRow row;
  int rc = OpenMaps(s, row, mapType);
  while (rc == Result::Ok) {
    list.push_back(row);
    rc = ReadMapRow(s, row);
  }
  // NotFound after at least one row is just the end of the list. With no rows it is passed on, and
  // a SQLite failure midway returns its code with the rows read so far left in the list.
  if (rc == Result::NotFound && !list.empty()) return Result::Ok;
  return rc;
}

// Unlike ReadMapList, this adds to names without clearing it and answers Ok when no map matches.
int SqlDb::ReadMapNames(std::vector<std::string>& names, int mapType) {
  std::string sql;
  const int rc =
      mapType != 0
          ? JoinSql(sql, 64,
                    {"SELECT", "Name", "FROM", "Maps", "WHERE", "MapType", "=?1", "ORDER BY", "Name"})
          : JoinSql(sql, 64, {"SELECT", "Name", "FROM", "Maps", "ORDER BY", "Name"});
  if (rc != Result::Ok) return rc;
  Statement s;
  if (s.Prepare(statements_, sql, &lastSqlite_) != Result::Ok) return Result::SqliteFailed;
  if (mapType != 0 && !s.BindInt(1, mapType)) return Result::SqliteFailed;
  int step = SQLITE_ROW;
  while ((step = s.Step()) == SQLITE_ROW) {
    if (!s.ColumnIsNull(0)) names.push_back(s.ColumnUtf8(0));
  }
  return step == SQLITE_DONE ? Result::Ok : Result::SqliteFailed;
}

}  // namespace MapsDb
