// All shapes of one type with their coordinates, read by one statement as it steps.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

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

// The drawn columns alone, in the same order of rows.
const std::string& DrawnStreamText() {
  static const std::string text =
      std::string(
          "SELECT g.rowid,g.ID,g.Name,g.OType,g.Layer,g.Sign,g.Length,g.Area,g.RawCount,g.MediaCount,"
          "g.PicturesCount,c.ID,c.CoordsType,c.CoordSysID,c.R1,c.R2,c.R3 FROM ") +
      kShapeTable +
      " AS g LEFT JOIN Coords AS c ON c.GeomObjID=g.ID WHERE g.OType=?1 AND g.rowid>?2 ORDER BY "
      "g.rowid,c.CTime";
  return text;
}

void ReadDrawnShapeColumns(const Statement& s, MapsDbShapeRecord& r) {
  r.SetName(s.ColumnText(2));
  r.SetType(static_cast<int>(s.ColumnInt(3)));
  r.layer = s.ColumnGuid(4);
  r.sign = static_cast<std::uint16_t>(s.ColumnInt(5) & 0xFFFF);
  r.length = s.ColumnDouble(6);
  r.area = s.ColumnDouble(7);
  r.resourceFlags = 0;
  if (s.ColumnInt(8) != 0) r.resourceFlags |= ResourceFlag::Raw;
  if (s.ColumnInt(9) != 0) r.resourceFlags |= ResourceFlag::Media;
  if (s.ColumnInt(10) != 0) r.resourceFlags |= ResourceFlag::Pictures;
}

constexpr int kFirstDrawnCoordColumn = 11;

void ReadDrawnCoordinateColumns(const Statement& s, MapsDbCoordRecord& r, const Guid& shape) {
  r.SetID(s.ColumnGuid(kFirstDrawnCoordColumn));
  r.geomObjId = shape;
  r.SetCoordsType(static_cast<int>(s.ColumnInt(kFirstDrawnCoordColumn + 1)));
  r.coordSysId = s.ColumnGuid(kFirstDrawnCoordColumn + 2);
  for (int i = 0; i < 3; ++i)
    r.r[static_cast<std::size_t>(i)] = s.ColumnDouble(kFirstDrawnCoordColumn + 3 + i);
}

// The rest of a drawn read: the shapes' identifiers in list order, their coordinates in table
// order (every shape's, those of other types passed over), then the shapes' drawn columns. The
// shapes are scanned in the table's own order, their type tested on each row (`+OType` keeps the
// type's index out): a map's shapes are mostly its points, and going by the index sought each row
// in the table again: some tenth of the read of a map of points.
const std::string& DrawnIdsText() {
  static const std::string text =
      std::string("SELECT ID FROM ") + kShapeTable + " WHERE +OType=?1 AND rowid>?2 ORDER BY rowid";
  return text;
}
const std::string& DrawnCoordsText() {
  static const std::string text = "SELECT GeomObjID,CTime,ID,CoordsType,CoordSysID,R1,R2,R3 FROM Coords";
  return text;
}
const std::string& DrawnShapesText() {
  static const std::string text =
      std::string(
          "SELECT rowid,ID,Name,OType,Layer,Sign,Length,Area,RawCount,MediaCount,PicturesCount FROM ") +
      kShapeTable + " WHERE +OType=?1 AND rowid>?2 ORDER BY rowid";
  return text;
}

// The places of the list's identifiers by open addressing: one array of 32-bit places, where a
// node-based hash map took an allocation per shape, and its look-ups a chain walk each.
class PlaceTable {
 public:
  explicit PlaceTable(const std::vector<Guid>& ids) : ids_(ids) {
    std::size_t size = 16;
    while (size < 2 * ids.size()) size *= 2;
    mask_ = size - 1;
    slots_.assign(size, kEmpty);
    for (std::size_t place = 0; place < ids.size(); ++place) {
      std::size_t at = Slot(ids[place]);
      // An identifier twice keeps its first place, as the list's first row is the shape.
      while (slots_[at] != kEmpty && !(ids_[slots_[at]] == ids[place])) at = (at + 1) & mask_;
      if (slots_[at] == kEmpty) slots_[at] = static_cast<std::uint32_t>(place);
    }
  }
  std::optional<std::size_t> Find(const Guid& id) const {
    for (std::size_t at = Slot(id); slots_[at] != kEmpty; at = (at + 1) & mask_)
      if (ids_[slots_[at]] == id) return slots_[at];
    return std::nullopt;
  }

