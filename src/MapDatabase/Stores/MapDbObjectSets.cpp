// Members of object sets (table ObjectSets): the ordered points of polylines and parcels.
#include "MapDatabase/Stores/MapDb.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "MapDatabase/Stores/SqlText.h"
#include "Utils/Time/Mjd.h"

namespace MapsDb {
namespace {

// Columns in binding order: SetID, the set type, ObjID, ObjOType, ObjNum, LinkTime. Read with
// SELECT * they count from 0, which makes ObjNum column 4.
constexpr int kSetColumns = 6;

// Columns ObjID, ObjOType, ObjNum, LinkTime from the first on.
bool ReadLink(const Statement& s, ObjectSetLink& link) {
  link.objId = s.ColumnGuid(0);
  link.objOType = static_cast<int>(s.ColumnInt(1));
  link.objNum = static_cast<int>(s.ColumnInt(2));
  link.linkTime = s.ColumnDouble(3);
  return true;
}

// Built on the first call and shared by AddSetMember and AddSetMembers, which both have to bind
// all six values before stepping.
const std::string& SetInsertText() {
  static const std::string text = [] {
    std::string sql;
    BuildInsertStatement(sql, 128, "ObjectSets", kSetColumns, kInsertPlain);
    return sql;
  }();
  return text;
}

}  // namespace

// Replaces the stored length and area by -1 after the members of a set changed, so that values of
// the former points don't remain. An id without a row is no error, since an UPDATE may match
// nothing.
int MapDb::ResetShapeMeasures(const Guid& shapeId) {
  std::string sql;
  const int rc = JoinSql(sql, 128, {"UPDATE", "GeometryObjects", "SET Length=-1,Area=-1", "WHERE ID=?1"});
  if (rc != Result::Ok) return rc;
  Statement s;
  if (s.Prepare(Statements(), sql, LastSqliteSlot()) != Result::Ok || !s.BindGuidOrNull(1, shapeId))
    return Result::SqliteFailed;
  return s.StepDone();
}

// Finds the position behind the last member. If setEnds_ knows the end and its row still exists,
// the answer is that position plus one; otherwise MAX(ObjNum) decides. A known end of 11 gives 12,
// a maximum of 4 gives 5, and an empty set gives 0.
int MapDb::NextSetPosition(const Guid& setId, std::int64_t otherCommits, int& position) {
  const auto known = setEnds_.find(setId);
  if (known != setEnds_.end()) {
    // Copied first because erase invalidates the iterator. The entry is used up by the lookup;
    // AddSetMember stores a new one for the member it appends.
    const SetEnd end = known->second;
    setEnds_.erase(known);
    // A text of the caller's or another connection may have appended behind the member known
    // last; the check below would not see that.
    if (end.epoch == CurrentState().epoch && otherCommits >= 0 && end.otherCommits == otherCommits) {
      Statement s;
      if (s.Prepare(Statements(), "SELECT 1 FROM ObjectSets WHERE SetID=?1 AND ObjID=?3 AND ObjNum=?5",
                    LastSqliteSlot()) != Result::Ok ||
          !s.BindGuidOrNull(1, setId) || !s.BindGuidOrNull(3, end.member) || !s.BindInt(5, end.position)) {
        return Result::SqliteFailed;
      }
      const int step = s.Step();
      if (step == SQLITE_ROW) {
        position = end.position + 1;
        return Result::Ok;
      }
      // No row means that the remembered member has gone or moved, so the search goes on with MAX
      // below.
      if (step != SQLITE_DONE) return Result::SqliteFailed;
    }
  }
  Statement s;
  if (s.Prepare(Statements(), "SELECT MAX(ObjNum) FROM ObjectSets WHERE SetID=?1", LastSqliteSlot()) !=
          Result::Ok ||
      !s.BindGuidOrNull(1, setId)) {
    return Result::SqliteFailed;
  }
  const int step = s.Step();
  if (step != SQLITE_ROW && step != SQLITE_DONE) return Result::SqliteFailed;
  // MAX over no rows still returns one row, holding NULL. A set with only negative positions also
  // starts at 0.
  const bool none = step == SQLITE_DONE || s.ColumnIsNull(0) || s.ColumnInt(0) < 0;
  position = none ? 0 : static_cast<int>(s.ColumnInt(0)) + 1;
  return Result::Ok;
}

int MapDb::AddSetMember(const Guid& setId, int setType, ObjectSetLink& link, bool useTransaction) {
  // Without a layer from the caller, the member's layer is read from the database.
  return AddSetMember(setId, setType, link, useTransaction, nullptr);
}

// Adds one member and brings it to the layer of the set. An objNum of -1 appends, and 0 or more
// inserts there and moves the later members up; another negative number is stored as given and
// moves nothing. The link is also output: it receives the position and, if its time was 0, the
// current time.
int MapDb::AddSetMember(const Guid& setId, int setType, ObjectSetLink& link, bool useTransaction,
                        const Guid* memberLayer) {
  if (setId.IsNil() || link.objId.IsNil()) return Result::BadArgument;
  if (link.linkTime == 0.0) link.linkTime = Util::NowMjd();
  WriteScope scope(*this, useTransaction);
  int rc = scope.Started();
  if (rc != Result::Ok) return rc;
  const bool append = link.objNum == -1;
  std::int64_t otherCommits = -1;
  bool known = false;
  // If the append before this one went to the same set and nothing has been written in between,
  // its position and layer still hold, which saves the lookup of the end, the layer query and the
  // reset of the measures.
  if (append && memberLayer != nullptr && appendTrusted_ && knownAppend_.setId == setId) {
    // SQLite lets only one connection write at a time, so within the same write transaction no
    // other can have added members. Outside it the commit count has to be compared.
    if (SameWriteTransaction(knownAppend_.state)) {
      known = true;
      otherCommits = knownAppend_.otherCommits;
    } else {
      otherCommits = OtherCommits();
      known = otherCommits >= 0 && otherCommits == knownAppend_.otherCommits;
    }
  }
  if (known) {
    link.objNum = knownAppend_.position + 1;
  } else if (append) {
    // The count may already have been read above; it is asked for again only if it is still
    // negative.
    if (otherCommits < 0) otherCommits = OtherCommits();
    rc = NextSetPosition(setId, otherCommits, link.objNum);
    if (rc != Result::Ok) return rc;
  } else if (link.objNum >= 0) {
    Statement s;
    // Has to come before the insert, or the new row would be moved as well. Inserting at 1 into
    // positions 0, 1, 2 turns the old 1 and 2 into 2 and 3 and leaves 1 free.
    if (s.Prepare(Statements(), "UPDATE ObjectSets SET ObjNum=ObjNum+1 WHERE SetID=?1 AND ObjNum>=?2",
                  LastSqliteSlot()) != Result::Ok ||
        !s.BindGuidOrNull(1, setId) || !s.BindInt(2, link.objNum)) {
      return Result::SqliteFailed;
    }
    rc = s.StepDone();
    if (rc != Result::Ok) return rc;
  }
  if (append) {
    // Noted before the row is written. If the insert fails or is undone, NextSetPosition doesn't
    // find the row and falls back to MAX.
    setEnds_[setId] = SetEnd{link.objId, link.objNum, CurrentState().epoch, otherCommits};
  } else {
    // An insert at a given position can move the last member, so the remembered end no longer
    // holds.
    setEnds_.erase(setId);
  }
  {
    Statement s;
    if (s.PrepareFullyBound(Statements(), SetInsertText(), LastSqliteSlot()) != Result::Ok ||
        !s.BindGuidOrNull(1, setId) || !s.BindInt(2, setType) || !s.BindGuidOrNull(3, link.objId) ||
        !s.BindInt(4, link.objOType) || !s.BindInt(5, link.objNum) || !s.BindDouble(6, link.linkTime)) {
      return Result::SqliteFailed;
    }
    rc = s.StepDone();
    if (rc != Result::Ok) return rc;
  }
  Guid setLayer;
  // Declared out here because memberLayer may point to it until the end of the method.
  Guid storedLayer;
  if (known) {
    setLayer = knownAppend_.setLayer;
  } else {
    rc = GetShapeLayer(setLayer, setId);
  }
  if (rc == Result::Ok && memberLayer == nullptr) {
    rc = GetShapeLayer(storedLayer, link.objId);
    memberLayer = &storedLayer;
  }
  if (rc == Result::Ok && setLayer != *memberLayer) rc = MoveShapeToLayer(link.objId, setLayer, false);
  // The known append reset the measures, and nothing changed them since.
  if (rc == Result::Ok && !known) rc = ResetShapeMeasures(setId);
  if (rc != Result::Ok) return rc;
  rc = scope.Commit();
  // By now memberLayer is set on every successful path, so an append whose caller gave no layer is
  // remembered too.
  if (rc == Result::Ok && append && memberLayer != nullptr) {
    // AddShape makes it valid once its whole write ended well.
    knownAppend_ = KnownAppend{setId, link.objId, link.objNum, setLayer, otherCommits, KnownState{}, false};
  }
  return rc;
}

// Writes many links with one statement, without looking up the end or moving existing members, so
// the positions must not collide with those already in the set. Unlike AddSetMember it leaves the
// layers of the members alone. An empty list returns at once and resets no measures.
int MapDb::AddSetMembers(const Guid& setId, int setType, std::vector<ObjectSetLink> links, bool resetMeasures,
                         bool useTransaction) {
  if (links.empty()) return Result::Ok;
  setEnds_.erase(setId);
  // The first link decides for all: if it holds -1, three links get 0, 1 and 2 whatever the others
  // hold. The links are taken by value, so the caller's list keeps its numbers.
  if (links.front().objNum == -1) {
    for (std::size_t i = 0; i < links.size(); ++i) links[i].objNum = static_cast<int>(i);
  }
  const double now = Util::NowMjd();
  WriteScope scope(*this, useTransaction);
  int rc = scope.Started();
  if (rc != Result::Ok) return rc;
  {
    Statement s;
    if (s.PrepareFullyBound(Statements(), SetInsertText(), LastSqliteSlot()) != Result::Ok ||
        !s.BindGuidOrNull(1, setId) || !s.BindInt(2, setType) || !s.BindDouble(6, now)) {
      return Result::SqliteFailed;
    }
    for (const ObjectSetLink& link : links) {
      if (s.Reset() != Result::Ok || !s.BindGuidOrNull(3, link.objId) || !s.BindInt(4, link.objOType) ||
          !s.BindInt(5, link.objNum)) {
        return Result::SqliteFailed;
      }
      rc = s.StepDone();
      if (rc != Result::Ok) return rc;
    }
  }
  if (resetMeasures) {
    rc = ResetShapeMeasures(setId);
    if (rc != Result::Ok) return rc;
  }
  return scope.Commit();
}

// Clears the set and adds the links one by one, with all inner calls running inside this scope.
// Positions therefore work as in AddSetMember: A at 0 followed by B at 0 ends as B 0, A 1. An
// empty list leaves the set empty.
int MapDb::ReplaceSetMembers(const std::vector<ObjectSetLink>& links, const Guid& setId,
                             bool useTransaction) {
  if (setId.IsNil()) return Result::BadArgument;
  WriteScope scope(*this, useTransaction);
  int rc = scope.Started();
  if (rc == Result::Ok) rc = ClearSetMembers(setId, false);
  for (std::size_t i = 0; rc == Result::Ok && i < links.size(); ++i) {
    // A copy, since AddSetMember writes the position and time back into the link.
    ObjectSetLink link = links[i];
    rc = AddSetMember(setId, 0, link, false);
  }
  if (rc == Result::Ok) rc = ResetShapeMeasures(setId);
  if (rc != Result::Ok) return rc;
  return scope.Commit();
}

// Removes one occurrence of a member, or every one if position is -1, and closes the gaps. The
// positions have to be read before the delete, because afterwards nothing tells where the gaps
// are.
int MapDb::RemoveSetMember(const Guid& setId, const Guid& memberId, int position, bool useTransaction) {
  if (setId.IsNil()) return Result::BadArgument;
  // Dropping an entry costs only a MAX query on the next append, so it is done even if the removal
  // fails later.
  setEnds_.erase(setId);
  const bool every = position == -1;
  std::string find;
  std::string remove;
  int rc =
      every ? JoinSql(find, 128,
                      {"SELECT * FROM", "ObjectSets", "WHERE SetID=?1", "AND", "ObjID=?5", "ORDER BY ObjNum"})
            : JoinSql(find, 128,
                      {"SELECT * FROM", "ObjectSets", "WHERE SetID=?1", "AND", "ObjID=?5", "AND ObjNum=?3"});
  if (rc == Result::Ok) {
    rc = every ? JoinSql(remove, 128, {"DELETE FROM", "ObjectSets", "WHERE SetID=?1", "AND", "ObjID=?5"})
               : JoinSql(remove, 128,
                         {"DELETE FROM", "ObjectSets", "WHERE SetID=?1", "AND", "ObjID=?5", "AND ObjNum=?3"});
  }
  if (rc != Result::Ok) return rc;
  auto bind = [&](Statement& s) {
    // The texts for every occurrence contain no ?3, so the position is bound only for a single
    // one.
    return s.BindGuidOrNull(1, setId) && s.BindGuidOrNull(5, memberId) && (every || s.BindInt(3, position));
  };

  WriteScope scope(*this, useTransaction);
  rc = scope.Started();
  if (rc != Result::Ok) return rc;
  std::vector<int> positions;
  {
    Statement s;
    if (s.Prepare(Statements(), find, LastSqliteSlot()) != Result::Ok || !bind(s))
      return Result::SqliteFailed;
    int step = SQLITE_ROW;
    while ((step = s.Step()) == SQLITE_ROW) positions.push_back(static_cast<int>(s.ColumnInt(4)));
    if (step != SQLITE_DONE) return Result::SqliteFailed;
  }
  if (positions.empty()) return Result::NotFound;
  {
    Statement s;
    if (s.Prepare(Statements(), remove, LastSqliteSlot()) != Result::Ok || !bind(s))
      return Result::SqliteFailed;
    rc = s.StepDone();
    if (rc != Result::Ok) return rc;
  }
  {
    Statement s;
    if (s.Prepare(Statements(), "UPDATE ObjectSets SET ObjNum=ObjNum-1 WHERE SetID=?1 AND ObjNum>?2",
                  LastSqliteSlot()) != Result::Ok ||
        !s.BindGuidOrNull(1, setId)) {
      return Result::SqliteFailed;
    }
    // Highest first: each close-up then moves only members that have not been counted yet.
    for (auto it = positions.rbegin(); it != positions.rend(); ++it) {
      // A negative position has no place in the sequence and so leaves no gap.
      if (*it < 0) continue;
      if (s.Reset() != Result::Ok || !s.BindInt(2, *it)) return Result::SqliteFailed;
      rc = s.StepDone();
      if (rc != Result::Ok) return rc;
    }
  }
  rc = ResetShapeMeasures(setId);
  if (rc != Result::Ok) return rc;
  return scope.Commit();
}

// Removes only the links; the member shapes themselves stay.
int MapDb::ClearSetMembers(const Guid& setId, bool useTransaction) {
  if (setId.IsNil()) return Result::BadArgument;
  std::string sql;
  int rc = JoinSql(sql, 128, {"DELETE FROM", "ObjectSets", "WHERE SetID=?1"});
  if (rc != Result::Ok) return rc;
  setEnds_.erase(setId);
  WriteScope scope(*this, useTransaction);
  rc = scope.Started();
  if (rc != Result::Ok) return rc;
  {
    Statement s;
    if (s.Prepare(Statements(), sql, LastSqliteSlot()) != Result::Ok || !s.BindGuidOrNull(1, setId))
      return Result::SqliteFailed;
    rc = s.StepDone();
    if (rc != Result::Ok) return rc;
  }
  rc = ResetShapeMeasures(setId);
  if (rc != Result::Ok) return rc;
  return scope.Commit();
}

// Appends to links in order of position. Rows read before a failing step remain in the list.
int MapDb::GetSetMembers(std::vector<ObjectSetLink>& links, const Guid& setId) {
  // Only the columns a link holds: the rows are sorted by position first, whole.
  static const std::string sql =
      "SELECT ObjID,ObjOType,ObjNum,LinkTime FROM ObjectSets WHERE SetID=?1 ORDER BY ObjNum";
  Statement s;
  if (s.PrepareFullyBound(Statements(), sql, LastSqliteSlot()) != Result::Ok || !s.BindGuidOrNull(1, setId))
    return Result::SqliteFailed;
  int step = SQLITE_ROW;
  while ((step = s.Step()) == SQLITE_ROW) {
    ObjectSetLink link;
    ReadLink(s, link);
    links.push_back(link);
  }
  return step == SQLITE_DONE ? Result::Ok : Result::SqliteFailed;
}

// The ids come in no defined order; where the sequence of the points matters, GetSetMembers sorts
// by position.
int MapDb::GetSetMemberIds(std::vector<Guid>& ids, const Guid& setId) {
  std::string sql;
  const int rc = JoinSql(sql, 128, {"SELECT ObjID FROM", "ObjectSets", "WHERE SetID=?1"});
  if (rc != Result::Ok) return rc;
  return CollectIds(sql, setId, 1, ids);
}

// The query returns one row for each link, so a set holding the object twice is found twice. The 5
// passed on has to match ?5.
int MapDb::GetSetsOfObject(std::vector<Guid>& ids, const Guid& objectId) {
  std::string sql;
  const int rc = JoinSql(sql, 128, {"SELECT", "SetID", "FROM", "ObjectSets", "WHERE", "ObjID=?5"});
  if (rc != Result::Ok) return rc;
  return CollectIds(sql, objectId, 5, ids);
}

// Moves the shapes linked to this one, not the shape itself: direction 0 takes the sets it is a
// member of, direction 1 the members it has as a set. A nil layer stands for the layer the shape
// is on.
int MapDb::MoveLinkedShapesToLayer(const Guid& shapeId, int direction, const Guid& layerId,
                                   bool useTransaction) {
  WriteScope scope(*this, useTransaction);
  int rc = scope.Started();
  if (rc != Result::Ok) return rc;
  Guid target = layerId;
  if (target.IsNil()) {
    rc = GetShapeLayer(target, shapeId);
    if (rc != Result::Ok) return rc;
  }
  const char* other = nullptr;
  const char* self = nullptr;
  if (direction == 0) {
    other = "s.SetID";
    self = "s.ObjID";
  } else if (direction == 1) {
    other = "s.ObjID";
    self = "s.SetID";
  } else {
    return Result::BadArgument;
  }
  // For direction 1 this selects s.ObjID where s.SetID=?1. Shapes already on the target are left
  // out, and so are links whose shape has no row: their g.Layer is NULL, and a comparison with
  // NULL is never true.
  const std::string sql = std::string("SELECT ") + other +
                          " FROM ObjectSets as s LEFT JOIN GeometryObjects AS g ON " + other +
                          "=g.ID WHERE " + self + "=?1 AND g.Layer<>?2";
  // Collected in full first, because the moves change the very column that the query filters by.
  std::vector<Guid> linked;
  {
    Statement s;
    if (s.Prepare(Statements(), sql, LastSqliteSlot()) != Result::Ok || !s.BindGuidOrNull(1, shapeId) ||
        !s.BindGuidOrNull(2, target)) {
      return Result::SqliteFailed;
    }
    int step = SQLITE_ROW;
    while ((step = s.Step()) == SQLITE_ROW) linked.push_back(s.ColumnGuid(0));
    if (step != SQLITE_DONE) return Result::SqliteFailed;
  }
  for (const Guid& id : linked) {
    rc = MoveShapeToLayer(id, target, false);
    if (rc != Result::Ok) return rc;
  }
  return scope.Commit();
}

}  // namespace MapsDb
