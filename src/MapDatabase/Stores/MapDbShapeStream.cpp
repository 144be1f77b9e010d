// All shapes of one type with their coordinates, read by one statement as it steps.
#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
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

// The rest of a drawn read, after the identifiers' and the coordinates' scans (DrawnRangeScan):
// the shapes' drawn columns. The shapes are scanned in the table's own order, their type tested on
// each row (`+OType` keeps the type's index out): a map's shapes are mostly its points, and going
// by the index sought each row in the table again: some tenth of the read of a map of points.
const std::string& DrawnShapesText() {
  static const std::string text =
      std::string(
          "SELECT rowid,ID,Name,OType,Layer,Sign,Length,Area,RawCount,MediaCount,PicturesCount FROM ") +
      kShapeTable + " WHERE +OType=?1 AND rowid>?2 ORDER BY rowid";
  return text;
}
// The rowid spans the scans split: each an end of its table's rowid index, found without a scan.
const std::string& DrawnSpansText() {
  static const std::string text = std::string("SELECT (SELECT min(rowid) FROM ") + kShapeTable +
                                  " WHERE rowid>?1),(SELECT max(rowid) FROM " + kShapeTable +
                                  "),(SELECT min(rowid) FROM Coords),(SELECT max(rowid) FROM Coords)";
  return text;
}

// The shapes' drawn columns read ahead on a connection of their own while the calling thread
// hands the shapes over: stepping the shapes' rows and filling their records was a third of the
// loader's own time per point on a million points, beside the visitor's. The rows come in
// batches of records that go back and forth between the two threads, so that after the first
// batches no record, name or coordinate list is allocated again.
class ShapeFeed {
 public:
  struct Batch {
    std::vector<MapsDbShapeRecord> shapes;
    std::vector<std::int64_t> rowids;
    std::size_t count = 0;
  };

  // `db` is a read-only connection inside a read that sees the store's rows; the feed commits
  // and closes it.
  ShapeFeed(sqlite3* db, int type, std::int64_t after, std::size_t batchShapes, std::function<bool()> batchStarts)
      : db_(db), type_(type), after_(after), batchShapes_(std::max<std::size_t>(1, batchShapes)),
        batchStarts_(std::move(batchStarts)) {
    for (auto& batch : pool_) {
      batch.shapes.resize(batchShapes_);
      batch.rowids.resize(batchShapes_);
      free_.push_back(&batch);
    }
  }
  ~ShapeFeed() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
    sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
  }
  ShapeFeed(const ShapeFeed&) = delete;
  ShapeFeed& operator=(const ShapeFeed&) = delete;

  bool Start() {
    try {
      thread_ = std::thread([this] {
        try {
          Produce();
        } catch (...) {
          // Nothing may leave a thread (std::terminate): the consumer throws it instead.
          {
            const std::lock_guard<std::mutex> lock(mutex_);
            thrown_ = std::current_exception();
            failed_ = true;
            ended_ = true;
          }
          changed_.notify_all();
        }
      });
    } catch (const std::system_error&) {
      return false;
    }
    return true;
  }
  // The next batch (the one before goes back to the feed); null once the feed ended, Failed()
  // then says whether it ended before the last shape.
  Batch* Next() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (current_ != nullptr) {
      free_.push_back(current_);
      current_ = nullptr;
      changed_.notify_all();
    }
    changed_.wait(lock, [&] { return !full_.empty() || ended_; });
    if (thrown_) std::rethrow_exception(std::exchange(thrown_, nullptr));
    if (full_.empty()) return nullptr;
    current_ = full_.front();
    full_.pop_front();
    return current_;
  }
  bool Failed() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return failed_;
  }

 private:
  static constexpr std::size_t kBatches = 4;

  void Produce() {
    Statement s;
    int slot = SQLITE_OK;
    bool ok = s.Prepare(db_, DrawnShapesText(), &slot) == Result::Ok && s.BindInt(1, type_) && s.BindInt(2, after_);
    int step = SQLITE_ROW;
    while (ok && step == SQLITE_ROW) {
      Batch* batch = nullptr;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] { return !free_.empty() || stop_; });
        if (stop_) break;
        batch = free_.back();
        free_.pop_back();
      }
      batch->count = 0;
      if (batchStarts_ && !batchStarts_()) {
        ok = false;
      } else {
        while (batch->count < batchShapes_ && (step = s.Step()) == SQLITE_ROW) {
          MapsDbShapeRecord& shape = batch->shapes[batch->count];
          batch->rowids[batch->count] = s.ColumnInt(0);
          shape.SetID(s.ColumnGuid(1));
          ReadDrawnShapeColumns(s, shape);
          ++batch->count;
        }
        ok = step == SQLITE_ROW || step == SQLITE_DONE;
      }
      {
        const std::lock_guard<std::mutex> lock(mutex_);
        // A failed batch is handed over only as far as it was read.
        if (batch->count > 0 && ok) {
          full_.push_back(batch);
        } else {
          free_.push_back(batch);
        }
      }
      changed_.notify_all();
    }
    s.Finalize();
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      failed_ = !ok;
      ended_ = true;
    }
    changed_.notify_all();
  }

  sqlite3* db_;
  int type_;
  std::int64_t after_;
  std::size_t batchShapes_;
  std::function<bool()> batchStarts_;
  Batch pool_[kBatches];
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Batch*> free_;
  std::deque<Batch*> full_;
  Batch* current_ = nullptr;
  bool stop_ = false;
  bool ended_ = false;
  bool failed_ = false;
  std::exception_ptr thrown_;
  std::thread thread_;
};

