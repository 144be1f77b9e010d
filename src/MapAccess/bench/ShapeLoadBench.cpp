// All shapes of a 100 000-point map read through the shape-load command beside the same read
// straight from the map store, in one run, so the cost of the command layer shows as a ratio.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BenchIterations.h"
#include "MapAccess/SqlStore/SqlStoreGroups.h"
#include "MapAccess/SqlStore/ShapeConversions.h"
#include <boost/make_shared.hpp>

#include "MapDatabase/Maps/MapsStore.h"
#include "Utils/Text/TextConversion.h"

namespace {

namespace fs = std::filesystem;
using namespace _MapAnticorruptionLayer_;

// The test command's single unoptimised run makes and reads a map of 5 000 points.
const int kPoints = YqBench::IsSmokeRun() ? 5000 : 100000;

// One map of surveyed points, made once for both benchmarks.
struct PointMap {
  PointMap() {
    folder = fs::temp_directory_path() / ("mapaccess_bench_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    store = std::make_shared<MapsDb::MapsStore>();
    store->OpenAtDataFolder(Util::Utf8ToWide(folder.string()));
    store->CreateCurrentMap(L"Bench");
    MapsDb::MapDb& map = store->CurrentMap();
    MapsDb::MapsDbLayerRecord layer;
    map.GetLayerByNumber(layer, 0);
    map.BeginTransaction();
    for (int i = 0; i < kPoints; ++i) {
      MapsDb::MapsDbShapeRecord shape;
      shape.SetType(1);
      shape.SetName(L"P" + std::to_wstring(i));
      shape.layer = layer.ID();
      MapsDb::MapsDbCoordRecord c;
      c.SetType(4);
      c.r = {47.0 + i * 1e-6, 8.0, 500.0};
      shape.AddCoordinate(c);
      map.AddShape(shape, false);
    }
    map.CommitTransaction();
    MapsDb::MapsStoreHolder::Set(store);
  }
  ~PointMap() {
    MapsDb::MapsStoreHolder::Set(nullptr);
    store.reset();
    fs::remove_all(folder);
  }
  fs::path folder;
  std::shared_ptr<MapsDb::MapsStore> store;
};

PointMap& Map() {
  static PointMap map;
  return map;
}

void ThroughCommand(benchmark::State& state) {
  Map();
  SqlStore::ShapeCommands group;
  for (auto _ : state) {
    ShapeList lists[4];
    LoadProgress progress;
    const bool done = group.ReadAllShapes_CurMap(&lists[0], &lists[1], &lists[2], &lists[3], &progress, true, true,
                                                 true)->Execute();
    if (!done || lists[0].size() != static_cast<std::size_t>(kPoints)) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(lists);
  }
}

// What the command does without the command: list the rows, read each shape, convert it.
void StraightFromStore(benchmark::State& state) {
  MapsDb::MapDb& map = Map().store->CurrentMap();
  for (auto _ : state) {
    ShapeList lists[4];
    const int types[4] = {1, 15, 5, 6};
    for (int t = 0; t < 4; ++t) {
      std::vector<MapsDb::MapsDbRecord> rows;
      map.GetObjectList(types[t], rows, nullptr, {}, MapsDb::SortOrder{});
      lists[t].reserve(rows.size());
      for (const auto& row : rows) {
        MapsDb::MapsDbShapeRecord record;
        map.GetShape(record, row.ID(), true, true, false, true);
        auto shape = boost::make_shared<ShapeObject>();
        SqlStore::RecordToObject(record, *shape);
        lists[t].push_back(shape);
      }
    }
    if (lists[0].size() != static_cast<std::size_t>(kPoints)) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(lists);
  }
}

BENCHMARK(StraightFromStore)->Unit(benchmark::kMillisecond)->Iterations(YqBench::Iterations(1));
BENCHMARK(ThroughCommand)->Unit(benchmark::kMillisecond)->Iterations(YqBench::Iterations(1));

}  // namespace
