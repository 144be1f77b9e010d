#include "MapDatabase/Stores/DrawnRangeScan.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <atomic>
#include <system_error>
#include <thread>
#include <utility>

#include "MapDatabase/Stores/ObjectTypeFlags.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "MapDatabase/Stores/Statement.h"

namespace MapsDb {
namespace {

// The shapes are scanned in the table's own order, their type tested on each row (`+OType` keeps
// the type's index out): a map's shapes are mostly its points, and going by the index sought each
// row in the table again.
const std::string& IdsText() {
  static const std::string text = std::string("SELECT ID FROM ") + kShapeTable +
                                  " WHERE +OType=?1 AND rowid BETWEEN ?2 AND ?3 ORDER BY rowid";
  return text;
}
const std::string& CoordinatesText() {
  static const std::string text =
      "SELECT GeomObjID,CTime,ID,CoordsType,CoordSysID,R1,R2,R3 FROM Coords WHERE rowid BETWEEN ?1 AND ?2 "
      "ORDER BY rowid";
  return text;
}

// Ranges per thread: the threads finish close together however unevenly the rows lie, and a
// cancel waits for one range at most.
constexpr std::uint64_t kRangesPerThread = 6;
constexpr std::size_t kMaxReserve = std::size_t{1} << 18;

// Past this the scans gain little: the file's pages and the placing of the rows bound them.
constexpr unsigned kMostThreads = 8;

unsigned DefaultThreads() {
  const unsigned cores = std::thread::hardware_concurrency();
  // One core stays for the screen, which draws the first shapes meanwhile.
  return std::max(1u, std::min(kMostThreads, cores > 1 ? cores - 1 : 1u));
}

}  // namespace

// The places of the list's identifiers by open addressing: one array of 32-bit places, where a
// node-based hash map took an allocation per shape, and its look-ups a chain walk each.
class DrawnRangeScan::PlaceTable {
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

struct DrawnRangeScan::Reader {
  ~Reader() {
    // The store's statements go back to its cache as they go; an extra connection's are
    // finalized before it closes.
    if (own && db != nullptr) {
      ids.Finalize();
      coordinates.Finalize();
      sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
      sqlite3_close(db);
    }
  }
  sqlite3* db = nullptr;
  // An extra connection, opened and closed here; the store's own is not.
  bool own = false;
  int lastResult = SQLITE_OK;
  Statement ids;
  Statement coordinates;
  std::vector<std::size_t> done;
  std::size_t rows = 0;
  bool failed = false;
};

DrawnRangeScan::DrawnRangeScan(sqlite3* db, const std::shared_ptr<StatementCache>& cache, int* lastResult,
                               int type, Span shapes, Span coordinates, bool shareable,
                               const DrawnReadSplit& split)
    : db_(db), cache_(cache), lastResult_(lastResult), type_(type), shareable_(shareable), split_(split) {
  unsigned threads = split_.threads != 0 ? split_.threads : DefaultThreads();
  const std::uint64_t rows = shapes.Rows() + coordinates.Rows();
  if (!shareable_ || sqlite3_threadsafe() == 0 || rows < static_cast<std::uint64_t>(std::max<std::int64_t>(split_.fromRows, 0)))
    threads = 1;
  PlanRanges(shapes, coordinates, threads);
  if (threads > 1) OpenExtraConnections(threads - 1);
}

DrawnRangeScan::~DrawnRangeScan() = default;

void DrawnRangeScan::PlanRanges(Span shapes, Span coordinates, unsigned threads) {
  const auto split = [&](Span span, bool ids) {
    if (span.Empty()) return;
    const std::uint64_t rows = span.Rows();
    std::uint64_t pieces = threads == 1 ? 1 : std::uint64_t{threads} * kRangesPerThread;
    const std::uint64_t shortest = std::max<std::uint64_t>(1, split_.minRangeRows);
    pieces = std::max<std::uint64_t>(1, std::min(pieces, rows / shortest));
    const std::uint64_t size = rows / pieces + (rows % pieces != 0 ? 1 : 0);
    // Unsigned steps: a span may cover the whole range of rowids.
    const auto base = static_cast<std::uint64_t>(span.first);
    for (std::uint64_t done = 0; done < rows; done += size) {
      Range range;
      range.ids = ids;
      range.first = static_cast<std::int64_t>(base + done);
      range.last = static_cast<std::int64_t>(base + std::min(rows, done + size) - 1);
      range.slot = ids ? idRanges_.size() : coordinates_.size();
      if (ids) {
        idRanges_.emplace_back();
      } else {
        coordinates_.emplace_back();
      }
      ranges_.push_back(range);
      if (done + size < done) break;
    }
  };
  // The identifiers first: they are the smaller scan, and the list's order is known the sooner.
  split(shapes, true);
  split(coordinates, false);
  placed_.assign(coordinates_.size(), 0);
  sorted_.assign(coordinates_.size(), 1);
}

void DrawnRangeScan::OpenExtraConnections(unsigned wanted) {
  // An in-memory or temporary database has no file another connection could open.
  const char* path = sqlite3_db_filename(db_, "main");
  if (path == nullptr || *path == '\0') return;
  while (extras_.size() < wanted) {
    auto reader = std::make_unique<Reader>();
    reader->own = true;
    // Read-only, on the default file system as the store's, without SQLite's mutex: one thread
    // uses it at a time. Nothing of the store's connection setup bears on these plain reads
    // (foreign keys, the temporary store and the hooks serve writes).
    if (sqlite3_open_v2(path, &reader->db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) return;
    // Its read lock is taken here, while the store's connection holds its own: the file cannot
    // change until both end. A writer waiting to commit refuses new read locks (SQLITE_BUSY, no
    // busy handler here: the writer waits for the store's lock in turn), and the ranges then go
    // to the connections that have one.
    if (sqlite3_exec(reader->db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) return;
    Statement probe;
    if (probe.Prepare(reader->db, "SELECT 1 FROM sqlite_master LIMIT 1", &reader->lastResult) != Result::Ok) return;
    const int step = probe.Step();
    probe.Finalize();
    if ((step != SQLITE_ROW && step != SQLITE_DONE) || sqlite3_get_autocommit(reader->db) != 0) return;
    if (reader->ids.Prepare(reader->db, IdsText(), &reader->lastResult) != Result::Ok ||
        reader->coordinates.Prepare(reader->db, CoordinatesText(), &reader->lastResult) != Result::Ok)
      return;
    extras_.push_back(std::move(reader));
  }
}

int DrawnRangeScan::ScanRange(Reader& reader, const Range& range, const std::function<bool()>& stop) {
  Statement& s = range.ids ? reader.ids : reader.coordinates;
  if (s.Reset() != Result::Ok) return reader.lastResult == SQLITE_OK ? SQLITE_ERROR : reader.lastResult;
  const bool bound = range.ids ? s.BindInt(1, type_) && s.BindInt(2, range.first) && s.BindInt(3, range.last)
                               : s.BindInt(1, range.first) && s.BindInt(2, range.last);
  if (!bound) return SQLITE_ERROR;
  // Counted over the ranges: a cancel is seen within a few hundred rows however short they are.
  const auto stopNow = [&] {
    return ++reader.rows % 256 == 0 && (abandon_.load(std::memory_order_relaxed) || (stop && stop()));
  };
  int step = SQLITE_ROW;
  if (range.ids) {
    std::vector<Guid>& out = idRanges_[range.slot];
    out.clear();
    while ((step = s.Step()) == SQLITE_ROW) {
      if (stopNow()) return SQLITE_INTERRUPT;
      out.push_back(s.ColumnGuid(0));
    }
  } else {
    std::vector<DrawnCoordinateRow>& out = coordinates_[range.slot];
    out.clear();
    out.reserve(static_cast<std::size_t>(
        std::min<std::uint64_t>(kMaxReserve, static_cast<std::uint64_t>(range.last) - static_cast<std::uint64_t>(range.first) + 1)));
    while ((step = s.Step()) == SQLITE_ROW) {
      if (stopNow()) return SQLITE_INTERRUPT;
      DrawnCoordinateRow& c = out.emplace_back();
      c.owner = s.ColumnGuid(0);
      c.time = s.ColumnDouble(1);
      c.id = s.ColumnGuid(2);
      c.type = static_cast<std::int32_t>(s.ColumnInt(3));
      c.system = s.ColumnGuid(4);
      for (int i = 0; i < 3; ++i) c.r[i] = s.ColumnDouble(5 + i);
    }
  }
  // A statement left at its end holds nothing; reset here, the next range binds anew.
  s.Reset();
  return step;
}

void DrawnRangeScan::RunExtra(Reader& reader) {
  for (;;) {
    if (abandon_.load(std::memory_order_relaxed)) return;
    const std::size_t at = next_.fetch_add(1);
    if (at >= ranges_.size()) return;
    if (split_.rangeStarts && !split_.rangeStarts()) {
      reader.failed = true;
      return;
    }
    const int rc = ScanRange(reader, ranges_[at], {});
    if (rc != SQLITE_DONE) {
      // Left for the store's connection to read again; this one takes no more.
      reader.failed = rc != SQLITE_INTERRUPT;
      return;
    }
    reader.done.push_back(at);
    RangeRead(ranges_[at]);
  }
}

int DrawnRangeScan::Run(const std::function<bool()>& stop) {
  Reader store;
  store.db = db_;
  if (store.ids.PrepareFullyBound(cache_, IdsText(), lastResult_) != Result::Ok ||
      store.coordinates.PrepareFullyBound(cache_, CoordinatesText(), lastResult_) != Result::Ok)
    return Result::SqliteFailed;
  next_ = 0;
  abandon_ = false;
  listReady_ = false;
  std::size_t idRanges = 0;
  for (const Range& range : ranges_) idRanges += range.ids ? 1 : 0;
  idRangesLeft_ = idRanges;
  if (idRanges == 0) ListReady();
  std::vector<std::thread> threads;
  std::vector<Reader*> running;
  for (const std::unique_ptr<Reader>& reader : extras_) {
    try {
      threads.emplace_back([this, r = reader.get()] {
        try {
          RunExtra(*r);
        } catch (...) {
          // Nothing may leave a thread: std::terminate would end the program.
          abandon_ = true;
          const std::lock_guard<std::mutex> lock(thrownLock_);
          if (!thrown_) thrown_ = std::current_exception();
        }
      });
      running.push_back(reader.get());
    } catch (const std::system_error&) {
      break;  // fewer threads; the ranges wait for those that run
    }
  }
  extraCount_ = static_cast<unsigned>(running.size());
  const auto joinAll = [&] {
    for (std::thread& t : threads) t.join();
    threads.clear();
    if (thrown_) std::rethrow_exception(std::exchange(thrown_, nullptr));
  };
  const auto giveUp = [&](int rc) {
    abandon_ = true;
    joinAll();
    return rc == SQLITE_INTERRUPT ? Result::Some : Result::SqliteFailed;
  };
  std::vector<char> done(ranges_.size(), 0);
  for (std::size_t at; (at = next_.fetch_add(1)) < ranges_.size();) {
    const int rc = ScanRange(store, ranges_[at], stop);
    if (rc != SQLITE_DONE) return giveUp(rc);
    done[at] = 1;
    RangeRead(ranges_[at]);
  }
  joinAll();
  for (const Reader* reader : running)
    for (std::size_t at : reader->done) done[at] = 1;
  // What an extra connection could not read, the store's reads now, in the same read.
  for (std::size_t at = 0; at < ranges_.size(); ++at) {
    if (done[at] != 0) continue;
    const int rc = ScanRange(store, ranges_[at], stop);
    if (rc != SQLITE_DONE) return giveUp(rc);
    RangeRead(ranges_[at]);
  }
  // The extra connections end their reads now, but one for the shapes' columns: only the
  // store's lock is needed further.
  std::vector<std::unique_ptr<Reader>> sound;
  for (std::unique_ptr<Reader>& reader : extras_)
    if (!reader->failed && sound.empty()) sound.push_back(std::move(reader));
  extras_ = std::move(sound);
  if (!listReady_) ListReady();
  for (std::size_t slot = 0; slot < coordinates_.size(); ++slot)
    if (placed_[slot] == 0) PlaceRange(slot);
  places_.reset();
  return Result::Ok;
}

sqlite3* DrawnRangeScan::TakeConnection() {
  if (extras_.empty()) return nullptr;
  Reader& reader = *extras_.front();
  reader.ids.Finalize();
  reader.coordinates.Finalize();
  sqlite3* db = reader.db;
  reader.db = nullptr;
  extras_.clear();
  return db;
}

void DrawnRangeScan::RangeRead(const Range& range) {
  if (range.ids) {
    // The last identifiers' range read, whoever read it, sees every other one's (acquire and
    // release along the count) and makes the list.
    if (idRangesLeft_.fetch_sub(1, std::memory_order_acq_rel) == 1) ListReady();
    return;
  }
  if (listReady_.load(std::memory_order_acquire)) PlaceRange(range.slot);
}

void DrawnRangeScan::ListReady() {
  std::size_t count = 0;
  for (const std::vector<Guid>& part : idRanges_) count += part.size();
  ids_.clear();
  ids_.reserve(count);
  for (std::vector<Guid>& part : idRanges_) {
    ids_.insert(ids_.end(), part.begin(), part.end());
    std::vector<Guid>().swap(part);
  }
  places_ = std::make_unique<PlaceTable>(ids_);
  listReady_.store(true, std::memory_order_release);
  if (listKnown_) listKnown_(ids_.size());
}

void DrawnRangeScan::PlaceRange(std::size_t slot) {
  // A shape's coordinates are mostly written just after it, so the table's order is mostly the
  // list's: a coordinate is first tried against its predecessor's shape and the next one (the
  // identifiers are the table's key, so a match is the shape), and only one that matches neither
  // asks the table of places (the first row of a range, the first run's shapes' coordinates). A
  // million look-ups into a node-based hash map of places were a third of the loader's time on a
  // million points, and the map some 50 MB of the read's peak.
  std::vector<DrawnCoordinateRow>& part = coordinates_[slot];
  std::size_t expected = 0;
  std::size_t kept = 0;
  bool sorted = true;
  for (DrawnCoordinateRow& row : part) {
    std::optional<std::size_t> place;
    for (std::size_t at : {expected, expected + 1})
      if (at < ids_.size() && ids_[at] == row.owner) {
        place = at;
        break;
      }
    if (!place) place = places_->Find(row.owner);
    if (!place) continue;
    expected = *place;
    row.shape = static_cast<std::uint32_t>(*place);
    if (kept > 0 && (row.shape < part[kept - 1].shape ||
                     (row.shape == part[kept - 1].shape && row.time < part[kept - 1].time)))
      sorted = false;
    if (&part[kept] != &row) part[kept] = row;
    ++kept;
  }
  part.resize(kept);
  // A range of other shapes' rows alone gives its memory back at once.
  if (kept == 0) std::vector<DrawnCoordinateRow>().swap(part);
  sorted_[slot] = sorted ? 1 : 0;
  placed_[slot] = 1;
}

bool DrawnRangeScan::InListOrder() const {
  const DrawnCoordinateRow* previous = nullptr;
  for (std::size_t slot = 0; slot < coordinates_.size(); ++slot) {
    if (sorted_[slot] == 0) return false;
    if (coordinates_[slot].empty()) continue;
    const DrawnCoordinateRow& first = coordinates_[slot].front();
    if (previous != nullptr &&
        (first.shape < previous->shape || (first.shape == previous->shape && first.time < previous->time)))
      return false;
    previous = &coordinates_[slot].back();
  }
  return true;
}

}  // namespace MapsDb