constexpr int kRowidColumn = 0;
constexpr int kIdColumn = 1;
constexpr int kFirstShapeColumn = 2;
constexpr int kFirstCoordColumn = kFirstShapeColumn + MapDb::kShapeColumnCount - 1;

}  // namespace

int MapDb::ForEachShapeWithCoordinates(int type, const std::function<bool(MapsDbShapeRecord&)>& visit,
                                       std::size_t shapesPerRun, StreamedColumns columns,
                                       const std::function<bool()>& stopped,
                                       const std::function<void(std::size_t)>& toCome) {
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
    if (drawn) return ForEachDrawnShapeAfter(type, after, visit, stopped, toCome);
  }
}

int MapDb::ForEachDrawnShapeAfter(int type, std::int64_t after,
                                  const std::function<bool(MapsDbShapeRecord&)>& visit,
                                  const std::function<bool()>& stopped,
                                  const std::function<void(std::size_t)>& toCome) {
  // One read transaction: the scans see the same rows, the extra connections' as well.
  const ReadScope read(*this);
  lastDrawnExtras_ = 0;
  DrawnRangeScan::Span shapes, coordinateRows;
  {
    // This read also takes the read lock the extra connections rely on, should the first run
    // not have taken it.
    Statement s;
    if (s.PrepareFullyBound(Statements(), DrawnSpansText(), LastSqliteSlot()) != Result::Ok ||
        !s.BindInt(1, after) || s.Step() != SQLITE_ROW)
      return Result::SqliteFailed;
    if (!s.ColumnIsNull(0) && !s.ColumnIsNull(1)) shapes = {s.ColumnInt(0), s.ColumnInt(1)};
    if (!s.ColumnIsNull(2) && !s.ColumnIsNull(3)) coordinateRows = {s.ColumnInt(2), s.ColumnInt(3)};
  }
  // Other connections read what this one reads only inside a read of its own (not a caller's
  // write transaction, whose rows they would not see) and while no writer can commit: with the
  // rollback journal a reader's lock holds every commit off; with a write-ahead log it does not.
  bool shareable = Statements() != nullptr && Statements()->HoldsReadTransaction() &&
                   sqlite3_get_autocommit(Connection()) == 0;
  if (shareable) {
    Statement mode;
    shareable = mode.Prepare(Statements(), "PRAGMA journal_mode", LastSqliteSlot()) == Result::Ok &&
                mode.Step() == SQLITE_ROW && mode.ColumnUtf8(0) != "wal";
  }
  DrawnRangeScan scan(Connection(), Statements(), LastSqliteSlot(), type, shapes, coordinateRows, shareable,
                      drawnSplit_);
  if (toCome) scan.OnListKnown(toCome);
  const int scanned = scan.Run(stopped);
  lastDrawnExtras_ = scan.ExtraConnections();
  if (scanned != Result::Ok) return scanned;
  const std::vector<Guid>& ids = scan.Ids();
  std::vector<std::vector<DrawnCoordinateRow>>& parts = scan.CoordinateRanges();
  const auto byShapeThenTime = [](const DrawnCoordinateRow& a, const DrawnCoordinateRow& b) {
    return a.shape != b.shape ? a.shape < b.shape : a.time < b.time;
  };
  // By shape, then by time; the index the statement went by holds equal times in table order,
  // which the stable sort keeps. Coordinates written in the list's order are in it already.
  if (!scan.InListOrder()) {
    std::vector<DrawnCoordinateRow> all;
    std::size_t count = 0;
    for (const std::vector<DrawnCoordinateRow>& part : parts) count += part.size();
    all.reserve(count);
    for (std::vector<DrawnCoordinateRow>& part : parts) {
      all.insert(all.end(), part.begin(), part.end());
      std::vector<DrawnCoordinateRow>().swap(part);
    }
    std::stable_sort(all.begin(), all.end(), byShapeThenTime);
    parts.clear();
    parts.push_back(std::move(all));
  }
  std::size_t part = 0;
  std::size_t at = 0;
  const auto next = [&]() -> const DrawnCoordinateRow* {
    while (part < parts.size() && at >= parts[part].size()) {
      // A range handed over in full is not kept to the read's end.
      std::vector<DrawnCoordinateRow>().swap(parts[part]);
      ++part;
      at = 0;
    }
    return part < parts.size() ? &parts[part][at] : nullptr;
  };
  std::size_t place = 0;
  // The shape's coordinates joined to its drawn columns, then handed over; false when the list
  // and the shapes' rows part (they are the same rows in the same order inside one read).
  const auto handOver = [&](MapsDbShapeRecord& shape, bool& goOn) {
    goOn = false;
    if (place >= ids.size() || ids[place] != shape.ID()) return false;
    shape.coordinates.clear();
    for (const DrawnCoordinateRow* c; (c = next()) != nullptr && c->shape == place; ++at) {
      MapsDbCoordRecord& record = shape.coordinates.emplace_back();
      record.SetID(c->id);
      record.geomObjId = shape.ID();
      record.SetCoordsType(c->type);
      record.coordSysId = c->system;
      for (int i = 0; i < 3; ++i) record.r[static_cast<std::size_t>(i)] = c->r[i];
    }
    ++place;
    goOn = visit(shape);
    return true;
  };
  // A large map's columns come from the feed; what it could not read (it failed) is read here
  // after the last shape it handed over.
  std::int64_t handedAfter = after;
  if (sqlite3* extra = scan.TakeConnection()) {
    ShapeFeed feed(extra, type, after, drawnSplit_.batchShapes, drawnSplit_.batchStarts);
    if (feed.Start()) {
      while (ShapeFeed::Batch* batch = feed.Next()) {
        for (std::size_t i = 0; i < batch->count; ++i) {
          bool goOn = false;
          if (!handOver(batch->shapes[i], goOn)) return Result::SqliteFailed;
          if (!goOn) return Result::Some;
          handedAfter = batch->rowids[i];
        }
      }
      if (!feed.Failed()) return place == ids.size() ? Result::Ok : Result::SqliteFailed;
    }
  }
  Statement s;
  if (s.PrepareFullyBound(Statements(), DrawnShapesText(), LastSqliteSlot()) != Result::Ok ||
      !s.BindInt(1, type) || !s.BindInt(2, handedAfter))
    return Result::SqliteFailed;
  int step = SQLITE_ROW;
  // One record for every shape, its coordinates emptied between them: a record apiece was its
  // construction and an allocation more per shape. The drawn columns are set on each; the visitor
  // copies what it keeps.
  MapsDbShapeRecord shape;
  while ((step = s.Step()) == SQLITE_ROW) {
    shape.SetID(s.ColumnGuid(1));
    ReadDrawnShapeColumns(s, shape);
    bool goOn = false;
    if (!handOver(shape, goOn)) return Result::SqliteFailed;
    if (!goOn) return Result::Some;
  }
  return step == SQLITE_DONE ? Result::Ok : Result::SqliteFailed;
}

}  // namespace MapsDb
