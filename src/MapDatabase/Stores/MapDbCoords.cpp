// Coordinates of the map's shapes (table Coords).
#include <cmath>

#include "MapDatabase/Stores/MapDb.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "MapDatabase/Stores/SqlText.h"
#include "Utils/Time/Mjd.h"

namespace MapsDb {
namespace {

// Parameter n holds the column that ReadCoordinateColumns reads at n-1, so hrms is bound at 31 and
// read at 30. A change to one numbering must be made in the other and in the count given to
// BuildInsertStatement.
bool BindCoord(Statement& s, const MapsDbCoordRecord& r) {
  bool ok = s.BindGuidOrNull(1, r.ID()) && s.BindText(2, r.Name()) && s.BindDouble(3, r.CTime()) &&
            s.BindGuidOrNull(4, r.geomObjId) && s.BindInt(5, r.coordsNum) &&
            s.BindGuidOrNull(6, r.baseCoordsId) && s.BindNull(7) &&
            s.BindText(8, r.antId) && s.BindDouble(9, r.antHeight) && s.BindInt(10, r.AntHeightMode()) &&
            s.BindInt(11, r.CoordsType()) && s.BindGuidOrNull(12, r.coordSysId) &&
            s.BindInt(13, r.DataType());
  for (int i = 0; i < 3 && ok; ++i) ok = s.BindDouble(14 + i, r.r[static_cast<std::size_t>(i)]);
  ok = ok && s.BindInt(17, r.ErrorType());
  for (int i = 0; i < 10 && ok; ++i) ok = s.BindDouble(18 + i, r.c[static_cast<std::size_t>(i)]);
  for (int i = 0; i < 3 && ok; ++i)
    ok = s.BindDouble(28 + i, static_cast<double>(r.dop[static_cast<std::size_t>(i)]));
  ok = ok && s.BindDouble(31, r.hrms) && s.BindDouble(32, r.vrms) && s.BindInt(33, r.gpsSats) &&
       s.BindInt(34, r.gloSats) && s.BindInt(35, r.epochs);
  // The base object and the extra data are written by no part of this program.
  return ok && s.BindNull(36);
}

}  // namespace

// Completes the record in place before writing it, so the ID and time filled in here stay in the
// record even when the row is refused.
int MapDb::WriteCoordinateRow(MapsDbCoordRecord& record, Statement& statement) {
  if (!statement.IsOpen()) return Result::NoStatement;
  if (record.geomObjId.IsNil()) return Result::BadArgument;
  if (record.ID().IsNil()) record.NewID();
  if (record.CTime() == 0.0) {
    record.SetTimeNow();
    // Rows of one shape are read back by time; a coordinate stamped in the same millisecond as
    // the one before it goes one millisecond after it.
    if (record.CTime() == lastCoordTime_) record.SetCTime(record.CTime() + Util::kMjdMillisecond);
  }
  lastCoordTime_ = record.CTime();
  // SQLite turns a bound NaN into NULL, so none is let through: in r it refuses the row, in the
  // fields below it is replaced by zero and the row is kept.
  for (double v : record.r) {
    if (std::isnan(v)) return Result::BadValue;
  }
  bool repaired = false;
  for (double& v : record.c) {
    if (std::isnan(v)) {
      v = 0.0;
      repaired = true;
    }
  }
  // The old error type must not stand beside a value that was made up here. Repairs to dop, hrms
  // and vrms leave it alone.
  if (repaired) record.SetErrorType(0);
  for (float& v : record.dop) {
    if (std::isnan(v)) v = 0.0f;
  }
  // The two are kept or dropped as a pair: with hrms 0.02 and vrms NaN, both are stored as 0.0.
  if (std::isnan(record.vrms) || std::isnan(record.hrms)) record.vrms = record.hrms = 0.0;
  // SQLite refuses new bindings on a statement that has been stepped and not reset, so this must
  // come before BindCoord when one statement writes row after row.
  if (statement.Reset() != Result::Ok) return Result::SqliteFailed;
  if (!BindCoord(statement, record)) return Result::SqliteFailed;
  return statement.StepDone();
}

// Whatever statement keep held is dropped first. After a failure keep is therefore closed, and
// after a success it holds the prepared statement, ready for further calls of WriteCoordinateRow.
int MapDb::InsertCoordinate(MapsDbCoordRecord& record, Statement* keep, bool replace) {
  if (keep != nullptr) keep->Finalize();
  static const std::string insert = [] {
    std::string text;
    BuildInsertStatement(text, 256, "Coords", 36, kInsertPlain);
    return text;
  }();
  // An edit takes the row's place as a REPLACE would, but in place: a REPLACE first deletes the
  // row, which a coordinate based on it refuses, so the edit of a base coordinate would fail.
  static const std::string replaceRow =
      insert +
      " ON CONFLICT(ID) DO UPDATE SET Name=excluded.Name,CTime=excluded.CTime,GeomObjID=excluded.GeomObjID,"
      "CoordsNum=excluded.CoordsNum,BaseCoordsID=excluded.BaseCoordsID,BaseObjectID=excluded.BaseObjectID,"
      "AntID=excluded.AntID,AntHeight=excluded.AntHeight,AntHeightMode=excluded.AntHeightMode,"
      "CoordsType=excluded.CoordsType,CoordSysID=excluded.CoordSysID,DataType=excluded.DataType,"
      "R1=excluded.R1,R2=excluded.R2,R3=excluded.R3,ErrorType=excluded.ErrorType,C1=excluded.C1,"
      "C2=excluded.C2,C3=excluded.C3,C4=excluded.C4,C5=excluded.C5,C6=excluded.C6,C7=excluded.C7,"
      "C8=excluded.C8,C9=excluded.C9,C10=excluded.C10,HDOP=excluded.HDOP,VDOP=excluded.VDOP,"
      "TDOP=excluded.TDOP,HRMS=excluded.HRMS,VRMS=excluded.VRMS,GPSSats=excluded.GPSSats,"
      "GLOSats=excluded.GLOSats,Epochs=excluded.Epochs,ExData=excluded.ExData";
  // WriteCoordinateRow binds every column.
  Statement s;
  if (s.PrepareFullyBound(Statements(), replace ? replaceRow : insert, LastSqliteSlot()) != Result::Ok)
    return Result::SqliteFailed;
  const int written = WriteCoordinateRow(record, s);
  if (written == Result::Ok && keep != nullptr) *keep = std::move(s);
  return written;
}

// Stops at the first record that fails. A nil shape is refused even with no records, while an
// empty list for a real shape succeeds even on a closed store.
int MapDb::AddCoordinates(std::vector<MapsDbCoordRecord>& records, const Guid& shapeId, bool useTransaction) {
  if (shapeId.IsNil()) return Result::BadArgument;
  if (records.empty()) return Result::Ok;
  // A closed store refuses the BEGIN as "not open"; without one, the insert's prepare fails.
  if (!IsOpen()) return useTransaction ? Result::NotOpen : Result::SqliteFailed;
  WriteScope scope(*this, useTransaction);
  if (scope.Started() != Result::Ok) return scope.Started();
  Statement statement;
  for (std::size_t i = 0; i < records.size(); ++i) {
    records[i].geomObjId = shapeId;
    // Only the first record prepares SQL. With three records, InsertCoordinate prepares and writes
    // the first, and WriteCoordinateRow writes the other two with the statement it left behind.
    const int rc =
        i == 0 ? InsertCoordinate(records[i], &statement, false) : WriteCoordinateRow(records[i], statement);
    if (rc != Result::Ok) return rc;
  }
  statement.Finalize();
  return scope.Commit();
}

// Takes one step, so repeated calls walk a query opened by OpenCoordinates. NotFound marks the end
// of the rows as well as an empty result, and the record is then left unchanged.
int MapDb::ReadCoordinateRow(MapsDbCoordRecord& r, Statement& s) {
  const int step = s.Step();
  if (step == SQLITE_DONE) return Result::NotFound;
  if (step != SQLITE_ROW) return Result::SqliteFailed;
  ReadCoordinateColumns(s, r, 0);
  return Result::Ok;
}

void MapDb::ReadCoordinateColumns(const Statement& s, MapsDbCoordRecord& r, int first, const Guid* knownShape) {
  r.SetID(s.ColumnGuid(first + 0));
  r.SetName(s.ColumnText(first + 1));
  r.SetCTime(s.ColumnDouble(first + 2));
  if (knownShape != nullptr) {
    r.geomObjId = *knownShape;
    // The three columns before the gap are already read; from here on the indexes drop by one.
    // With first at 17, CTime was read at 19 and coordsNum comes from 16 + 4 = 20, the next
    // column.
    --first;
  } else {
    r.geomObjId = s.ColumnGuid(first + 3);
  }
  r.coordsNum = static_cast<int>(s.ColumnInt(first + 4));
  r.baseCoordsId = s.ColumnGuid(first + 5);
  r.baseObjectId = s.ColumnGuid(first + 6);
  r.antId = s.ColumnText(first + 7);
  r.antHeight = s.ColumnDouble(first + 8);
  r.SetAntHeightMode(static_cast<int>(s.ColumnInt(first + 9)));
  r.SetCoordsType(static_cast<int>(s.ColumnInt(first + 10)));
  r.coordSysId = s.ColumnGuid(first + 11);
  r.SetDataType(static_cast<int>(s.ColumnInt(first + 12)));
  for (int i = 0; i < 3; ++i) r.r[static_cast<std::size_t>(i)] = s.ColumnDouble(first + 13 + i);
  r.SetErrorType(static_cast<int>(s.ColumnInt(first + 16)));
  for (int i = 0; i < 10; ++i) r.c[static_cast<std::size_t>(i)] = s.ColumnDouble(first + 17 + i);
  for (int i = 0; i < 3; ++i)
    r.dop[static_cast<std::size_t>(i)] = static_cast<float>(s.ColumnDouble(first + 27 + i));
  r.hrms = s.ColumnDouble(first + 30);
  r.vrms = s.ColumnDouble(first + 31);
  r.gpsSats = static_cast<int>(s.ColumnInt(first + 32));
  r.gloSats = static_cast<int>(s.ColumnInt(first + 33));
  r.epochs = static_cast<int>(s.ColumnInt(first + 34));
  // The extra data column is not decoded; the reset keeps a reused record from carrying data it
  // held before.
  r.exData.reset();
}

// Reads the first row of one of three queries. A nil ID selects the whole table in no set order,
// whatever byShape says. The statement goes to keep only when there is a first row.
int MapDb::OpenCoordinates(MapsDbCoordRecord& record, Statement* keep, const Guid& id, bool byShape) {
  std::string sql;
  int rc = Result::Ok;
  if (id.IsNil()) {
    rc = JoinSql(sql, 128, {"SELECT * FROM", "Coords"});
  } else if (byShape) {
    rc = JoinSql(sql, 128, {"SELECT * FROM", "Coords", "WHERE GeomObjID=?1", "ORDER BY", "CTime"});
  } else {
    rc = JoinSql(sql, 128, {"SELECT * FROM", "Coords", "WHERE ID=?1"});
  }
  if (rc != Result::Ok) return rc;
  if (keep != nullptr) keep->Finalize();
  Statement s;
  if (s.Prepare(Statements(), sql, LastSqliteSlot()) != Result::Ok) return Result::SqliteFailed;
  if (!id.IsNil() && !s.BindGuid(1, id)) return Result::SqliteFailed;
  rc = ReadCoordinateRow(record, s);
  if (rc == Result::Ok && keep != nullptr) *keep = std::move(s);
  return rc;
}

// Appends without clearing the list. Unlike OpenCoordinates, it treats a shape without coordinates
// as a success, and after a failed step the rows read so far stay in the list.
int MapDb::GetCoordinatesOfShape(std::vector<MapsDbCoordRecord>& list, const Guid& shapeId) {
  static const std::string ofShape = "SELECT * FROM Coords WHERE GeomObjID=?1 ORDER BY CTime";
  // A nil identifier asks for every coordinate of the map.
  static const std::string all = "SELECT * FROM Coords";
  Statement s;
  if (s.PrepareFullyBound(Statements(), shapeId.IsNil() ? all : ofShape, LastSqliteSlot()) != Result::Ok ||
      (!shapeId.IsNil() && !s.BindGuid(1, shapeId)))
    return Result::SqliteFailed;
  // Each row is decoded into its place in the list.
  int step = SQLITE_ROW;
  while ((step = s.Step()) == SQLITE_ROW) ReadCoordinateColumns(s, list.emplace_back(), 0);
  return step == SQLITE_DONE ? Result::Ok : Result::SqliteFailed;
}

// A coordinate that another one uses as its base cannot be deleted, the same rule that makes
// InsertCoordinate update in place.
int MapDb::DeleteCoordinate(const Guid& id) {
  if (!IsOpen()) return Result::NotOpen;
  Statement s;
  if (s.Prepare(Statements(), "DELETE FROM Coords WHERE ID=?1", LastSqliteSlot()) != Result::Ok ||
      !s.BindGuidOrNull(1, id)) {
    return Result::SqliteFailed;
  }
  return s.StepDone();
}

// One statement removes all the rows, so SQLite applies it whole or not at all. On a closed store
// the failed prepare answers SqliteFailed, where DeleteCoordinate answers NotOpen.
int MapDb::DeleteCoordinatesOfShape(const Guid& shapeId) {
  Statement s;
  if (s.Prepare(Statements(), "DELETE FROM Coords WHERE GeomObjID=?1", LastSqliteSlot()) != Result::Ok ||
      !s.BindGuidOrNull(1, shapeId)) {
    return Result::SqliteFailed;
  }
  return s.StepDone();
}

}  // namespace MapsDb
