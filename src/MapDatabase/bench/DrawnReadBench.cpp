// The map's drawn read of every point (MapDb::ForEachShapeWithCoordinates with the drawn columns,
// as the map's load reads it) on a map of surveyed points, each a shape row with one coordinate,
// against bare SQLite statements doing the same three scans (the type's identifiers, the whole
// Coords table, the shapes' drawn columns) on one connection in the same process. In turns on one
// file, the order alternating; medians of the turns:
//   store_ms / store_first_ms        the store's read as the program makes it, and the time until
//                                    the first shape after the first run was handed over (before
//                                    it, no shape past the first run can be drawn);
//   one_thread_ms / one_thread_first_ms   the same read with its scans on the calling thread alone;
//   bare_ids_ms, bare_coords_ms, bare_shapes_ms   the bare scans one after the other.
// `connections` counts the connections the store's read scanned with.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchIterations.h"
#include "BenchMapFolder.h"
#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/MapDb.h"
#include "Utils/Text/TextConversion.h"

namespace {

using namespace MapsDb;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0.0 : values[values.size() / 2];
}

// A map of `points` points written once per process by SQL alone (a million through AddShape
// would take most of a minute), each with one coordinate written just after it, as a survey
// writes them.
struct PointsMap {
  explicit PointsMap(int points) {
    const GuidBytes layer = MapsDbBench::CreateBenchMap(map, folder, "mapdb_drawn", std::to_string(points)).ToBlob();
    std::string layerHex;
    for (std::uint8_t b : layer) {
      static const char* digits = "0123456789ABCDEF";
      layerHex += digits[b >> 4];
      layerHex += digits[b & 15];
    }
    map.BeginTransaction();
    // Shape and coordinate rows interleaved in rowid order would need a row at a time; the
    // coordinates' table order follows the shapes' either way, which is what the read relies on.
    map.ExecuteSql("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i+1 FROM n WHERE i<" +
                   std::to_string(points - 1) +
                   ") INSERT INTO GeometryObjects SELECT randomblob(16),'P'||i,60000,1,X'" + layerHex +
                   "',NULL,0,0,0,0,0,0,-1,'','','','' FROM n");
    map.ExecuteSql(
        "INSERT INTO Coords SELECT randomblob(16),'',60000+rowid*1e-8,ID,0,NULL,NULL,'',0,0,0,NULL,0,"
        "47+rowid*1e-6,8+rowid*1e-7,500,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,NULL FROM GeometryObjects "
        "WHERE OType=1 ORDER BY rowid");
    map.CommitTransaction();
    path = Util::WideToUtf8(map.FilePath());
  }
  ~PointsMap() {
    map.Close();
    fs::remove_all(folder);
  }
  fs::path folder;
  MapDb map;
  std::string path;
};

PointsMap& MapOf(int points) {
  static std::map<int, std::unique_ptr<PointsMap>> maps;
  std::unique_ptr<PointsMap>& map = maps[points];
  if (map == nullptr) map = std::make_unique<PointsMap>(points);
  return *map;
}

struct StoreTurn {
  double ms = 0.0;
  double firstMs = 0.0;
  std::size_t coordinates = 0;
  unsigned connections = 0;
};

StoreTurn StoreRead(MapDb& map, unsigned threads) {
  DrawnReadSplit split;
  split.threads = threads;
  if (YqBench::IsSmokeRun()) {
    // The smoke run's small map is still read in ranges on several threads, in several batches.
    split.fromRows = 1000;
    split.minRangeRows = 256;
    split.batchShapes = 256;
  }
  map.SetDrawnReadSplit(split);
  StoreTurn turn;
  std::size_t shapes = 0;
  const auto start = Clock::now();
  map.ForEachShapeWithCoordinates(
      1,
      [&](MapsDbShapeRecord& shape) {
        if (++shapes == 513) turn.firstMs = MsSince(start);
        turn.coordinates += shape.coordinates.size();
        return true;
      },
      512, MapDb::StreamedColumns::Drawn);
  turn.ms = MsSince(start);
  turn.connections = map.LastDrawnReadExtraConnections() + 1;
  return turn;
}

struct BareTurn {
  double ids = 0.0, coords = 0.0, shapes = 0.0;
  std::size_t coordinates = 0;
};

