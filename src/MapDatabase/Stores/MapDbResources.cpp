// Resource rows of the map and the resource counters of their owners.
#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/MapDb.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "MapDatabase/Stores/SqlText.h"

namespace MapsDb {

// Moves an owner's counter for one kind by delta. It opens no scope of its own, so callers run it
// in the scope that changes the resource row, which keeps row and counter together.
int MapDb::AddResourceCount(const Guid& objectId, int kind, int delta) {
  // A resource without an owner has no counter, so callers may pass a nil ID freely.
  if (objectId.IsNil() || delta == 0) return Result::Ok;
  const char* column = ResourceCounterColumn(kind);
  // Callers treat this as a failure and do not commit, so a resource of a kind without a counter
  // column cannot be added to an owner.
  if (column == nullptr) return Result::NotSupported;
  std::string sql;
  // A column name cannot be a bound parameter, so it is joined into the text. MAX keeps the
  // counter from going negative: 0 with delta -1 stays 0.
  const int rc = JoinSql(
      sql, 128, {"UPDATE", MapsDbResourceRecord::CounterTableName(), "SET", column, "= MAX(0,", column, "+ ?2 )", "WHERE", "ID=?1"});
  if (rc != Result::Ok) return rc;
  Statement s;
  if (s.Prepare(Statements(), sql, LastSqliteSlot()) != Result::Ok || !s.BindGuidOrNull(1, objectId) ||
      !s.BindInt(2, delta)) {
    return Result::SqliteFailed;
  }
  return s.StepDone();
}

// Completes the caller's record, writes the row and raises the owner's counter in one scope. Each
// early return leaves before Commit, and the listener is told only after it succeeded.
int MapDb::InsertResource(MapsDbResourceRecord& resource, bool useTransaction) {
  if (!IsOpen()) return Result::NotOpen;
  WriteScope scope(*this, useTransaction);
  if (scope.Started() != Result::Ok) return scope.Started();
  // Missing fields are filled in the caller's record itself, so the caller learns the new ID, and
  // the values stay there even if the insert fails.
  if (resource.ID().IsNil()) resource.NewID();
  if (resource.Name().empty()) resource.NewName();
  if (resource.Type() == ObjectType::None) resource.SetType(ObjectType::Resource);
  if (resource.CTime() == 0.0) resource.SetTimeNow();
  std::string sql;
  // The eight values are bound in the table's column order, the same order ReadResourceRow reads
  // back: parameter 1 is its column 0, parameter 8 its column 7.
  int rc = BuildInsertStatement(sql, 128, MapsDbResourceRecord::TableName(), 8, kInsertPlain);
  if (rc != Result::Ok) return rc;
  {
    Statement s;
    if (s.Prepare(Statements(), sql, LastSqliteSlot()) != Result::Ok || !s.BindGuidOrNull(1, resource.ID()) ||
        !s.BindText(2, resource.Name()) || !s.BindInt(3, resource.Type()) ||
        !s.BindDouble(4, resource.CTime()) || !s.BindGuidOrNull(5, resource.objId) ||
        !s.BindInt(6, resource.StorePlace()) || !s.BindInt(7, resource.DataSource()) ||
        !s.BindText(8, resource.path)) {
      return Result::SqliteFailed;
    }
    rc = s.StepDone();
    if (rc != Result::Ok) return rc;
  }
  rc = AddResourceCount(resource.objId, resource.Type(), +1);
  if (rc != Result::Ok) return rc;
  rc = scope.Commit();
  if (rc != Result::Ok) return rc;
  if (Listener() != nullptr) Listener()->ObjectAdded(resource, MapId());
  return Result::Ok;
}

// Writes only name, owner, store place and path; the row's type, time and data source stay as
// stored. A changed owner also moves the count.
int MapDb::UpdateResource(const MapsDbResourceRecord& resource, bool useTransaction) {
  if (!IsOpen()) return Result::NotOpen;
  // Read before the UPDATE overwrites it, as the old owner's counter has to be lowered afterwards.
  Guid storedOwner;
  {
    Statement s;
    if (s.Prepare(Statements(), "SELECT ObjID FROM Resources WHERE ID=?1", LastSqliteSlot()) != Result::Ok ||
        !s.BindGuidOrNull(1, resource.ID())) {
      return Result::SqliteFailed;
    }
    const int step = s.Step();
    // An UPDATE that matches no row is no error for SQLite, so a missing resource is detected
    // here.
    if (step == SQLITE_DONE) return Result::RowMissing;
    if (step != SQLITE_ROW) return Result::SqliteFailed;
    storedOwner = s.ColumnGuid(0);
  }
  WriteScope scope(*this, useTransaction);
  if (scope.Started() != Result::Ok) return scope.Started();
  {
    Statement s;
    if (s.Prepare(Statements(), "UPDATE Resources SET Name=?2,ObjID=?5,StorePlace=?6,Path=?8 WHERE ID=?1",
                  LastSqliteSlot()) != Result::Ok ||
        !s.BindGuidOrNull(1, resource.ID()) || !s.BindText(2, resource.Name()) ||
        !s.BindGuidOrNull(5, resource.objId) || !s.BindInt(6, resource.StorePlace()) ||
        !s.BindText(8, resource.path)) {
      return Result::SqliteFailed;
    }
    const int rc = s.StepDone();
    if (rc != Result::Ok) return rc;
  }
  // Moving from A to B counts A down and B up. If either is nil, AddResourceCount skips that side,
  // so attaching a loose resource only raises B.
  if (storedOwner != resource.objId) {
    int rc = AddResourceCount(storedOwner, resource.Type(), -1);
    if (rc == Result::Ok) rc = AddResourceCount(resource.objId, resource.Type(), +1);
    if (rc != Result::Ok) return rc;
  }
  const int rc = scope.Commit();
  if (rc != Result::Ok) return rc;
  if (Listener() != nullptr) Listener()->ObjectChanged(resource, MapId());
  return Result::Ok;
}

// Prepares and binds the query without stepping it; the first ReadResourceRow fetches the first
// row. On failure the holder keeps no half-bound statement.
int MapDb::OpenResourceQuery(Statement& holder, int kind, const Guid* objectId, const SortOrder& order) {
  // The holder may still carry an earlier query, as when a cursor is restarted.
  holder.Finalize();
  std::string orderText;
  int rc = BuildOrderBy(order, orderText);
  if (rc != Result::Ok) return rc;
  const bool byKind = kind != 0 && kind != ObjectType::Resource;
  std::string sql = "SELECT * FROM Resources";
  if (objectId != nullptr) sql += " WHERE ObjID=?5";
  if (byKind) sql += objectId != nullptr ? " AND OType=?1" : " WHERE OType=?1";
  if (holder.Prepare(Statements(), sql, LastSqliteSlot()) != Result::Ok) return Result::SqliteFailed;
  // Each value is bound only if its placeholder is in the text: with a kind alone the highest
  // parameter is ?1, and binding 5 would be out of range.
  if ((objectId != nullptr && !holder.BindGuidOrNull(5, *objectId)) || (byKind && !holder.BindInt(1, kind))) {
    holder.Finalize();
    return Result::SqliteFailed;
  }
  return Result::Ok;
}

// Steps once and copies that row. NotFound means the rows have run out, which loops take as their
// normal end; r is then left untouched.
int MapDb::ReadResourceRow(Statement& s, MapsDbResourceRecord& r) {
  const int step = s.Step();
  if (step == SQLITE_DONE) return Result::NotFound;
  if (step != SQLITE_ROW) return Result::SqliteFailed;
  // Read by position from SELECT *, so this depends on the column order of the Resources table.
  r.SetID(s.ColumnGuid(0));
  r.SetName(s.ColumnText(1));
  r.SetType(static_cast<int>(s.ColumnInt(2)));
  r.SetCTime(s.ColumnDouble(3));
  r.objId = s.ColumnGuid(4);
  r.SetStorePlace(static_cast<int>(s.ColumnInt(5)));
  r.SetDataSource(static_cast<int>(s.ColumnInt(6)));
  r.path = s.ColumnText(7);
  return Result::Ok;
}

// Opens the query and reads its first row at once, so an empty result already shows as NotFound
// here.
int MapDb::FirstResource(Statement& holder, MapsDbResourceRecord& resource, int kind, const Guid* objectId,
                         const SortOrder& order) {
  const int rc = OpenResourceQuery(holder, kind, objectId, order);
  return rc != Result::Ok ? rc : ReadResourceRow(holder, resource);
}

// The same read with the statement kept in a cursor, so that NextResource can continue it across
// calls.
int MapDb::FirstResource(CursorHolder& cursor, MapsDbResourceRecord& resource, int kind, const Guid* objectId,
                         const SortOrder& order) {
  bool made = false;
  const int rc = PrepareCursor(cursor, CursorKind::Resources, made);
  if (rc != Result::Ok) return rc;
  return FirstResource(cursor->Query(), resource, kind, objectId, order);
}

int MapDb::FirstResourceReplacingCursor(CursorHolder& cursor, MapsDbResourceRecord& resource, int kind,
                                        const Guid* objectId, const SortOrder& order) {
  // A cursor left from a walk over another kind of rows is dropped, so the caller can reuse one
  // holder for different lists.
  if (cursor && cursor->Kind() != CursorKind::Resources) cursor.reset();
  return FirstResource(cursor, resource, kind, objectId, order);
}

int MapDb::NextResource(StatementCursor* cursor, MapsDbResourceRecord& resource) {
  // Another kind of cursor steps a query with other columns, which ReadResourceRow would misread
  // by position.
  if (cursor == nullptr || cursor->Kind() != CursorKind::Resources) return Result::BadArgument;
  return ReadResourceRow(cursor->Query(), resource);
}

// An unknown ID comes back as NotFound from ReadResourceRow, with the record unchanged.
int MapDb::GetResource(MapsDbResourceRecord& resource, const Guid& id) {
  if (!IsOpen()) return Result::NotOpen;
  Statement s;
  if (s.Prepare(Statements(), "SELECT * FROM Resources WHERE ID=?1", LastSqliteSlot()) != Result::Ok ||
      !s.BindGuidOrNull(1, id)) {
    return Result::SqliteFailed;
  }
  return ReadResourceRow(s, resource);
}

}  // namespace MapsDb
