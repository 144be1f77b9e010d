// Counting, finding and listing the map's objects of one type, and deleting by type.
#include <algorithm>

#include "MapDatabase/Stores/DeferredListener.h"
#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/MapDb.h"
#include "MapDatabase/Stores/ObjectTypeFlags.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "MapDatabase/Stores/SqlText.h"

namespace MapsDb {
namespace {

// Used when the caller of DeleteObjectsOfTypes names no types. The order matters as the types are
// deleted in this sequence.
const std::vector<int>& DefaultDeleteTypes() {
  static const std::vector<int> types = {1, 5, 6, 7, 8, 9, 10, 15, 16, 20};
  return types;
}

// A range test with both ends included, so it depends on the numeric order of the type codes: a
// code added between the two becomes a resource type here.
bool IsResourceType(int type) { return type >= ObjectType::Resource && type <= ObjectType::Media; }

}  // namespace

// Sets count to 0 before any check, so a failing call never leaves an old number behind. A type
// without a table and a type with an empty table name are reported by different codes.
int MapDb::CountObjects(int type, int& count) {
  count = 0;
  if (type < 1 || type > ObjectType::Last) return Result::BadArgument;
  if (!IsOpen()) return Result::NotOpen;
  const char* table = TableOfType(type);
  if (table == nullptr) return Result::BadArgument;
  if (*table == '\0') return Result::NoDefaultName;
  std::string sql;
  // Several types can share one table and are told apart by OType; only then does the text contain
  // ?1, and only then may it be bound below.
  const bool byType = HasTypeFlag(type, TypeFlag::SharedTable);
  const int rc = byType ? JoinSql(sql, 128, {"SELECT COUNT(*) FROM", table, "WHERE", "OType=?1"})
                        : JoinSql(sql, 128, {"SELECT COUNT(*) FROM", table});
  if (rc != Result::Ok) return rc;
  Statement s;
  // COUNT(*) yields a row even for an empty table, so anything but SQLITE_ROW is a failure, not a
  // count of zero.
  if (s.Prepare(Statements(), sql, LastSqliteSlot()) != Result::Ok || (byType && !s.BindInt(1, type)) ||
      s.Step() != SQLITE_ROW) {
    return Result::SqliteFailed;
  }
  count = static_cast<int>(s.ColumnInt(0));
  return Result::Ok;
}

int MapDb::CountObjectsNamed(const std::wstring& name, int type, int& count) {
  count = 0;
  if (!IsOpen()) return Result::NotOpen;
  const char* table = TableOfType(type);
  if (table == nullptr) return Result::BadArgument;
  std::string sql;
  const bool byType = HasTypeFlag(type, TypeFlag::SharedTable);
  // The name stays ?2 in both texts, so one bind call serves both even when there is no ?1.
  const int rc =
      byType ? JoinSql(sql, 128, {"SELECT COUNT(*) FROM", table, "WHERE", "OType=?1", "AND", "Name=?2"})
             : JoinSql(sql, 128, {"SELECT COUNT(*) FROM", table, "WHERE", "Name=?2"});
  if (rc != Result::Ok) return rc;
  Statement s;
  if (s.Prepare(Statements(), sql, LastSqliteSlot()) != Result::Ok || (byType && !s.BindInt(1, type)) ||
      !s.BindText(2, name) || s.Step() != SQLITE_ROW) {
    return Result::SqliteFailed;
  }
  count = static_cast<int>(s.ColumnInt(0));
  return Result::Ok;
}

// Looks an object up by id, in the table of one type or, for ObjectType::None, through the codes
// from 1 to Last in ascending order until the first hit. The query doesn't filter by OType, so in
// a shared table the row may be of another type than the one asked for; the record then carries
// the type of the row.
int MapDb::FindObject(const Guid& id, int type, MapsDbRecord& record) {
  if (id.IsNil() || type > ObjectType::Last) return Result::BadValue;
  // A negative code names no type that is looked up: nothing is tried.
  const int from = type == ObjectType::None ? 1 : type;
  const int to = type == ObjectType::None ? ObjectType::Last : type;
  for (int code = from; code <= to; ++code) {
    if (!HasTypeFlag(code, TypeFlag::Findable)) continue;
    const char* table = TableOfType(code);
    if (table == nullptr) continue;
    Statement s;
    // Tried with the type column first. If that text can't be prepared, the code itself takes the
    // place of the column: for code 7 the second text begins "SELECT ID,Name,7,CTime". Column 2 is
    // thus the type either way. A table that fits neither text is passed over.
    std::string sql = std::string("SELECT ID,Name,OType,CTime FROM ") + table + " WHERE ID=?1";
    if (s.Prepare(Statements(), sql, LastSqliteSlot()) != Result::Ok) {
      // A table of one type has no type column: its rows are of that type.
      sql = "SELECT ID,Name," + std::to_string(code) + ",CTime FROM " + table + " WHERE ID=?1";
      if (s.Prepare(Statements(), sql, LastSqliteSlot()) != Result::Ok) continue;
    }
    if (!s.BindGuidOrNull(1, id)) return Result::SqliteFailed;
    const int step = s.Step();
    // No row in this table only ends the try for this code; NotFound is returned after the last
    // one.
    if (step == SQLITE_DONE) continue;
    if (step != SQLITE_ROW) return Result::SqliteFailed;
    record.SetID(id);
    record.SetName(s.ColumnText(1));
    record.SetType(static_cast<int>(s.ColumnInt(2)));
    record.SetCTime(s.ColumnDouble(3));
    return Result::Ok;
  }
  return Result::NotFound;
}

// Appends to list and never clears it, which DeleteObjectsOfTypes uses to gather the objects of
// several layers with one call for each. Layers are compared in code after the query, while type
// and geodetic type are conditions in the SQL.
int MapDb::GetObjectList(int type, std::vector<MapsDbRecord>& list, const Guid* geodeticType,
                         const std::vector<Guid>& layers, const SortOrder& order) {
  if (type < 0 || type > ObjectType::Last) return Result::BadArgument;
  const char* table = TableOfType(type);
  if (table == nullptr || *table == '\0') return Result::BadArgument;
  const bool shapes = IsShapeTable(table);
  const bool resources = IsResourceTable(table);
  // A layer list has an effect only for shape and resource tables; for other tables it is ignored
  // and all rows of the type are listed.
  const bool byLayer = !layers.empty() && (shapes || resources);
  const bool byType = HasTypeFlag(type, TypeFlag::SharedTable);
  const bool byGeodetic = geodeticType != nullptr;

  std::string sql = "SELECT o.ID,o.Name,o.CTime";
  // Shapes hold their layer themselves, resources get it from the shape they belong to (p). It
  // comes after ID, Name and CTime and so is column 3 in the loop below.
  if (byLayer) sql += shapes ? ",o.Layer" : ",p.Layer";
  sql += std::string(" FROM ") + table + " AS o";
  // Joined only when a column of the shape is needed. A LEFT JOIN keeps resources whose ObjID
  // matches no shape; their p columns are NULL.
  if (resources && (byGeodetic || byLayer)) sql += " LEFT JOIN GeometryObjects AS p ON o.ObjID=p.ID";
  if (byType) sql += " WHERE o.OType=?1";
  // A table without a geodetic type has no ?2: its bind below fails, as a request it cannot answer.
  if (byGeodetic && (shapes || resources)) sql += shapes ? " AND o.GeodeticType=?2" : " AND p.GeodeticType=?2";
  // Only the first sort key is looked at, and only Name and CTime have an effect; with another key
  // the order of the rows is undefined.
  if (order.keys[0] == SortColumn::Name) sql += " ORDER BY o.Name";
  if (order.keys[0] == SortColumn::CTime) sql += " ORDER BY o.CTime";
  // The longest text let through has 255 characters: 255 + 1 is not above 256, while 256 + 1 is.
  if (sql.size() + 1 > 256) return Result::TooLong;

  Statement s;
  if (s.Prepare(Statements(), sql, LastSqliteSlot()) != Result::Ok || (byType && !s.BindInt(1, type)) ||
      (byGeodetic && !s.BindGuidOrNull(2, *geodeticType))) {
    return Result::SqliteFailed;
  }
  int step = SQLITE_ROW;
  while ((step = s.Step()) == SQLITE_ROW) {
    if (byLayer) {
      const Guid layer = s.ColumnGuid(3);
      if (std::find(layers.begin(), layers.end(), layer) == layers.end()) continue;
    }
    MapsDbRecord entry;
    entry.SetType(type);
    entry.SetID(s.ColumnGuid(0));
    entry.SetName(s.ColumnText(1));
    entry.SetCTime(s.ColumnDouble(2));
    list.push_back(entry);
  }
  // A step that fails (the table gone under a cached statement, a lock) is no complete list.
  if (step != SQLITE_DONE) return Result::SqliteFailed;
  return Result::Ok;
}

// For shapes the filter itself writes the condition and binds its values. Other types go to
// GetObjectList, which gets only the type and the sort key; the rest of the filter has no effect
// there. Rows are appended to list, and those read before a failing step stay in it.
int MapDb::GetShapeList(ShapeListFilter& filter, std::vector<MapsDbRecord>& list) {
  if (!IsShapeTable(TableOfType(filter.typeCode))) {
    SortOrder order;
    SetSortCode(order, 0, filter.sortKey, 1);
    return GetObjectList(filter.typeCode, list, nullptr, {}, order);
  }
  // A layer filter that lets no layer through can match nothing, so the empty result is a success
  // and needs no query.
  if (filter.layerFilterOn && filter.layerMask == 0) return Result::Ok;
  std::string condition;
  int rc = filter.BuildText(condition);
  if (rc != Result::Ok) return rc;
  // An empty condition would leave a bare WHERE at the end of the text.
  if (condition.empty()) return Result::SqliteFailed;
  std::string sql = "SELECT o.ID,o.Name,o.CTime FROM GeometryObjects AS o ";
  // The layer table is joined only when the filter asks for it, so a condition may use the alias l
  // only if JoinsLayers returns true.
  if (filter.JoinsLayers()) sql += "LEFT JOIN Layers AS l ON o.Layer=l.ID";
  sql += " WHERE" + condition;
  if (filter.sortKey == SortColumn::Name) sql += " ORDER BY o.Name";
  if (filter.sortKey == SortColumn::CTime) sql += " ORDER BY o.CTime";
  Statement s;
  if (s.Prepare(Statements(), sql, LastSqliteSlot()) != Result::Ok) return Result::SqliteFailed;
  rc = filter.Bind(s);
  if (rc != Result::Ok) return rc;
  int step = SQLITE_ROW;
  while ((step = s.Step()) == SQLITE_ROW) {
    MapsDbRecord entry;
    entry.SetType(filter.typeCode);
    entry.SetID(s.ColumnGuid(0));
    entry.SetName(s.ColumnText(1));
    entry.SetCTime(s.ColumnDouble(2));
    list.push_back(entry);
  }
  return step == SQLITE_DONE ? Result::Ok : Result::SqliteFailed;
}

// A null types pointer stands for the default types and a null layers pointer for no restriction
// by layer. An empty list is refused, so a selection that came out empty can't turn into "delete
// everything".
int MapDb::DeleteObjectsOfTypes(const std::vector<int>* types, const std::vector<Guid>* layers,
                                bool useTransaction) {
  if (!IsOpen()) return Result::NotOpen;
  if (layers != nullptr && layers->empty()) return Result::BadArgument;
  if (types != nullptr && types->empty()) return Result::BadArgument;
  const std::vector<int>& codes = types != nullptr ? *types : DefaultDeleteTypes();

  ReportHold hold(*this);
  // Taken before the first delete, so that SettleFileDeletes can be given the count from before
  // this call.
  const std::size_t filesBefore = PendingFileCount();
  int rc = Result::Ok;
  {
    WriteScope scope(*this, useTransaction);
    rc = scope.Started();
    if (rc != Result::Ok) return rc;
    for (int code : codes) {
      if (IsResourceType(code) && layers == nullptr) {
        DeleteResources(code, nullptr, false);
        continue;
      }
      // With a layer list only what lies on those layers goes: shapes by their layer, resources
      // by the layer of the shape they belong to.
      if (layers != nullptr && !IsResourceType(code) && !HasTypeFlag(code, TypeFlag::ByLayer)) continue;
      // The list is complete before the first delete, so no query is still stepping through a
      // table whose rows are being removed.
      std::vector<MapsDbRecord> found;
      if (layers == nullptr) {
        GetObjectList(code, found, nullptr, {}, SortOrder{});
      } else {
        // One call for each layer, all appending to found; a layer named twice in the list puts
        // its objects in twice.
        for (const Guid& layer : *layers) GetObjectList(code, found, nullptr, {layer}, SortOrder{});
      }
      for (const MapsDbRecord& object : found)
        DeleteObject(object.ID(), IsResourceType(code) ? code : object.Type(), false);
    }
    rc = scope.Commit();
  }
  // Runs after the inner block has destroyed the WriteScope, and gets the result of the commit.
  // The hold is released only if both went well.
  rc = SettleFileDeletes(rc, filesBefore, useTransaction);
  if (rc != Result::Ok) return rc;
  hold.Release();
  return Result::Ok;
}

}  // namespace MapsDb
