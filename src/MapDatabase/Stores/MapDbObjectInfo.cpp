// Attribute pairs of geometry objects and the geodetic types of a map.
#include <cstdint>

#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/MapDb.h"
#include "MapDatabase/Stores/MapsDbShapeRecord.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "MapDatabase/Stores/SqlText.h"
#include "Utils/Time/Mjd.h"

namespace MapsDb {
namespace {

// Counts text in UTF-16 units whatever the width of wchar_t: a 32-bit character above 0xFFFF
// counts as the surrogate pair it would need. "a" followed by U+1F600 gives 1 + 2 = 3; with 16-bit
// wchar_t the pair is already two characters of 1 each.
std::size_t Utf16Units(const std::wstring& text) {
  std::size_t units = 0;
  for (const wchar_t c : text) units += static_cast<std::uint32_t>(c) > 0xFFFF ? 2 : 1;
  return units;
}

}  // namespace


// Deletes all pairs of the object, then inserts the new ones in the same scope, so an empty list
// just removes what was there. Every failure returns before Commit is reached.
int MapDb::ReplaceObjectInfo(const ObjectInfoList& pairs, const Guid& objectId, bool useTransaction) {
  if (!IsOpen()) return Result::NotOpen;
  WriteScope scope(*this, useTransaction);
  if (scope.Started() != Result::Ok) return scope.Started();
  std::string sql;
  int rc = JoinSql(sql, 128, {"DELETE FROM", "GeomObjectInfo", "WHERE", "ObjID=?5"});
  if (rc != Result::Ok) return rc;
  {
    Statement del;
    // The bind index has to equal the number written in the SQL: ?5 here, ?1 in the insert below.
    if (del.Prepare(Statements(), sql, LastSqliteSlot()) != Result::Ok || !del.BindGuidOrNull(5, objectId)) {
      return Result::SqliteFailed;
    }
    rc = del.StepDone();
    if (rc != Result::Ok) return rc;
  }
  if (!pairs.empty()) {
    rc = BuildInsertStatement(sql, 128, "GeomObjectInfo", 3, kInsertPlain);
    if (rc != Result::Ok) return rc;
    Statement insert;
    // The object id is bound once; the loop rebinds only 2 and 3, as a SQLite reset keeps earlier
    // bindings.
    if (insert.Prepare(Statements(), sql, LastSqliteSlot()) != Result::Ok ||
        !insert.BindGuidOrNull(1, objectId)) {
      return Result::SqliteFailed;
    }
    for (const ObjectInfoPair& pair : pairs) {
      if (insert.Reset() != Result::Ok || !insert.BindText(2, pair.name) || !insert.BindText(3, pair.value)) {
        return Result::SqliteFailed;
      }
      rc = insert.StepDone();
      if (rc != Result::Ok) return rc;
    }
  }
  return scope.Commit();
}

// Replaces the content of pairs, but a closed database returns before the clear and leaves it as
// it was. The query has no ORDER BY, so callers can't count on the order of insertion.
int MapDb::ReadObjectInfo(ObjectInfoList& pairs, const Guid& objectId) {
  if (!IsOpen()) return Result::NotOpen;
  pairs.clear();
  std::string sql;
  const int rc = JoinSql(sql, 128, {"SELECT * FROM", "GeomObjectInfo", "WHERE", "ObjID=?5"});
  if (rc != Result::Ok) return rc;
  Statement s;
  if (s.Prepare(Statements(), sql, LastSqliteSlot()) != Result::Ok || !s.BindGuidOrNull(5, objectId)) {
    return Result::SqliteFailed;
  }
  while (s.Step() == SQLITE_ROW) {
    // Result columns count from 0 and bindings from 1: name and value, bound as 2 and 3 on
    // writing, are read as 1 and 2. SELECT * ties this to the column order of the table.
    ObjectInfoPair pair{s.ColumnText(1), s.ColumnText(2)};
    // An entry holds at most kMaxInfoText UTF-16 units; a longer row is no entry of this map.
    if (pair.name.empty() || Utf16Units(pair.name) > kMaxInfoText || Utf16Units(pair.value) > kMaxInfoText)
      continue;
    pairs.push_back(std::move(pair));
  }
  return Result::Ok;
}

// Opens no WriteScope of its own: unless the caller holds a transaction, rows inserted before a
// failing one stay.
int MapDb::InsertDefaultGeodeticTypes() {
  std::string sql;
  int rc = BuildInsertStatement(sql, 128, "GeodeticTypes", 4, kInsertPlain);
  if (rc != Result::Ok) return rc;
  Statement s;
  if (s.Prepare(Statements(), sql, LastSqliteSlot()) != Result::Ok) return Result::SqliteFailed;
  for (const DefaultGeodeticType& type : DefaultGeodeticTypes()) {
    if (s.Reset() != Result::Ok || !s.BindGuidOrNull(1, type.id) || !s.BindText(2, type.name) ||
        !s.BindDouble(3, Util::NowMjd()) || !s.BindNull(4)) {
      return Result::SqliteFailed;
    }
    rc = s.StepDone();
    if (rc != Result::Ok) return rc;
  }
  return Result::Ok;
}

// Tells a missing row (RowMissing) from a failing statement (SqliteFailed). The record is changed
// only once a row has been found.
int MapDb::ReadGeodeticType(GeodeticTypeRecord& record, const Guid& id) {
  if (id.IsNil()) return Result::BadArgument;
  std::string sql;
  const int rc = JoinSql(sql, 64, {"SELECT * FROM", "GeodeticTypes", "WHERE ID=?1"});
  if (rc != Result::Ok) return rc;
  Statement s;
  if (s.Prepare(Statements(), sql, LastSqliteSlot()) != Result::Ok || !s.BindGuid(1, id))
    return Result::SqliteFailed;
  const int step = s.Step();
  if (step == SQLITE_DONE) return Result::RowMissing;
  if (step != SQLITE_ROW) return Result::SqliteFailed;
  record.SetID(s.ColumnGuid(0));
  record.SetName(s.ColumnText(1));
  record.SetCTime(s.ColumnDouble(2));
  record.SetStyleID(s.ColumnGuid(3));
  return Result::Ok;
}

}  // namespace MapsDb
