// Surveyed points, each a shape with one coordinate linked into a polyline, written and read back
// through the map stores and through bare SQLite statements on the same schema. Each Store_<case>
// has a Bare_<case> doing the same rows, indices and foreign-key checks in the same journal mode;
// write_ms and read_ms split each run into its two halves.
//   OneTransaction  20 000 and 100 000 points into one map in one transaction (the map store alone);
//   MapsStore        5 000 points in one transaction of the current map of the maps store, with
//                    the general file's object index kept as the program keeps it;
//   PerPoint         1 000 points through the maps store, each committed on its own, as a survey
//                    stores them.
// The repository over the mapping library runs the first case as well.
//   ReadBack         the read-back of OneTransaction alone, store and bare in turns on one file,
//                    medians of several turns and the median of the turns' ratios.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchIterations.h"
#include "BenchMapFolder.h"
#include "MapDatabase/Maps/MapsStore.h"
#include "MapDatabase/Repositories/MapDBRepo.h"
#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/MapDb.h"
#include "Utils/Text/TextConversion.h"

namespace {

using namespace MapsDb;
namespace fs = std::filesystem;

constexpr int kPoints = 100000;
constexpr int kStorePoints = 5000;
constexpr int kPerPointPoints = 1000;
// The test command's smoke run (YQ_BENCH_SMOKE=1) shows that each case runs: a few points take
// every path a case has (the set's members, the read-back, the index rows, a commit per point).
constexpr int kSmokePoints = 50;

int Points(std::int64_t points) { return YqBench::IsSmokeRun() ? kSmokePoints : static_cast<int>(points); }

using Clock = std::chrono::steady_clock;

double CpuMs() {
  timespec t{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Time of the write and of the read-back half of one run, reported as counters: wall time, and the
// process's CPU time (what a loaded, shared machine distorts least).
class Halves {
 public:
  explicit Halves(benchmark::State& state) : state_(state), start_(Clock::now()), startCpu_(CpuMs()) {}
  void WriteDone() {
    written_ = Clock::now();
    writtenCpu_ = CpuMs();
  }
  ~Halves() {
    const auto end = Clock::now();
    const double endCpu = CpuMs();
    state_.counters["write_ms"] = std::chrono::duration<double, std::milli>(written_ - start_).count();
    state_.counters["read_ms"] = std::chrono::duration<double, std::milli>(end - written_).count();
    state_.counters["write_cpu"] = writtenCpu_ - startCpu_;
    state_.counters["read_cpu"] = endCpu - writtenCpu_;
  }

 private:
  benchmark::State& state_;
  Clock::time_point start_;
  Clock::time_point written_;
  double startCpu_;
  double writtenCpu_ = 0;
};

struct Fixture {
  // `file` is the map's file name in its folder: the repository reads its own.
  explicit Fixture(const char* name, const std::wstring& file = kMapFileName) : map(file) {
    layer = MapsDbBench::CreateBenchMap(map, folder, "mapdb_bench", name);
    MapsDbShapeRecord line;
    line.SetType(5);
    line.layer = layer;
    map.AddShape(line, true);
    lineId = line.ID();
  }
  ~Fixture() {
    map.Close();
    fs::remove_all(folder);
  }
  fs::path folder;
  MapDb map;
  Guid layer;
  Guid lineId;
};

MapsDbShapeRecord Point(const Guid& layer, int i) {
  MapsDbShapeRecord shape;
  shape.SetType(1);
  shape.SetName(L"P" + std::to_wstring(i));
  shape.layer = layer;
  MapsDbCoordRecord c;
  c.r = {47.0 + i * 1e-6, 8.0, 500.0};
  c.coordSysId = Wgs84GeodeticId();
  shape.AddCoordinate(c);
  return shape;
}

// The members of the line in order, each shape with its coordinates; answers the coordinates read.
std::size_t StoreReadBack(MapDb& map, const Guid& lineId) {
  // One state of the file for the whole read-back, as the bare loop reads it.
  const SqlDb::ReadScope read(map);
  std::vector<ObjectSetLink> members;
  map.GetSetMembers(members, lineId);
  std::size_t coords = 0;
  for (const ObjectSetLink& link : members) {
    MapsDbShapeRecord shape;
    map.GetShape(shape, link.objId, true, false, false, false);
    coords += shape.coordinates.size();
  }
  return coords;
}

void Store_OneTransaction(benchmark::State& state) {
  const int points = Points(state.range(0));
  for (auto _ : state) {
    Fixture f("store");
    Halves halves(state);
    f.map.BeginTransaction();
    for (int i = 0; i < points; ++i) {
      MapsDbShapeRecord shape = Point(f.layer, i);
      if (f.map.AddShape(shape, f.lineId, 5, -1, false) != 0) state.SkipWithError("AddShape failed");
    }
    f.map.CommitTransaction();
    halves.WriteDone();
    if (StoreReadBack(f.map, f.lineId) != static_cast<std::size_t>(points)) state.SkipWithError("points lost");
  }
}

// The same work through the repository: each point added with its coordinate and its link in the
// shape's own write, all in one transaction; then the members in order, each with its coordinates.
void ThroughRepository(benchmark::State& state) {
  const int points = Points(kPoints);
  for (auto _ : state) {
    Fixture f("repository", kRepositoryMapFileName);
    f.map.Close();
    MapDomainModel::MapDBRepo repo(MapDomainModel::MapDataFile(Util::Utf8ToWide((f.folder / "Map").string())));
    const boost::uuids::uuid line = f.lineId.ToUuid();
    const boost::uuids::uuid layer = f.layer.ToUuid();
    const boost::uuids::uuid wgs84 = Wgs84GeodeticId().ToUuid();
    {
      uorm::common::TransactionScope scope(repo);
      for (int i = 0; i < points; ++i) {
        MapDomainModel::MapStructure::Shape shape;
        shape.SetName("P" + std::to_string(i));
        shape.SetOType(1);
        shape.SetLayer(layer);
        shape.SetCodeID(-1);
        auto coordinate = boost::make_shared<MapDomainModel::MapStructure::Coordinate>();
        coordinate->SetID(Guid::New().ToUuid());
        coordinate->SetR1(47.0 + i * 1e-6);
        coordinate->SetCoordSysID(wgs84);
        shape.Coordinates.push_back(coordinate);
        shape.SetID(Guid::New().ToUuid());
        coordinate->SetGeomObjID(shape.GetID());
        if (!repo.AddShape(shape) || !repo.AddCoordinate(*coordinate) || !repo.LinkToSet(shape.GetID(), line))
          state.SkipWithError("AddShape failed");
      }
      if (!scope.Commit()) state.SkipWithError("commit failed");
    }
    std::size_t coords = 0;
    for (const auto& member : repo.GetSetMembers(line)) {
      if (!member) continue;
      auto shape = repo.ReadShape(member->GetObjID());
      if (shape) coords += repo.GetCoordsOfObject(shape->GetID()).size();
    }
    if (coords != static_cast<std::size_t>(points)) state.SkipWithError("points lost");
  }
}

void Exec(sqlite3* db, const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

sqlite3_stmt* Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
  return s;
}

void BindId(sqlite3_stmt* s, int index, const Guid& id) {
  const GuidBytes bytes = id.ToBlob();
  sqlite3_bind_blob(s, index, bytes.data(), 16, SQLITE_TRANSIENT);
}

// The three rows of one surveyed point with statements prepared once.
class BarePointWriter {
 public:
  explicit BarePointWriter(sqlite3* db)
      : shape_(Prepare(db, "INSERT INTO GeometryObjects VALUES (?1,?2,?3,1,?5,NULL,0,0,0,0,0,0,-1,'','','','')")),
        coord_(Prepare(db,
                       "INSERT INTO Coords VALUES (?1,'',?3,?4,0,NULL,NULL,'',0,0,0,?12,0,?14,8,500,0,0,0,0,0,"
                       "0,0,0,0,0,0,0,0,0,0,0,0,0,0,NULL)")),
        link_(Prepare(db, "INSERT INTO ObjectSets VALUES (?1,5,?3,1,?5,?6)")) {}
  ~BarePointWriter() {
    for (sqlite3_stmt* s : {shape_, coord_, link_}) sqlite3_finalize(s);
  }
  BarePointWriter(const BarePointWriter&) = delete;
  BarePointWriter& operator=(const BarePointWriter&) = delete;

  void Write(const Guid& id, const std::string& name, int i, const Guid& layer, const Guid& line) {
    BindId(shape_, 1, id);
    sqlite3_bind_text(shape_, 2, name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_double(shape_, 3, 60000.0);
    BindId(shape_, 5, layer);
    sqlite3_step(shape_);
    sqlite3_reset(shape_);
    BindId(coord_, 1, Guid::New());
    sqlite3_bind_double(coord_, 3, 60000.0 + i * 1e-8);
    BindId(coord_, 4, id);
    BindId(coord_, 12, Wgs84GeodeticId());
    sqlite3_bind_double(coord_, 14, 47.0 + i * 1e-6);
    sqlite3_step(coord_);
    sqlite3_reset(coord_);
    BindId(link_, 1, line);
    BindId(link_, 3, id);
    sqlite3_bind_int(link_, 5, i);
    sqlite3_bind_double(link_, 6, 60000.0);
    sqlite3_step(link_);
    sqlite3_reset(link_);
  }

 private:
  sqlite3_stmt* shape_;
  sqlite3_stmt* coord_;
  sqlite3_stmt* link_;
};

// The members in order, each shape row with its coordinates; answers the coordinates read.
std::size_t BareReadBack(sqlite3* db, const Guid& line) {
  sqlite3_stmt* members = Prepare(db, "SELECT ObjID FROM ObjectSets WHERE SetID=?1 ORDER BY ObjNum");
  sqlite3_stmt* row = Prepare(db, "SELECT * FROM GeometryObjects WHERE ID=?1");
  sqlite3_stmt* coords = Prepare(db, "SELECT * FROM Coords WHERE GeomObjID=?1 ORDER BY CTime");
  BindId(members, 1, line);
  std::size_t read = 0;
  while (sqlite3_step(members) == SQLITE_ROW) {
    sqlite3_bind_blob(row, 1, sqlite3_column_blob(members, 0), 16, SQLITE_TRANSIENT);
    if (sqlite3_step(row) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_text(row, 1));
    sqlite3_reset(row);
    sqlite3_bind_blob(coords, 1, sqlite3_column_blob(members, 0), 16, SQLITE_TRANSIENT);
    while (sqlite3_step(coords) == SQLITE_ROW) ++read;
    sqlite3_reset(coords);
  }
  for (sqlite3_stmt* s : {members, row, coords}) sqlite3_finalize(s);
  return read;
}

// The same rows with statements prepared once: the floor of what SQLite itself needs.
void Bare_OneTransaction(benchmark::State& state) {
  const int points = Points(state.range(0));
  for (auto _ : state) {
    Fixture f("bare");
    Halves halves(state);
    sqlite3* db = f.map.Connection();
    {
      BarePointWriter writer(db);
      Exec(db, "BEGIN TRANSACTION");
      for (int i = 0; i < points; ++i) writer.Write(Guid::New(), "P" + std::to_string(i), i, f.layer, f.lineId);
      Exec(db, "COMMIT TRANSACTION");
    }
    halves.WriteDone();
    if (BareReadBack(db, f.lineId) != static_cast<std::size_t>(points)) state.SkipWithError("points lost");
  }
}

double ThreadCpuMs() {
  timespec t{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The thread's kernel time so far (sampled at the scheduler's ticks, so a rough share only): pages
// that SQLite's own cache does not hold come from the kernel's.
double ThreadSysMs() {
  rusage u{};
  ::getrusage(RUSAGE_THREAD, &u);
  return u.ru_stime.tv_sec * 1e3 + u.ru_stime.tv_usec / 1e3;
}

// A fixed walk over a buffer the size of the last-level cache: its time says how much of the
// shared cache and memory the other programs on the machine leave this one at that moment.
double CacheProbeMs(std::vector<std::uint8_t>& buffer) {
  const double start = ThreadCpuMs();
  std::uint64_t sum = 0;
  for (std::size_t k = 0; k < buffer.size(); k += 64) sum += buffer[(k * 7919) % buffer.size()];
  benchmark::DoNotOptimize(sum);
  return ThreadCpuMs() - start;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : (v.size() % 2 != 0 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2);
}

// The read-back of OneTransaction alone, both sides on the same file and connection. On this
// shared machine a read-back's speed moves by up to two times from one second to the next, with
// the share of the last-level cache and memory that the other programs leave it (a walk over a
// buffer of that size slows down with it, a loop of arithmetic does not, and the writes slow down
// with the reads): separate runs of the store and the bare loop, one after the other, compare two
// different machines. Here each turn reads the points once through the store and once bare, in
// alternating order, after one untimed read of each (SQLite's page cache, the statement cache and
// the heap warmed alike); the figures are the medians of the turns, the median of the turns'
// ratios, and the probe's walk after each turn (its spread says whether the run crossed modes).
void ReadBack_OneTransaction(benchmark::State& state) {
  const int points = Points(state.range(0));
  const int turns = YqBench::IsSmokeRun() ? 1 : 9;
  for (auto _ : state) {
    Fixture f("readback");
    f.map.BeginTransaction();
    for (int i = 0; i < points; ++i) {
      MapsDbShapeRecord shape = Point(f.layer, i);
      if (f.map.AddShape(shape, f.lineId, 5, -1, false) != 0) state.SkipWithError("AddShape failed");
    }
    f.map.CommitTransaction();
    sqlite3* db = f.map.Connection();
    auto store = [&] { return StoreReadBack(f.map, f.lineId); };
    auto bare = [&] { return BareReadBack(db, f.lineId); };
    if (store() != static_cast<std::size_t>(points) || bare() != static_cast<std::size_t>(points))
      state.SkipWithError("points lost");
    std::vector<double> storeCpu, bareCpu, storeSys, bareSys, probes, ratios;
    std::vector<std::uint8_t> probe(YqBench::IsSmokeRun() ? (64u << 10) : (32u << 20), 1);
    auto timed = [](const auto& read, std::vector<double>& cpu, std::vector<double>& sys) {
      const double sys0 = ThreadSysMs();
      const double cpu0 = ThreadCpuMs();
      benchmark::DoNotOptimize(read());
      cpu.push_back(ThreadCpuMs() - cpu0);
      sys.push_back(ThreadSysMs() - sys0);
    };
    for (int turn = 0; turn < turns; ++turn) {
      if (turn % 2 == 0) {
        timed(store, storeCpu, storeSys);
        timed(bare, bareCpu, bareSys);
      } else {
        timed(bare, bareCpu, bareSys);
        timed(store, storeCpu, storeSys);
      }
      ratios.push_back(storeCpu.back() / std::max(bareCpu.back(), 1e-3));
      probes.push_back(CacheProbeMs(probe));
    }
    state.counters["store_cpu"] = Median(storeCpu);
    state.counters["bare_cpu"] = Median(bareCpu);
    state.counters["ratio_cpu"] = Median(ratios);
    state.counters["bare_cpu_min"] = *std::min_element(bareCpu.begin(), bareCpu.end());
    state.counters["bare_cpu_max"] = *std::max_element(bareCpu.begin(), bareCpu.end());
    state.counters["store_sys"] = Median(storeSys);
    state.counters["bare_sys"] = Median(bareSys);
    state.counters["probe_min"] = *std::min_element(probes.begin(), probes.end());
    state.counters["probe_max"] = *std::max_element(probes.begin(), probes.end());
  }
}

// A data folder with a maps store, its current map and a polyline in it.
struct StoreFixture {
  explicit StoreFixture(const char* name) {
    folder = fs::temp_directory_path() / ("mapdb_bench_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    store.OpenAtDataFolder(Util::Utf8ToWide(folder.string()));
    store.CreateCurrentMap(L"Survey");
    MapsDbLayerRecord layerRecord;
    store.CurrentMap().GetLayerByNumber(layerRecord, 0);
    layer = layerRecord.ID();
    MapsDbShapeRecord line;
    line.SetType(5);
    line.layer = layer;
    store.CurrentMap().AddShape(line, true);
    lineId = line.ID();
    mapId = store.CurrentMap().MapId();
  }
  ~StoreFixture() {
    if (store.CurrentMap().IsOpen()) store.CurrentMap().Close();
    store.General().Close();
    fs::remove_all(folder);
  }
  // Leaves the files to bare connections.
  void CloseStore() {
    store.CurrentMap().Close();
    store.General().Close();
  }
  std::string MapFile() const { return (folder / "Maps" / "Survey" / "data.db").string(); }
  std::string GeneralFile() const { return (folder / "Maps" / "GenMapsData.db3").string(); }

  fs::path folder;
  MapsStore store;
  Guid layer;
  Guid lineId;
  Guid mapId;
};

void StoreWrites(benchmark::State& state, bool perPoint, int points) {
  for (auto _ : state) {
    StoreFixture f(perPoint ? "store_point" : "store_batch");
    MapDb& map = f.store.CurrentMap();
    Halves halves(state);
    if (!perPoint) map.BeginTransaction();
    for (int i = 0; i < points; ++i) {
      MapsDbShapeRecord shape = Point(f.layer, i);
      if (map.AddShape(shape, f.lineId, 5, -1, perPoint) != 0) state.SkipWithError("AddShape failed");
    }
    if (!perPoint) map.CommitTransaction();
    halves.WriteDone();
    if (StoreReadBack(map, f.lineId) != static_cast<std::size_t>(points)) state.SkipWithError("points lost");
  }
}

// Bare connections on both files, with the foreign keys on as the stores keep them.
sqlite3* OpenBare(const std::string& file) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  Exec(db, "PRAGMA foreign_keys=ON");
  return db;
}

// The rows the maps store writes for one point: shape, coordinate and link in the map, then the
// object's index row in the general file once the map's rows are committed.
void BareWrites(benchmark::State& state, bool perPoint, int points) {
  for (auto _ : state) {
    StoreFixture f(perPoint ? "bare_point" : "bare_batch");
    f.CloseStore();
    sqlite3* map = OpenBare(f.MapFile());
    sqlite3* general = OpenBare(f.GeneralFile());
    Halves halves(state);
    auto writer = std::make_unique<BarePointWriter>(map);
    sqlite3_stmt* index = Prepare(general, "INSERT INTO Objects VALUES (?1,?2,?3,1,?5,NULL)");
    std::vector<std::pair<Guid, std::string>> unindexed;
    auto indexRows = [&] {
      Exec(general, "BEGIN TRANSACTION");
      for (const auto& row : unindexed) {
        BindId(index, 1, row.first);
        BindId(index, 2, f.mapId);
        sqlite3_bind_text(index, 3, row.second.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(index, 5, 60000.0);
        sqlite3_step(index);
        sqlite3_reset(index);
      }
      Exec(general, "COMMIT TRANSACTION");
      unindexed.clear();
    };
    if (!perPoint) Exec(map, "BEGIN TRANSACTION");
    for (int i = 0; i < points; ++i) {
      if (perPoint) Exec(map, "BEGIN TRANSACTION");
      const Guid id = Guid::New();
      const std::string name = "P" + std::to_string(i);
      writer->Write(id, name, i, f.layer, f.lineId);
      unindexed.emplace_back(id, name);
      if (perPoint) {
        Exec(map, "COMMIT TRANSACTION");
        indexRows();
      }
    }
    if (!perPoint) {
      Exec(map, "COMMIT TRANSACTION");
      indexRows();
    }
    writer.reset();
    sqlite3_finalize(index);
    halves.WriteDone();

    const std::size_t read = BareReadBack(map, f.lineId);
    sqlite3_close(map);
    sqlite3_close(general);
    if (read != static_cast<std::size_t>(points)) state.SkipWithError("points lost");
  }
}

void Store_MapsStore(benchmark::State& state) { StoreWrites(state, false, Points(kStorePoints)); }
void Bare_MapsStore(benchmark::State& state) { BareWrites(state, false, Points(kStorePoints)); }
void Store_PerPoint(benchmark::State& state) { StoreWrites(state, true, Points(kPerPointPoints)); }
void Bare_PerPoint(benchmark::State& state) { BareWrites(state, true, Points(kPerPointPoints)); }

BENCHMARK(Store_OneTransaction)->Arg(20000)->Arg(kPoints)->Iterations(YqBench::Iterations(1))->Unit(benchmark::kMillisecond);
BENCHMARK(Bare_OneTransaction)->Arg(20000)->Arg(kPoints)->Iterations(YqBench::Iterations(1))->Unit(benchmark::kMillisecond);
BENCHMARK(ReadBack_OneTransaction)->Arg(20000)->Arg(kPoints)->Iterations(YqBench::Iterations(1))->Unit(benchmark::kMillisecond);
BENCHMARK(Store_MapsStore)->Iterations(YqBench::Iterations(1))->Unit(benchmark::kMillisecond);
BENCHMARK(Bare_MapsStore)->Iterations(YqBench::Iterations(1))->Unit(benchmark::kMillisecond);
BENCHMARK(Store_PerPoint)->Iterations(YqBench::Iterations(1))->Unit(benchmark::kMillisecond);
BENCHMARK(Bare_PerPoint)->Iterations(YqBench::Iterations(1))->Unit(benchmark::kMillisecond);
BENCHMARK(ThroughRepository)->Iterations(YqBench::Iterations(1))->Unit(benchmark::kMillisecond);

}  // namespace