// The same three scans, each column read as the store reads it, nothing joined.
BareTurn BareRead(sqlite3* db) {
  BareTurn turn;
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  const auto scan = [&](const char* sql, int columns, bool counted) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    sqlite3_bind_int(s, 1, 1);
    sqlite3_bind_int64(s, 2, 0);
    double sink = 0.0;
    while (sqlite3_step(s) == SQLITE_ROW) {
      for (int c = 0; c < columns; ++c) {
        if (sqlite3_column_type(s, c) == SQLITE_BLOB) {
          sink += sqlite3_column_bytes(s, c);
          sink += *static_cast<const unsigned char*>(sqlite3_column_blob(s, c));
        } else if (sqlite3_column_type(s, c) == SQLITE_TEXT) {
          sink += sqlite3_column_bytes(s, c);
        } else {
          sink += sqlite3_column_double(s, c);
        }
      }
      if (counted) ++turn.coordinates;
    }
    sqlite3_finalize(s);
    benchmark::DoNotOptimize(sink);
  };
  auto start = Clock::now();
  scan("SELECT ID FROM GeometryObjects WHERE +OType=?1 AND rowid>?2 ORDER BY rowid", 1, false);
  turn.ids = MsSince(start);
  start = Clock::now();
  scan("SELECT GeomObjID,CTime,ID,CoordsType,CoordSysID,R1,R2,R3 FROM Coords", 8, true);
  turn.coords = MsSince(start);
  start = Clock::now();
  scan("SELECT rowid,ID,Name,OType,Layer,Sign,Length,Area,RawCount,MediaCount,PicturesCount FROM GeometryObjects "
       "WHERE +OType=?1 AND rowid>?2 ORDER BY rowid",
       11, false);
  turn.shapes = MsSince(start);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  return turn;
}

void DrawnRead_InTurns(benchmark::State& state) {
  const int points = YqBench::IsSmokeRun() ? 2000 : static_cast<int>(state.range(0));
  const int turns = YqBench::IsSmokeRun() ? 1 : 5;
  PointsMap& f = MapOf(points);
  sqlite3* db = nullptr;
  sqlite3_open_v2(f.path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  for (auto _ : state) {
    // Warm alike: the page cache of the kernel, the statement caches, the heap.
    StoreRead(f.map, 0);
    StoreRead(f.map, 1);
    BareRead(db);
    std::vector<double> store, storeFirst, one, oneFirst, ids, coords, shapes;
    unsigned connections = 0;
    for (int turn = 0; turn < turns; ++turn) {
      const auto storeTurns = [&] {
        const StoreTurn split = StoreRead(f.map, 0);
        store.push_back(split.ms);
        storeFirst.push_back(split.firstMs);
        connections = split.connections;
        if (split.coordinates != static_cast<std::size_t>(points)) state.SkipWithError("points lost");
        const StoreTurn alone = StoreRead(f.map, 1);
        one.push_back(alone.ms);
        oneFirst.push_back(alone.firstMs);
        if (alone.coordinates != static_cast<std::size_t>(points)) state.SkipWithError("points lost");
      };
      const auto bareTurn = [&] {
        const BareTurn bare = BareRead(db);
        ids.push_back(bare.ids);
        coords.push_back(bare.coords);
        shapes.push_back(bare.shapes);
        if (bare.coordinates != static_cast<std::size_t>(points)) state.SkipWithError("points lost");
      };
      if (turn % 2 == 0) {
        storeTurns();
        bareTurn();
      } else {
        bareTurn();
        storeTurns();
      }
    }
    state.SetIterationTime(Median(store) / 1e3);
    state.counters["store_ms"] = Median(store);
    state.counters["store_first_ms"] = Median(storeFirst);
    state.counters["one_thread_ms"] = Median(one);
    state.counters["one_thread_first_ms"] = Median(oneFirst);
    state.counters["bare_ids_ms"] = Median(ids);
    state.counters["bare_coords_ms"] = Median(coords);
    state.counters["bare_shapes_ms"] = Median(shapes);
    state.counters["connections"] = connections;
  }
  sqlite3_close(db);
  f.map.SetDrawnReadSplit({});
}

BENCHMARK(DrawnRead_InTurns)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