 private:
  static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;
  std::size_t Slot(const Guid& g) const {
    std::uint64_t half[2];
    std::memcpy(half, static_cast<const GUID*>(&g), sizeof half);
    return static_cast<std::size_t>(((half[0] ^ (half[1] * 0x9E3779B97F4A7C15ull)) * 0xC2B2AE3D27D4EB4Full) >> 32) & mask_;
  }

  const std::vector<Guid>& ids_;
  std::size_t mask_ = 0;
  std::vector<std::uint32_t> slots_;
};

// One coordinate of the rest, with its shape's place in the list and the order it had in time.
struct DrawnCoordinate {
  std::size_t shape = 0;
  double time = 0.0;
  Guid id, system;
  int type = 0;
  double r[3] = {0.0, 0.0, 0.0};
};

constexpr int kRowidColumn = 0;
constexpr int kIdColumn = 1;
constexpr int kFirstShapeColumn = 2;
constexpr int kFirstCoordColumn = kFirstShapeColumn + MapDb::kShapeColumnCount - 1;

}  // namespace

int MapDb::ForEachShapeWithCoordinates(int type, const std::function<bool(MapsDbShapeRecord&)>& visit,
                                       std::size_t shapesPerRun, StreamedColumns columns,
                                       const std::function<bool()>& stopped) {
  if (!IsOpen()) return Result::NotOpen;
  const char* table = TableOfType(type);
  if (table == nullptr || !IsShapeTable(table) || !HasTypeFlag(type, TypeFlag::SharedTable))
    return Result::BadArgument;
  if (shapesPerRun == 0) shapesPerRun = 1;
  const bool drawn = columns == StreamedColumns::Drawn;
  const int firstCoordColumn = drawn ? kFirstDrawnCoordColumn : kFirstCoordColumn;
  // Every rowid is above this one: the first run starts at the list's beginning.
  std::int64_t after = INT64_MIN;
  for (;;) {
    const ReadScope run(*this);
    Statement s;
    if (s.PrepareFullyBound(Statements(), drawn ? DrawnStreamText() : StreamText(), LastSqliteSlot()) !=
            Result::Ok ||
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
      if (drawn) {
        ReadDrawnShapeColumns(s, shape);
      } else {
        ReadShapeColumnsAfterId(s, shape, kFirstShapeColumn);
      }
      const Guid id = shape.ID();
      // The coordinate's identifier is never NULL in a stored row.
      for (; step == SQLITE_ROW && s.ColumnInt(kRowidColumn) == rowid; step = s.Step()) {
        if (s.ColumnIsNull(firstCoordColumn)) continue;
        if (drawn) {
          ReadDrawnCoordinateColumns(s, shape.coordinates.emplace_back(), id);
        } else {
          ReadCoordinateColumns(s, shape.coordinates.emplace_back(), kFirstCoordColumn, &id);
        }
      }
      if (step != SQLITE_ROW && step != SQLITE_DONE) return Result::SqliteFailed;
      after = rowid;
      ++handed;
      if (!visit(shape)) return Result::Some;
    }
    if (step == SQLITE_DONE) return Result::Ok;
    if (step != SQLITE_ROW) return Result::SqliteFailed;
    // The first run went by the statement, so the first shapes came at once; the rest is read
    // whole.
    if (drawn) return ForEachDrawnShapeAfter(type, after, visit, stopped);
  }
}

