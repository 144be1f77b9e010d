// The CoordSystems table, the same in the general file and in every map's file: systems are known
// by their key (Sys, Zone, VSys, VZone) and keep one identifier everywhere.
#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "MapDatabase/Stores/SqlDb.h"
#include "MapDatabase/Stores/SqlText.h"
#include "Utils/Text/TextConversion.h"

namespace MapsDb {
namespace {

// One optional part of a filter with its SQL text and fixed parameter number. The value is a
// reference into the caller's CoordSysFilter, so a Condition must not outlive that filter.
struct Condition {
  const std::optional<std::wstring>& value;
  const char* text;
  int param;
};

// "WHERE" before the first given part, "AND" before each further one.
std::string Conditions(const CoordSysFilter& f) {
  // The numbers are the columns' places in the nine-column row that BindAllColumns writes, so a
  // part keeps its number whichever others are absent. Zone and transform alone give " WHERE
  // Zone=?4 AND Transform=?9".
  const Condition conditions[] = {{f.sys, "Sys=?3", 3},
                                  {f.zone, "Zone=?4", 4},
                                  {f.vsys, "VSys=?5", 5},
                                  {f.vzone, "VZone=?6", 6},
                                  {f.transform, "Transform=?9", 9}};
  std::string out;
  for (const Condition& c : conditions) {
    // Only an absent part is skipped. A part that is present but empty is still compared, and
    // matches rows whose column holds the empty text.
    if (!c.value) continue;
    out += out.empty() ? " WHERE " : " AND ";
    out += c.text;
  }
  return out;
}

bool BindConditions(Statement& s, const CoordSysFilter& f) {
  // These numbers must stay equal to those in Conditions, which built the text being bound. The
  // text member plays no part here, hence the empty strings.
  const Condition conditions[] = {
      {f.sys, "", 3}, {f.zone, "", 4}, {f.vsys, "", 5}, {f.vzone, "", 6}, {f.transform, "", 9}};
  for (const Condition& c : conditions) {
    if (c.value && !s.BindText(c.param, *c.value)) return false;
  }
  return true;
}

// Relies on SELECT * giving the columns in table order. Columns count from 0 and parameters from
// 1, so Sys is column 2 here but ?3 in the statements.
void ReadCoordSysColumns(const Statement& s, MapsDbCoordSysRecord& record) {
  record.SetID(s.ColumnGuid(0));
  record.SetName(s.ColumnText(1));
  const std::wstring sys = s.ColumnText(2);
  // An empty stored Sys leaves the record's Sys as it was before the call.
  if (!sys.empty()) record.SetSys(sys);
  record.SetZone(s.ColumnText(3));
  record.SetVSys(s.ColumnText(4));
  record.SetVZone(s.ColumnText(5));
  const std::int64_t type = s.ColumnInt(6);
  // Types outside 0 to 4 are read as 0, so a stored 5 or -1 both become 0.
  record.SetCoordSysType(type >= 0 && type <= 4 ? static_cast<unsigned>(type) : 0u);
  record.SetCTime(s.ColumnDouble(7));
  record.SetTransform(s.ColumnText(8));
}

// Serves both the insert and RewriteCoordSys, where ?1 selects the row instead of filling it. Both
// statements must keep this numbering.
bool BindAllColumns(Statement& s, const MapsDbCoordSysRecord& r) {
  return s.BindGuidOrNull(1, r.ID()) && s.BindText(2, r.Name()) && s.BindText(3, r.Sys()) &&
         s.BindText(4, r.Zone()) && s.BindText(5, r.VSys()) && s.BindText(6, r.VZone()) &&
         s.BindInt(7, r.CoordSysType()) && s.BindDouble(8, r.CTime()) && s.BindText(9, r.Transform());
}

}  // namespace

int SqlDb::GetCoordSys(MapsDbCoordSysRecord& record, const Guid& id) {
  Statement s;
  if (s.Prepare(statements_, "SELECT * FROM CoordSystems WHERE ID=?1", &lastSqlite_) != Result::Ok)
    return Result::SqliteFailed;
  if (!s.BindGuidOrNull(1, id)) return Result::SqliteFailed;
  const int step = s.Step();
  if (step == SQLITE_DONE) return Result::NotFound;
  if (step != SQLITE_ROW) return Result::SqliteFailed;
  ReadCoordSysColumns(s, record);
  return Result::Ok;
}

int SqlDb::OpenCoordSysQuery(Statement& holder, const CoordSysFilter& filter) {
  holder.Finalize();
  const std::string sql = "SELECT * FROM CoordSystems" + Conditions(filter);
  // The limit counts a terminator, so the text may have 127 characters. With all five parts it has
  // 93; the values are bound and do not add to it.
  if (sql.size() + 1 > 128) return Result::TooLong;
  if (holder.Prepare(statements_, sql, &lastSqlite_) != Result::Ok) return Result::SqliteFailed;
  if (!BindConditions(holder, filter)) {
    holder.Finalize();
    return Result::SqliteFailed;
  }
  return Result::Ok;
}

// Each call takes one step, so repeated calls on the same statement walk through the result and
// NotFound marks its end. The record is cleared before the step and so loses its old content at
// the end too.
int SqlDb::ReadCoordSysRow(Statement& statement, MapsDbCoordSysRecord& record) {
  if (!statement.IsOpen()) return Result::SqliteFailed;
  record.Clear();
  const int step = statement.Step();
  if (step == SQLITE_DONE) return Result::NotFound;
  if (step != SQLITE_ROW) return Result::SqliteFailed;
  ReadCoordSysColumns(statement, record);
  return Result::Ok;
}

int SqlDb::FindFirstCoordSys(Statement& holder, MapsDbCoordSysRecord& record, const CoordSysFilter& filter) {
  // OpenCoordSysQuery finalizes whatever the holder contains, so a query still open is refused
  // here rather than dropped.
  if (holder.IsOpen()) return Result::BadArgument;
  const int rc = OpenCoordSysQuery(holder, filter);
  return rc != Result::Ok ? rc : ReadCoordSysRow(holder, record);
}

int SqlDb::FindCoordSys(CursorHolder& cursor, MapsDbCoordSysRecord& record, const CoordSysFilter& filter) {
  record.Clear();
  bool made = false;
  int rc = PrepareCursor(cursor, CursorKind::CoordSystems, made);
  if (rc != Result::Ok) return rc;
  rc = OpenCoordSysQuery(cursor->Query(), filter);
  if (rc == Result::Ok) rc = ReadCoordSysRow(cursor->Query(), record);
  // NotFound counts as a failure here as well. A cursor is dropped only if this call made it; one
  // the caller brought along stays.
  if (rc != Result::Ok && made) cursor.reset();
  return rc;
}

int SqlDb::NextCoordSys(StatementCursor* cursor, MapsDbCoordSysRecord& record) {
  if (cursor == nullptr || cursor->Kind() != CursorKind::CoordSystems) return Result::BadArgument;
  return ReadCoordSysRow(cursor->Query(), record);
}

int SqlDb::InsertCoordSys(MapsDbCoordSysRecord& record) {
  // All four key parts are set, even when empty, so an empty zone matches only an empty zone.
  // Transform is not part of the key.
  CoordSysFilter key;
  key.sys = record.Sys();
  key.zone = record.Zone();
  key.vsys = record.VSys();
  key.vzone = record.VZone();
  MapsDbCoordSysRecord stored;
  int rc = Result::Ok;
  {
    // The inner block ends this query before the write below; it stops at its first row and would
    // otherwise still be active.
    Statement query;
    rc = FindFirstCoordSys(query, stored, key);
  }
  if (rc == Result::Ok) {
    // With the stored ID, UpdateCoordSys finds that very row and its key check passes, so name,
    // type and transform are replaced.
    record.SetID(stored.ID());
    record.SetCTime(stored.CTime());
    return UpdateCoordSys(record);
  }
  if (rc != Result::NotFound) return rc;
  // An ID the caller has set is kept, which ChangeCoordSysId needs for its placeholder.
  if (record.ID().IsNil()) record.NewID();
  if (record.CTime() == 0.0) record.SetTimeNow();
  std::string sql;
  rc = BuildInsertStatement(sql, 128, "CoordSystems", 9, kInsertPlain);
  if (rc != Result::Ok) return rc;
  return StepTable(sql, [&](Statement& s) { return BindAllColumns(s, record); });
}

int SqlDb::UpdateCoordSys(const MapsDbCoordSysRecord& record) {
  MapsDbCoordSysRecord stored;
  // Reading the row first lets a missing ID answer NotFound; an UPDATE that matches no row would
  // simply finish.
  const int rc = GetCoordSys(stored, record.ID());
  if (rc != Result::Ok) return rc;
  if (stored.Sys() != record.Sys() || stored.Zone() != record.Zone() || stored.VSys() != record.VSys() ||
      stored.VZone() != record.VZone()) {
    return Result::SqliteFailed;
  }
  // This statement has its own numbering (type is ?3, transform ?4), so BindAllColumns does not
  // fit it.
  return StepTable("UPDATE CoordSystems SET Name=?2, CoordSysType=?3,Transform=?4 WHERE ID=?1",
                   [&](Statement& s) {
                     return s.BindGuidOrNull(1, record.ID()) && s.BindText(2, record.Name()) &&
                            s.BindInt(3, record.CoordSysType()) && s.BindText(4, record.Transform());
                   });
}

// Unlike UpdateCoordSys, this also replaces the key and CTime and does not look at the stored row
// first.
int SqlDb::RewriteCoordSys(const MapsDbCoordSysRecord& record) {
  return StepTable(
      "UPDATE CoordSystems SET Name=?2,Sys=?3,Zone=?4,VSys=?5,VZone=?6,CoordSysType=?7,CTime=?8,Transform=?9 "
      "WHERE ID=?1",
      [&](Statement& s) { return BindAllColumns(s, record); });
}

int SqlDb::DeleteCoordSys(const Guid& id) {
  Statement s;
  if (s.Prepare(statements_, "DELETE FROM CoordSystems WHERE ID=?1", &lastSqlite_) != Result::Ok)
    return Result::SqliteFailed;
  if (!s.BindGuidOrNull(1, id)) return Result::SqliteFailed;
  const int step = s.Step();
  if (step == SQLITE_DONE) return Result::Ok;
  // OpenConnection switches extended result codes off, so a foreign-key refusal arrives as plain
  // SQLITE_CONSTRAINT. Deleting an ID that has no row answers Ok.
  return step == SQLITE_CONSTRAINT ? Result::StillReferenced : Result::SqliteFailed;
}

int SqlDb::GetCoordSysList(std::vector<MapsDbRecord>& list, const CoordSysFilter& filter) {
  const std::string sql = "SELECT ID,Name,CTime FROM CoordSystems" + Conditions(filter);
  Statement s;
  if (s.Prepare(statements_, sql, &lastSqlite_) != Result::Ok) return Result::SqliteFailed;
  if (!BindConditions(s, filter)) return Result::SqliteFailed;
  while (s.Step() == SQLITE_ROW) {
    MapsDbRecord entry;
    entry.SetType(ObjectType::CoordSys);
    entry.SetID(s.ColumnGuid(0));
    entry.SetName(s.ColumnText(1));
    entry.SetCTime(s.ColumnDouble(2));
    // Rows are appended; entries already in the caller's list stay.
    list.push_back(entry);
  }
  return Result::Ok;
}

int SqlDb::AddDefaultCoordSys() {
  MapsDbCoordSysRecord record;
  const int rc = MakeWellKnownCoordSystem(record, Wgs84GeodeticId());
  // If a row with the same key exists, InsertCoordSys updates it instead of adding a second one.
  return rc != Result::Ok ? rc : InsertCoordSys(record);
}

int SqlDb::ChangeCoordSysId(const Guid& oldId, const Guid& newId, bool ownTransaction) {
  if (oldId.IsNil() || newId.IsNil()) return Result::BadArgument;
  if (oldId == newId) return Result::Ok;
  MapsDbCoordSysRecord old;
  int rc = GetCoordSys(old, oldId);
  if (rc != Result::Ok) return rc;

  MapsDbCoordSysRecord placeholder;
  placeholder.SetID(newId);
  placeholder.SetName(Util::Utf8ToWide(kCoordSysMoveMarker));
  // The new row must exist before references can move to it, yet inserting it under the real key
  // would make InsertCoordSys find the old row and take over its ID. The marker as Sys keeps the
  // two apart.
  placeholder.Set(Util::Utf8ToWide(kCoordSysMoveMarker), L"", L"", L"", L"", old.CoordSysType());

  WriteScope scope(*this, ownTransaction);
  if (scope.Started() != Result::Ok) return scope.Started();
  rc = InsertCoordSys(placeholder);
  if (rc != Result::Ok) return rc;
  for (const char* table : {"Coords", "Layers", "Maps"}) {
    std::string sql;
    rc = JoinSql(sql, 128, {"UPDATE", table, "SET", "CoordSysID", "=?1", "WHERE", "CoordSysID", "=?2"});
    if (rc != Result::Ok) return rc;
    // The general file has no Coords or Layers table: it is the master of the identifiers, and
    // a change there is refused and rolled back.
    rc = StepTable(sql,
                   [&](Statement& s) { return s.BindGuidOrNull(1, newId) && s.BindGuidOrNull(2, oldId); });
    if (rc != Result::Ok) return rc;
  }
  // Possible only now that the references have moved; it also frees the real key before the
  // placeholder receives it.
  rc = DeleteCoordSys(oldId);
  if (rc != Result::Ok) return rc;
  old.SetID(newId);
  // The copy read at the start still holds the full definition. UpdateCoordSys would refuse this
  // step, because the key changes from the marker to the real one.
  rc = RewriteCoordSys(old);
  if (rc != Result::Ok) return rc;
  return scope.Commit();
}

}  // namespace MapsDb
