#pragma once
// The first part of a map's drawn read (MapDb::ForEachDrawnShapeAfter): the identifiers of a
// type's shapes and every coordinate row, scanned in rowid ranges by the store's own connection
// and, on a large map, by a few read-only connections to the same file on threads of their own.
// Nothing reaches the screen until both scans are done, and on a million points they are most
// of a second on one thread.

#include <sqlite3.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "MapDatabase/Stores/Guid.h"
#include "MapDatabase/Stores/StatementCache.h"

namespace MapsDb {

// How a drawn read splits its scans. A map of fewer rows (the shapes' and the coordinates' rowid
// spans together) than `fromRows` is scanned on the calling thread alone: a few thousand shapes
// read faster than connections open. `threads` counts the calling thread; 0 takes the machine's
// cores less one for the screen, at most eight. Each table is cut in a few ranges a thread, none
// shorter than `minRangeRows` (tests make a small map use threads and ranges). `rangeStarts` is for tests: an extra connection
// asks it (on its own thread) before each range it scans, and false fails that range as a failed
// step would; `batchStarts` the same for the shapes' columns read ahead (MapDbShapeStream.cpp).
struct DrawnReadSplit {
  std::int64_t fromRows = 100000;
  unsigned threads = 0;
  // A range shorter than this is not worth a hand-over between threads.
  std::uint64_t minRangeRows = 4096;
  std::function<bool()> rangeStarts;
  // The shapes' columns are read ahead (on a large map) in batches of this many shapes: a batch
  // handed between the threads costs a wake-up or two, dear on a loaded machine.
  std::size_t batchShapes = 4096;
  // For tests as well: the thread that reads the shapes' columns ahead asks it before each batch.
  std::function<bool()> batchStarts;
};

// One coordinate row of the scan; `shape` is its shape's place in the list once it is known.
struct DrawnCoordinateRow {
  Guid owner, id, system;
  double time = 0.0;
  double r[3] = {0.0, 0.0, 0.0};
  std::int32_t type = 0;
  std::uint32_t shape = 0;
};

class DrawnRangeScan {
 public:
  // Rowids [first, last] of a table; empty when first > last.
  struct Span {
    std::int64_t first = 1;
    std::int64_t last = 0;
    bool Empty() const { return first > last; }
    std::uint64_t Rows() const { return Empty() ? 0 : static_cast<std::uint64_t>(last) - static_cast<std::uint64_t>(first) + 1; }
  };

  // `db` is the store's connection inside a read transaction that holds the file's shared lock
  // (its read lock is taken, a row read), so that no connection can commit a write until it ends
  // and every connection to the file reads the same rows; `shareable` says whether other
  // connections may read for it (not inside a write transaction of its own, not a WAL file,
  // not in memory).
  DrawnRangeScan(sqlite3* db, const std::shared_ptr<StatementCache>& cache, int* lastResult, int type,
                 Span shapes, Span coordinates, bool shareable, const DrawnReadSplit& split);
  ~DrawnRangeScan();
  DrawnRangeScan(const DrawnRangeScan&) = delete;
  DrawnRangeScan& operator=(const DrawnRangeScan&) = delete;

  // Scans every range: Ok, Some when `stop` (asked every few hundred rows on this thread) said so,
  // SqliteFailed when a range could not be read on this connection. A range an extra connection
  // failed is read again here, so a failing extra connection changes nothing but the time.
  int Run(const std::function<bool()>& stop);
  // Told how many shapes the list holds as soon as it is known, before the coordinates' scan
  // ends (on whichever thread made the list): a caller can make room for them meanwhile. Set
  // before Run; what it throws ends the read as a failed step's exception would.
  void OnListKnown(std::function<void(std::size_t)> told) { listKnown_ = std::move(told); }

  // After Run: the type's identifiers in list order, and the coordinate rows of those shapes in
  // table order, range by range, each with its shape's place in the list (other shapes' rows are
  // dropped); whether the rows are in list order already (by place, then time).
  const std::vector<Guid>& Ids() const { return ids_; }
  std::vector<std::vector<DrawnCoordinateRow>>& CoordinateRanges() { return coordinates_; }
  bool InListOrder() const;
  // Connections that read beside the store's own in the last Run (0 when it read alone).
  unsigned ExtraConnections() const { return extraCount_; }
  // After Run: one extra connection that read without failing, still inside its read (the
  // caller commits and closes it), or null when there is none.
  sqlite3* TakeConnection();

 private:
  struct Range {
    bool ids = false;
    std::int64_t first = 0;
    std::int64_t last = 0;
    std::size_t slot = 0;
  };
  struct Reader;
  class PlaceTable;

  void PlanRanges(Span shapes, Span coordinates, unsigned threads);
  void OpenExtraConnections(unsigned wanted);
  void RunExtra(Reader& reader);
  // Joins the identifiers' ranges into the list and makes its table of places, once all of them
  // are read; then a coordinates' range is placed by the thread that read it.
  void ListReady();
  void PlaceRange(std::size_t slot);
  // A range is read: counts an identifiers' one, places a coordinates' one when the list is known.
  void RangeRead(const Range& range);
  // SQLITE_DONE, SQLITE_INTERRUPT when stopped, or the failed code.
  int ScanRange(Reader& reader, const Range& range, const std::function<bool()>& stop);

  sqlite3* db_;
  std::shared_ptr<StatementCache> cache_;
  int* lastResult_;
  int type_;
  bool shareable_;
  DrawnReadSplit split_;
  std::vector<Range> ranges_;
  std::vector<std::vector<Guid>> idRanges_;
  std::vector<Guid> ids_;
  std::unique_ptr<PlaceTable> places_;
  std::vector<std::vector<DrawnCoordinateRow>> coordinates_;
  // Per coordinates' range, each written by the one thread that placed it: placed, in list order.
  std::vector<char> placed_;
  std::vector<char> sorted_;
  std::vector<std::unique_ptr<Reader>> extras_;
  unsigned extraCount_ = 0;
  // The next range to take, and whether the threads are to stop taking them.
  std::atomic<std::size_t> next_{0};
  std::atomic<bool> abandon_{false};
  // What a worker threw (an allocation that failed): thrown again on the calling thread once the
  // workers are joined, as the single-thread read threw it to its caller.
  std::exception_ptr thrown_;
  std::mutex thrownLock_;
  std::atomic<std::size_t> idRangesLeft_{0};
  std::atomic<bool> listReady_{false};
  std::function<void(std::size_t)> listKnown_;
};

}  // namespace MapsDb