int MapDb::ForEachDrawnShapeAfter(int type, std::int64_t after,
                                  const std::function<bool(MapsDbShapeRecord&)>& visit,
                                  const std::function<bool()>& stopped) {
  // A cancel is seen within a few hundred rows, as between the shapes handed over.
  std::size_t rows = 0;
  const auto stop = [&] { return stopped && ++rows % 256 == 0 && stopped(); };
  // One read transaction: the three scans see the same rows.
  const ReadScope read(*this);
  std::vector<Guid> ids;
  {
    Statement s;
    if (s.PrepareFullyBound(Statements(), DrawnIdsText(), LastSqliteSlot()) != Result::Ok ||
        !s.BindInt(1, type) || !s.BindInt(2, after))
      return Result::SqliteFailed;
    int step = SQLITE_ROW;
    while ((step = s.Step()) == SQLITE_ROW) {
      if (stop()) return Result::Some;
      ids.push_back(s.ColumnGuid(0));
    }
    if (step != SQLITE_DONE) return Result::SqliteFailed;
  }
  // A shape's coordinates are mostly written just after it, so the table's order is mostly the
  // list's: a coordinate is first tried against its predecessor's shape and the next one (the
  // identifiers are the table's key, so a match is the shape), and only one that matches neither
  // asks the table of places. A million look-ups into a node-based hash map of places were a
  // third of the loader's time on a million points, and the map some 50 MB of the read's peak.
  std::optional<PlaceTable> places;
  std::size_t expected = 0;
  const auto placeOf = [&](const Guid& shape) -> std::optional<std::size_t> {
    for (std::size_t place : {expected, expected + 1})
      if (place < ids.size() && ids[place] == shape) return expected = place;
    // The first run's shapes are read already: their coordinates, first in the table, ask it.
    if (!places) places.emplace(ids);
    const std::optional<std::size_t> found = places->Find(shape);
    if (found) expected = *found;
    return found;
  };
  std::vector<DrawnCoordinate> coordinates;
  {
    Statement s;
    if (s.PrepareFullyBound(Statements(), DrawnCoordsText(), LastSqliteSlot()) != Result::Ok)
      return Result::SqliteFailed;
    int step = SQLITE_ROW;
    while ((step = s.Step()) == SQLITE_ROW) {
      if (stop()) return Result::Some;
      const std::optional<std::size_t> place = placeOf(s.ColumnGuid(0));
      if (!place) continue;
      DrawnCoordinate& c = coordinates.emplace_back();
      c.shape = *place;
      c.time = s.ColumnDouble(1);
      c.id = s.ColumnGuid(2);
      c.type = static_cast<int>(s.ColumnInt(3));
      c.system = s.ColumnGuid(4);
      for (int i = 0; i < 3; ++i) c.r[i] = s.ColumnDouble(5 + i);
    }
    if (step != SQLITE_DONE) return Result::SqliteFailed;
  }
  // The join is made: its table goes before the sort and the last scan, where a large map's points
  // are being drawn meanwhile.
  places.reset();
  // By shape, then by time; the index the statement went by holds equal times in table order,
  // which the stable sort keeps. Coordinates written in the list's order are in it already.
  const auto byShapeThenTime = [](const DrawnCoordinate& a, const DrawnCoordinate& b) {
    return a.shape != b.shape ? a.shape < b.shape : a.time < b.time;
  };
  if (!std::is_sorted(coordinates.begin(), coordinates.end(), byShapeThenTime))
    std::stable_sort(coordinates.begin(), coordinates.end(), byShapeThenTime);
  Statement s;
  if (s.PrepareFullyBound(Statements(), DrawnShapesText(), LastSqliteSlot()) != Result::Ok ||
      !s.BindInt(1, type) || !s.BindInt(2, after))
    return Result::SqliteFailed;
  int step = SQLITE_ROW;
  auto next = coordinates.cbegin();
  // One record for every shape, its coordinates emptied between them: a record apiece was its
  // construction and an allocation more per shape. The drawn columns are set on each; the visitor
  // copies what it keeps.
  MapsDbShapeRecord shape;
  for (std::size_t place = 0; (step = s.Step()) == SQLITE_ROW; ++place) {
    shape.coordinates.clear();
    shape.SetID(s.ColumnGuid(1));
    // The same rows in the same order as the identifiers' scan, inside one read.
    if (place >= ids.size() || ids[place] != shape.ID()) return Result::SqliteFailed;
    ReadDrawnShapeColumns(s, shape);
    for (; next != coordinates.cend() && next->shape == place; ++next) {
      MapsDbCoordRecord& c = shape.coordinates.emplace_back();
      c.SetID(next->id);
      c.geomObjId = shape.ID();
      c.SetCoordsType(next->type);
      c.coordSysId = next->system;
      for (int i = 0; i < 3; ++i) c.r[static_cast<std::size_t>(i)] = next->r[i];
    }
    if (!visit(shape)) return Result::Some;
  }
  return step == SQLITE_DONE ? Result::Ok : Result::SqliteFailed;
}

}  // namespace MapsDb
