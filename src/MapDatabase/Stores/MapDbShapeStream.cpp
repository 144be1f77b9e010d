// All shapes of one type with their coordinates, read by one statement as it steps.
#include <cstdint>
#include <optional>

#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/MapDb.h"
#include "MapDatabase/Stores/ObjectTypeFlags.h"
#include "MapDatabase/Stores/ResultCodes.h"

namespace MapsDb {
namespace {

// The shape's rowid, its identifier and its other columns, then one row per coordinate in time
// order (none, all NULL, for a shape without coordinates). The rowid is the order of the
// unsorted list (its type index holds the rows by rowid) and the key a run picks up after.
const std::string& StreamText() {
  static const std::string text =
      std::string("SELECT g.rowid,g.ID,g.Name,g.CTime,g.OType,g.Layer,g.GeodeticType,g.Sign,g.Length,g.Area,"
                  "g.RawCount,g.MediaCount,g.PicturesCount,g.CodeID,g.CodeName,g.CodeDescription,"
                  "g.CodeCategory,g.CodeComment,c.ID,c.Name,c.CTime,c.CoordsNum,c.BaseCoordsID,"
                  "c.BaseObjectID,c.AntID,c.AntHeight,c.AntHeightMode,c.CoordsType,c.CoordSysID,c.DataType,"
                  "c.R1,c.R2,c.R3,c.ErrorType,c.C1,c.C2,c.C3,c.C4,c.C5,c.C6,c.C7,c.C8,c.C9,c.C10,c.HDOP,"
                  "c.VDOP,c.TDOP,c.HRMS,c.VRMS,c.GPSSats,c.GLOSats,c.Epochs,c.ExData FROM ") +
      kShapeTable +
      " AS g LEFT JOIN Coords AS c ON c.GeomObjID=g.ID WHERE g.OType=?1 AND g.rowid>?2 ORDER BY g.rowid,c.CTime";
  return text;
}

constexpr int kRowidColumn = 0;
constexpr int kIdColumn = 1;
constexpr int kFirstShapeColumn = 2;
constexpr int kFirstCoordColumn = kFirstShapeColumn + MapDb::kShapeColumnCount - 1;

}  // namespace

int MapDb::ForEachShapeWithCoordinates(int type, const std::function<bool(MapsDbShapeRecord&)>& visit,
                                       std::size_t shapesPerRun) {
  if (!IsOpen()) return Result::NotOpen;
  const char* table = TableOfType(type);
  if (table == nullptr || !IsShapeTable(table) || !HasTypeFlag(type, TypeFlag::SharedTable))
    return Result::BadArgument;
  if (shapesPerRun == 0) shapesPerRun = 1;
  // Every rowid is above this one: the first run starts at the list's beginning.
  std::int64_t after = INT64_MIN;
  for (;;) {
    const ReadScope run(*this);
    Statement s;
    if (s.PrepareFullyBound(Statements(), StreamText(), LastSqliteSlot()) != Result::Ok ||
        !s.BindInt(1, type) || !s.BindInt(2, after))
      return Result::SqliteFailed;
    int step = s.Step();
    std::size_t handed = 0;
    while (step == SQLITE_ROW) {
      // The run ends between shapes, never inside one: the next run reads this shape again whole.
      if (handed == shapesPerRun) break;
      const std::int64_t rowid = s.ColumnInt(kRowidColumn);
      MapsDbShapeRecord shape;
      shape.SetID(s.ColumnGuid(kIdColumn));
      ReadShapeColumnsAfterId(s, shape, kFirstShapeColumn);
      const Guid id = shape.ID();
      // The coordinate's identifier is never NULL in a stored row.
      for (; step == SQLITE_ROW && s.ColumnInt(kRowidColumn) == rowid; step = s.Step()) {
        if (!s.ColumnIsNull(kFirstCoordColumn))
          ReadCoordinateColumns(s, shape.coordinates.emplace_back(), kFirstCoordColumn, &id);
      }
      if (step != SQLITE_ROW && step != SQLITE_DONE) return Result::SqliteFailed;
      after = rowid;
      ++handed;
      if (!visit(shape)) return Result::Some;
    }
    if (step == SQLITE_DONE) return Result::Ok;
    if (step != SQLITE_ROW) return Result::SqliteFailed;
  }
}

}  // namespace MapsDb
