// Geometry objects of the map (table GeometryObjects) with the rows that hang on them.
#include <algorithm>
#include <optional>

#include "MapDatabase/Stores/DeferredListener.h"
#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/MapDb.h"
#include "MapDatabase/Stores/ObjectTypeFlags.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "MapDatabase/Stores/SqlText.h"

namespace MapsDb {
namespace {

// The ID and the 16 columns after it, 17 in all, matching parameters 1 to 17 of the insert.
// GetShape also derives the place of the first coordinate column from this number, so a new column
// has to go into the binds, the reads and the joined SELECT together.
constexpr int kShapeColumns = MapDb::kShapeColumnCount;

// Binds parameters 1 to 9 and 13 to 17 and stops with false at the first bind that fails. The gap
// at 10 to 12 is the three resource counters: InsertShapeRow fills it with zeros, while
// UpdateShape leaves those numbers out of its text so that an edit does not reset the counts.
bool BindShapeColumns(Statement& s, const MapsDbShapeRecord& r) {
  return s.BindGuidOrNull(1, r.ID()) && s.BindText(2, r.Name()) && s.BindDouble(3, r.CTime()) &&
         s.BindInt(4, r.Type()) && s.BindGuidOrNull(5, r.layer) && s.BindGuidOrNull(6, r.geodeticType) &&
         s.BindInt(7, r.sign) && s.BindDouble(8, r.length) && s.BindDouble(9, r.area) &&
         s.BindInt(13, r.codeId) && s.BindText(14, r.codeName) && s.BindText(15, r.codeDescription) &&
         s.BindText(16, r.codeCategory) && s.BindText(17, r.codeComment);
}

// The texts of the statements every added shape runs, made once.
const std::string& ShapeInsertText() {
  static const std::string text = [] {
    std::string sql;
    BuildInsertStatement(sql, 128, kShapeTable, kShapeColumns, kInsertPlain);
    return sql;
  }();
  return text;
}

}  // namespace

// For rows that start with the ID, as SELECT * gives them; Name is then column 1.
void MapDb::ReadShapeColumns(const Statement& s, MapsDbShapeRecord& r) {
  r.SetID(s.ColumnGuid(0));
  ReadShapeColumnsAfterId(s, r, 1);
}

// The argument first is the column index of Name, which lets one routine serve two layouts. With 1
// the offset is 0 and CodeComment is column 16. GetShape's joined SELECT omits the ID and passes
// 0, so the offset is -1, Name is column 0 and CodeComment is column 15.
void MapDb::ReadShapeColumnsAfterId(const Statement& s, MapsDbShapeRecord& r, int first) {
  // Column numbers as SELECT * gives them.
  const int at = first - 1;
  r.SetName(s.ColumnText(at + 1));
  r.SetCTime(s.ColumnDouble(at + 2));
  r.SetType(static_cast<int>(s.ColumnInt(at + 3)));
  r.layer = s.ColumnGuid(at + 4);
  r.geodeticType = s.ColumnGuid(at + 5);
  // Only the low 16 bits are kept, so a stored 65537 reads as 1.
  r.sign = static_cast<std::uint16_t>(s.ColumnInt(at + 6) & 0xFFFF);
  r.length = s.ColumnDouble(at + 7);
  r.area = s.ColumnDouble(at + 8);
  // The flags are rebuilt from the three counter columns. They tell whether there is a resource of
  // a kind, not how many: counts of 3, 0 and 1 give Raw and Pictures.
  r.resourceFlags = 0;
  if (s.ColumnInt(at + 9) != 0) r.resourceFlags |= ResourceFlag::Raw;
  if (s.ColumnInt(at + 10) != 0) r.resourceFlags |= ResourceFlag::Media;
  if (s.ColumnInt(at + 11) != 0) r.resourceFlags |= ResourceFlag::Pictures;
  r.codeId = static_cast<int>(s.ColumnInt(at + 12));
  r.codeName = s.ColumnText(at + 13);
  r.codeDescription = s.ColumnText(at + 14);
  r.codeCategory = s.ColumnText(at + 15);
  r.codeComment = s.ColumnText(at + 16);
}

// Fills all 17 parameters, the three counters with zero, so a new shape starts with no counted
// resources. A failed prepare or bind gives SqliteFailed; otherwise the step's own code is
// returned.
int MapDb::InsertShapeRow(const MapsDbShapeRecord& shape) {
  Statement s;
  if (s.PrepareFullyBound(Statements(), ShapeInsertText(), LastSqliteSlot()) != Result::Ok ||
      !BindShapeColumns(s, shape) || !s.BindInt(10, 0) || !s.BindInt(11, 0) || !s.BindInt(12, 0)) {
    return Result::SqliteFailed;
  }
  return s.StepDone();
}

// Writes the shape row first, then the rows that refer to its ID, and last its link in the parent
// set, all within one WriteScope. The inner calls get false for their transaction argument because
// that scope already covers them. A missing ID or time is filled into the caller's record before
// anything is written and stays there if a later step fails. A nil parentSetId means no parent
// link.
int MapDb::AddShape(MapsDbShapeRecord& shape, const Guid& parentSetId, int parentSetType, int position,
                    bool useTransaction) {
  if (shape.Type() == ObjectType::None) return Result::BadArgument;
  if (shape.ID().IsNil()) shape.NewID();
  if (shape.CTime() == 0.0) shape.SetTimeNow();
  // A closed store refuses the BEGIN as "not open"; without one, the row's insert is what fails.
  if (!IsOpen()) return useTransaction ? Result::NotOpen : Result::SqliteFailed;

  const KnownState entry = CurrentState();
  // The append remembered from an earlier call counts only if both the epoch and the change number
  // are still those noted then. Noted at changes 40 and found at 41, something was written in
  // between, and it is not relied on.
  appendTrusted_ = knownAppend_.valid && knownAppend_.state.epoch == entry.epoch &&
                   knownAppend_.state.changes == entry.changes;
  // Cleared before the first write, so that each early return below leaves nothing remembered as
  // valid.
  knownAppend_.valid = false;
  ReportHold hold(*this);
  int rc = Result::Ok;
  {
    WriteScope scope(*this, useTransaction);
    rc = scope.Started();
    if (rc != Result::Ok) return rc;
    rc = InsertShapeRow(shape);
    if (rc != Result::Ok) return rc;
    if (!shape.coordinates.empty()) {
      rc = AddCoordinates(shape.coordinates, shape.ID(), false);
      if (rc != Result::Ok) return rc;
    }
    // A set link or a resource that cannot be stored does not fail the shape.
    if (!shape.setLinks.empty()) AddSetMembers(shape.ID(), shape.Type(), shape.setLinks, false, false);
    for (MapsDbResourceRecord& resource : shape.resources) InsertResource(resource, false);
    if (!shape.info.empty()) {
      rc = ReplaceObjectInfo(shape.info, shape.ID(), false);
      if (rc != Result::Ok) return rc;
    }
    if (!parentSetId.IsNil()) {
      ObjectSetLink link;
      link.objId = shape.ID();
      link.objOType = shape.Type();
      link.objNum = position;
      rc = AddSetMember(parentSetId, parentSetType, link, false, &shape.layer);
      if (rc != Result::Ok) return rc;
    }
    rc = scope.Commit();
    if (rc != Result::Ok) return rc;
  }
  // Set and member are compared so that an append noted for another set or shape is not made valid
  // again. The state is taken after the scope has ended, because the next call compares it with
  // what it finds on entry.
  if (!parentSetId.IsNil() && knownAppend_.setId == parentSetId && knownAppend_.member == shape.ID()) {
    knownAppend_.state = CurrentState();
    knownAppend_.valid = true;
  }
  // Told only after the scope has closed, so an add that failed is not announced.
  if (Listener() != nullptr) Listener()->ObjectAdded(shape, MapId());
  hold.Release();
  return Result::Ok;
}

int MapDb::ReplaceCoordinatesOfShape(std::vector<MapsDbCoordRecord>& records, const Guid& shapeId) {
  // Rows that stay are written in place rather than deleted and added again: a coordinate that
  // another one is based on cannot be deleted, so the edit of its shape would fail.
  std::vector<Guid> stored;
  // The identifiers are gathered before any row is deleted, so the SELECT is finished by then.
  // With A, B and C stored and B and D given, A and C are deleted, B is overwritten and D is
  // added. An empty list deletes them all.
  int rc = CollectIds("SELECT ID FROM Coords WHERE GeomObjID=?1", shapeId, 1, stored);
  if (rc != Result::Ok) return rc;
  for (const Guid& id : stored) {
    const bool kept =
        std::any_of(records.begin(), records.end(), [&](const MapsDbCoordRecord& r) { return r.ID() == id; });
    if (kept) continue;
    rc = DeleteCoordinate(id);
    if (rc != Result::Ok) return rc;
  }
  for (MapsDbCoordRecord& record : records) {
    // The shape's ID replaces whatever owner the record came with.
    record.geomObjId = shapeId;
    rc = InsertCoordinate(record, nullptr, true);
    if (rc != Result::Ok) return rc;
  }
  return Result::Ok;
}

// Each step runs only while rc is still Ok, so the first failure skips the rest, the commit
// included, and falls through to SettleFileDeletes. A replace flag that is false leaves the stored
// rows of that kind alone, whatever the record holds.
int MapDb::UpdateShape(MapsDbShapeRecord& shape, bool replaceCoordinates, bool replaceSetLinks,
                       bool replaceResources, bool replaceInfo, bool useTransaction) {
  if (!IsOpen()) return Result::NotOpen;
  ReportHold hold(*this);
  // Taken before any step can change it, so that SettleFileDeletes gets the count as it stood on
  // entry.
  const std::size_t filesBefore = PendingFileCount();
  int rc = Result::Ok;
  {
    WriteScope scope(*this, useTransaction);
    rc = scope.Started();
    Guid storedLayer;
    // Read before the UPDATE overwrites it, to tell later whether the layer changed. It also ends
    // the call with NotFound for an unknown ID before anything has been written.
    if (rc == Result::Ok) rc = GetShapeLayer(storedLayer, shape.ID());
    if (rc == Result::Ok && replaceCoordinates) rc = ReplaceCoordinatesOfShape(shape.coordinates, shape.ID());
    if (rc == Result::Ok && replaceSetLinks) rc = ReplaceSetMembers(shape.setLinks, shape.ID(), false);
    if (rc == Result::Ok && replaceResources) rc = SaveObjectResources(shape.resources, shape.ID(), false);
    if (rc == Result::Ok && replaceInfo) rc = ReplaceObjectInfo(shape.info, shape.ID(), false);
    if (rc == Result::Ok) {
      Statement s;
      rc = s.Prepare(Statements(),
                     "UPDATE GeometryObjects SET Name=?2,CTime=?3,OType=?4,Layer=?5,GeodeticType=?6,Sign=?7,"
                     "Length=?8,Area=?9,CodeID=?13,CodeName=?14,CodeDescription=?15,CodeCategory=?16,"
                     "CodeComment=?17 WHERE ID=?1",
                     LastSqliteSlot()) == Result::Ok &&
                   BindShapeColumns(s, shape)
               ? s.StepDone()
               : Result::SqliteFailed;
    }
    // Linked shapes follow only a real change of layer, in two passes, one for each value of the
    // second argument. Both passes belong to the same scope as the shape's own update.
    if (rc == Result::Ok && shape.layer != storedLayer) {
      rc = MoveLinkedShapesToLayer(shape.ID(), 0, shape.layer, false);
      if (rc == Result::Ok) rc = MoveLinkedShapesToLayer(shape.ID(), 1, shape.layer, false);
    }
    if (rc == Result::Ok) rc = scope.Commit();
  }
  // Runs after success and failure alike, once the scope has ended, and is handed the outcome. Its
  // own result then decides whether the listener is told.
  rc = SettleFileDeletes(rc, filesBefore, useTransaction);
  if (rc != Result::Ok) return rc;
  if (Listener() != nullptr) Listener()->ObjectChanged(shape, MapId());
  hold.Release();
  return Result::Ok;
}

// Reads into the caller's record, which is cleared only once a row has been found. NotFound
// therefore leaves it as it was, while a failure further on can leave it partly filled.
int MapDb::GetShape(MapsDbShapeRecord& shape, const Guid& id, bool withCoordinates, bool withSetLinks,
                    bool withResources, bool withInfo) {
  static const std::string sql = std::string("SELECT * FROM ") + kShapeTable + " WHERE ID=?1";
  int rc = Result::Ok;
  // The shape and what hangs on it in one read transaction (joining a caller's read scope): each
  // statement on its own would take and drop the file's lock and check its header again.
  std::optional<ReadScope> read;
  // A shape alone is one statement and takes no read scope. Otherwise the scope lives to the end
  // of the function and so covers the links, resources and info read after the first statement has
  // ended.
  if (withCoordinates || withSetLinks || withResources || withInfo) read.emplace(*this);
  // With its coordinates, the shape comes in one statement: its columns first, then one row per
  // coordinate in time order (none, all NULL, for a shape without coordinates). A statement for
  // each cost a second bind, step and reset per shape. The shape's identifier and the
  // coordinates' shape are the bound one (blobs only ever equal the same bytes), so neither is
  // read: each would be one more copy in SQLite and one more column read here.
  static const std::string withCoords =
      std::string("SELECT g.Name,g.CTime,g.OType,g.Layer,g.GeodeticType,g.Sign,g.Length,g.Area,g.RawCount,"
                  "g.MediaCount,g.PicturesCount,g.CodeID,g.CodeName,g.CodeDescription,g.CodeCategory,"
                  "g.CodeComment,c.ID,c.Name,c.CTime,c.CoordsNum,c.BaseCoordsID,c.BaseObjectID,c.AntID,"
                  "c.AntHeight,c.AntHeightMode,c.CoordsType,c.CoordSysID,c.DataType,c.R1,c.R2,c.R3,"
                  "c.ErrorType,c.C1,c.C2,c.C3,c.C4,c.C5,c.C6,c.C7,c.C8,c.C9,c.C10,c.HDOP,c.VDOP,c.TDOP,"
                  "c.HRMS,c.VRMS,c.GPSSats,c.GLOSats,c.Epochs,c.ExData FROM ") +
      kShapeTable + " AS g LEFT JOIN Coords AS c ON c.GeomObjID=?1 WHERE g.ID=?1 ORDER BY c.CTime";
  // The joined SELECT gives the 16 shape columns as 0 to 15, so c.ID is column 17 - 1 = 16.
  constexpr int kFirstCoordColumn = kShapeColumns - 1;
  {
    const std::string& text = withCoordinates ? withCoords : sql;
    // The key's bytes stay here while the statement runs.
    const GuidBytes key = id.ToBlob();
    Statement s;
    // A nil ID is bound as NULL, and ID=NULL is true for no row, so it ends as NotFound.
    if (s.PrepareFullyBound(Statements(), text, LastSqliteSlot()) != Result::Ok ||
        !(id.IsNil() ? s.BindNull(1) : s.BindGuidBytesInPlace(1, key)))
      return Result::SqliteFailed;
    int step = s.Step();
    if (step == SQLITE_DONE) return Result::NotFound;
    if (step != SQLITE_ROW) return Result::SqliteFailed;
    shape.Clear();
    if (withCoordinates) {
      shape.SetID(id);
      // The first row carries both the shape and its first coordinate, so the shape is read before
      // the loop, and the loop starts on the row already stepped to. Three coordinates give three
      // rows that repeat the shape's columns, which are read once.
      ReadShapeColumnsAfterId(s, shape, 0);
      // The coordinate's identifier is never NULL in a stored row.
      for (; step == SQLITE_ROW; step = s.Step()) {
        if (!s.ColumnIsNull(kFirstCoordColumn))
          ReadCoordinateColumns(s, shape.coordinates.emplace_back(), kFirstCoordColumn, &id);
      }
      if (step != SQLITE_DONE) return Result::SqliteFailed;
    } else {
      ReadShapeColumns(s, shape);
    }
  }
  if (withSetLinks && (rc = GetSetMembers(shape.setLinks, id)) != Result::Ok) return rc;
  if (withResources && (rc = GetResourcesOfObject(shape.resources, id)) != Result::Ok) return rc;
  if (withInfo && (rc = ReadObjectInfo(shape.info, id)) != Result::Ok) return rc;
  return Result::Ok;
}

// Runs a query whose first column is an identifier; index is the number of the parameter that
// takes bound. Results are added to what ids already holds, and nil identifiers are left out.
// After a failure midway, those read so far stay in ids.
int MapDb::CollectIds(const std::string& sql, const Guid& bound, int index, std::vector<Guid>& ids) {
  Statement s;
  if (s.Prepare(Statements(), sql, LastSqliteSlot()) != Result::Ok || !s.BindGuidOrNull(index, bound))
    return Result::SqliteFailed;
  int step = SQLITE_ROW;
  while ((step = s.Step()) == SQLITE_ROW) {
    const Guid id = s.ColumnGuid(0);
    if (!id.IsNil()) ids.push_back(id);
  }
  return step == SQLITE_DONE ? Result::Ok : Result::SqliteFailed;
}

// The ID is also treated as that of a set. Its members are listed before its links are cleared, as
// they could not be found afterwards. The links go before the recursion, so members that lead back
// to this set find its list empty and the recursion ends. Members are deleted with their own
// members, inside the outermost scope, and each is reported to the listener before its owner.
int MapDb::DeleteShape(const Guid& id, bool withMembers, bool useTransaction) {
  if (!IsOpen()) return Result::NotOpen;
  ReportHold hold(*this);
  const std::size_t filesBefore = PendingFileCount();
  int rc = Result::Ok;
  {
    WriteScope scope(*this, useTransaction);
    rc = scope.Started();
    if (rc == Result::Ok) rc = DeleteResources(ObjectType::None, &id, false);
    std::vector<Guid> members;
    if (rc == Result::Ok && withMembers) rc = GetSetMemberIds(members, id);
    if (rc == Result::Ok) rc = ClearSetMembers(id, false);
    for (std::size_t i = 0; rc == Result::Ok && i < members.size(); ++i)
      rc = DeleteShape(members[i], true, false);
    std::vector<Guid> sets;
    if (rc == Result::Ok) rc = GetSetsOfObject(sets, id);
    // Sorting puts equal entries side by side so that unique can drop them: S2, S1, S2 becomes S1,
    // S2, and each set is handled once.
    std::sort(sets.begin(), sets.end());
    sets.erase(std::unique(sets.begin(), sets.end()), sets.end());
    for (std::size_t i = 0; rc == Result::Ok && i < sets.size(); ++i)
      rc = RemoveSetMember(sets[i], id, -1, false);
    if (rc == Result::Ok) rc = DeleteCoordinatesOfShape(id);
    if (rc == Result::Ok) {
      std::string sql;
      rc = JoinSql(sql, 128, {"DELETE FROM", kShapeTable, "WHERE ID=?1"});
      Statement s;
      if (rc == Result::Ok) {
        rc = s.Prepare(Statements(), sql, LastSqliteSlot()) == Result::Ok && s.BindGuidOrNull(1, id)
                 ? s.StepDone()
                 : Result::SqliteFailed;
      }
    }
    if (rc == Result::Ok) rc = scope.Commit();
  }
  rc = SettleFileDeletes(rc, filesBefore, useTransaction);
  if (rc != Result::Ok) return rc;
  if (Listener() != nullptr) Listener()->ObjectDeleted(id, MapId());
  hold.Release();
  return Result::Ok;
}

// Changes only the layer column and takes the linked shapes along in the same scope. Unlike
// UpdateShape, it does not compare with the old layer first, and it makes no listener call itself.
int MapDb::MoveShapeToLayer(const Guid& shapeId, const Guid& layerId, bool useTransaction) {
  if (!IsOpen()) return useTransaction ? Result::NotOpen : Result::SqliteFailed;
  WriteScope scope(*this, useTransaction);
  int rc = scope.Started();
  if (rc != Result::Ok) return rc;
  std::string sql;
  rc = JoinSql(sql, 128, {"UPDATE", kShapeTable, "SET", "Layer=?2", "WHERE ID=?1"});
  if (rc != Result::Ok) return rc;
  {
    // The block ends this statement before the linked shapes are moved and the commit is made.
    Statement s;
    if (s.Prepare(Statements(), sql, LastSqliteSlot()) != Result::Ok || !s.BindGuidOrNull(1, shapeId) ||
        !s.BindGuidOrNull(2, layerId)) {
      return Result::SqliteFailed;
    }
    rc = s.StepDone();
    if (rc != Result::Ok) return rc;
  }
  rc = MoveLinkedShapesToLayer(shapeId, 1, layerId, false);
  if (rc == Result::Ok) rc = MoveLinkedShapesToLayer(shapeId, 0, layerId, false);
  if (rc != Result::Ok) return rc;
  return scope.Commit();
}

// Writes layerId on Ok only. UpdateShape depends on NotFound being told apart from a failed
// statement.
int MapDb::GetShapeLayer(Guid& layerId, const Guid& shapeId) {
  std::string sql;
  const int rc = JoinSql(sql, 64, {"SELECT", "Layer", "FROM", kShapeTable, "WHERE ID=?1"});
  if (rc != Result::Ok) return rc;
  Statement s;
  if (s.Prepare(Statements(), sql, LastSqliteSlot()) != Result::Ok || !s.BindGuidOrNull(1, shapeId))
    return Result::SqliteFailed;
  const int step = s.Step();
  if (step == SQLITE_DONE) return Result::NotFound;
  if (step != SQLITE_ROW) return Result::SqliteFailed;
  layerId = s.ColumnGuid(0);
  return Result::Ok;
}

// A nil layerId counts the type over all layers. The text then has no ?2, and SQLite refuses a
// bind to a parameter that does not exist, so the second bind hangs on the same test.
int MapDb::CountShapes(int type, const Guid& layerId, int& count) {
  std::string sql;
  const int rc =
      layerId.IsNil()
          ? JoinSql(sql, 128, {"SELECT COUNT(*) FROM", kShapeTable, "WHERE", "OType=?1"})
          : JoinSql(sql, 128, {"SELECT COUNT(*) FROM", kShapeTable, "WHERE", "OType=?1", "AND Layer=?2"});
  if (rc != Result::Ok) return rc;
  Statement s;
  if (s.Prepare(Statements(), sql, LastSqliteSlot()) != Result::Ok || !s.BindInt(1, type) ||
      (!layerId.IsNil() && !s.BindGuidOrNull(2, layerId))) {
    return Result::SqliteFailed;
  }
  // COUNT(*) gives one row even when nothing matches, with the value 0, so a missing row is a
  // failure and not an empty result.
  if (s.Step() != SQLITE_ROW) return Result::SqliteFailed;
  count = static_cast<int>(s.ColumnInt(0));
  return Result::Ok;
}

}  // namespace MapsDb
